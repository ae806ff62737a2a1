#pragma once

#include "framework/Engine.h"

/// A story chapter's card in the list.
class LevelChooseUnit : public Component {
public:
    Image* icon = nullptr; ///< The card itself, which takes the touches.
    Image* portrait = nullptr;
    Object* lockObj = nullptr;
    Text* planetName = nullptr;
    Object* coinRect = nullptr;
    Text* costText = nullptr;

    void init(int idx);

    void awake() override;
};

/// A holiday level's card.
class HollidayUnit : public Component {
public:
    Image* icon = nullptr;
    Image* portrait = nullptr;
    Text* planetName = nullptr;

    void init(int levelIdx);

    void awake() override;
};
