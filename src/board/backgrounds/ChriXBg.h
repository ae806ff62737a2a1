#pragma once

#include "board/backgrounds/BgMotion.h"

/// On the root of the village's background.
class ChriXBg : public BgMotion {
public:
    Object* santa = nullptr; ///< The sleigh, which can't land while the snowman is about.
    Object* drama = nullptr; ///< The same, landed with the presents.

    void hideSanta()
    {
        santa->hide();
        drama->show();
    }
};
