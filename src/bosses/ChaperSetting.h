#pragma once

#include "framework/Engine.h"

class Data;

struct ChaperData {
    std::string bossName; ///< A text key.
    int mapIdx = 0;
    int skipPrice = 0;                ///< Coins to start the level at its boss.
    const Sprite* portrait = nullptr; ///< Of the boss.
    const Sprite* card = nullptr;     ///< The land, as the chapter list shows it.
};

/// The chapter list, from assets/data/chapters.json.
class ChaperSetting : public Component {
public:
    std::vector<ChaperData> roleList; ///< The story: entry i is level i.
    std::vector<ChaperData> holidayList;

    void load(const Data& data);
    /// The story or holiday chapter of a level, or null.
    const ChaperData* chapterOf(int mapIdx) const;
};
