#pragma once

#include "framework/Engine.h"

/// The intro: the opening scene, then the choice of controls, then the first level.
class CGView : public Component {
public:
    Object* drama = nullptr;
    Object* skipBtn = nullptr;
    Object* operationView = nullptr;
    Image* fading = nullptr;
    Image* keyboard = nullptr; ///< The gold rims that mark the chosen mode.
    Image* move = nullptr;
    Image* title = nullptr;
    Text* tip = nullptr;
    Text* swipeSetting = nullptr;
    Text* buttonSetting = nullptr;

    /// Closes the opening scene.
    void end();
    void onClickKeyBoard();
    void onClickMove();

    void awake() override;
    void start() override;

private:
    void buildOperationView();
    void choose(int operation, Image& mark);
    void loadScene();
};
