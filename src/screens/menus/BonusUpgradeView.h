#pragma once

#include "framework/TimerManager.h"

class CoinBoughtView;
struct BonusData;

/// One of the carousel's three places.
struct BonusUnit {
    Image* img = nullptr;
    const BonusData* bonusData = nullptr;
};

/// The upgrades: a row of bonuses that wraps around, and the details of the one in the middle. Three pictures
/// leap-frog to show any number of bonuses. It is hidden until init().
class BonusUpgradeView : public Component, public common::ITimerEvent {
public:
    Vec2 speed{8, 0}; ///< Of the row, each frame that an arrow is held: an ordinary click turns one bonus.
    CoinBoughtView* coinBoughtView = nullptr;

    Object* content = nullptr; ///< The row.
    std::array<BonusUnit, 3> imgList;
    Object* leftBtn = nullptr;
    Object* rightBtn = nullptr;

    std::vector<Image*> stars;
    Text* bonusNameTxt = nullptr;
    Text* introTxt = nullptr;
    Text* introTxt2 = nullptr; ///< What the next level brings.
    Object* coin = nullptr;
    Text* coinTxt = nullptr;
    Text* upgradeTxt = nullptr;
    Object* completeBtn = nullptr;

    void init();
    /// Call it after every move of the row. It shifts the middle by one place at most.
    void onValChange(Vec2 val = {0, 0});
    void onClickUpgrade();
    void onClickStore();
    void onClickQuit();

    void awake() override;
    void onUpdate() override;

private:
    void buildRow();
    void buildDetails();
    void buildButtons();
    Object* addArrow(int side, std::string name);

    void showInSlot(int slot, int bonusIdx, float x);
    void setInFocus(int slot, bool inFocus);
    void shift(int step);
    void setCenter(const BonusData& d, bool showEffect);
    void showStars(const BonusData& d, bool showEffect);
    Object& slotObject(int slot) const;
    const BonusData& centerBonus() const { return *bonusDatas[std::size_t(centerBonusIdx)]; }

    std::vector<const BonusData*> bonusDatas;
    float gap = 0;
    int centerImgIdx = 1;
    int centerBonusIdx = 1;
    int direction = 0;
    Object* _upgradeBtn = nullptr;
    Text* _heading = nullptr;
    Text* _completeText = nullptr;
};
