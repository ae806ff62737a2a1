#pragma once

#include "services/UserDataController.h"

class BonusUpgradeView;
class CoinBoughtView;
class ImageAnimation;
class LevelChooseView;
class SettingView;
class SevenDayReward;
class UIGuide;
struct RoleData;

namespace engine {
class Button;
}

/// The hub: one role at a time, and the way to every other menu. It opens with whatever is due of the day's reward, a
/// new role and a guide, in that order.
class SecondView : public Component, public IOnGetCoinHandler {
public:
    static constexpr std::size_t ATTRIBUTES = 5;

    // Panels
    Object* role = nullptr;
    SettingView* setting = nullptr;
    LevelChooseView* level = nullptr;
    SevenDayReward* sevenDayReward = nullptr;
    BonusUpgradeView* bonusUpgradeView = nullptr;
    CoinBoughtView* coinBoughtView = nullptr;
    UIGuide* guide = nullptr;

    // Buttons
    Object* rightBtn = nullptr;
    Object* unlockBtn = nullptr;
    Object* playBtn = nullptr;
    Object* rankBtn = nullptr;
    Object* storeBtn = nullptr;
    Object* upgradeBtn = nullptr;
    Object* endlessBtn = nullptr;
    Text* unlockText = nullptr;
    Text* unlockText2 = nullptr; ///< The highlight under it.
    Text* upgradeTxt = nullptr;
    Image* endlessImg = nullptr;
    const Sprite* endlessSpr = nullptr;
    const Sprite* questionSpr = nullptr;

    // The role's page
    ImageAnimation* ani = nullptr;
    Object* heart = nullptr;
    Object* priceContent = nullptr;
    Text* coinTxt = nullptr;
    Text* roleName = nullptr;
    Text* content = nullptr;
    Text* priceTxt = nullptr;
    Text* conditionTxt = nullptr;
    std::array<Text*, ATTRIBUTES> titleText{};
    std::array<Text*, ATTRIBUTES> attriText{};

    // The reveal of a new role
    Image* newRoleBg = nullptr;
    Image* newRole = nullptr;

    int curRoleIdx() const { return _curRoleIdx; }
    /// Draws that role's page; an index outside the list gives the nearest role.
    void setCurRoleIdx(int value);
    void gotoRole(int idx) { setCurRoleIdx(idx); }
    void setPrice(int txt);
    void reSize(float width, float height);
    void checkNewRole();
    void setLanguage();

    void onClickLeft();
    void onClickRight();
    void onClickUnlock();
    void onClickPlay();
    void onClickSetting();
    void onClickRanking();
    void onClickUpgrade();
    void onClickEndless();

    void onGetCoin(int differ, int amount) override;
    void awake() override;
    void start() override;

private:
    // SecondViewLayout.cpp
    void buildStage();
    void buildCard();
    void buildMainButtons();
    void buildSideButtons();
    void buildReveal();
    void buildPanels();

    // SecondViewRolePage.cpp
    void showUnlockState();
    void showHearts();
    void showAttributes();
    void turnPage(int step);
    void celebrate();

    // SecondViewArrival.cpp
    void checkSevenDaysReward();
    void revealRole(int uid);
    void checkGuide();
    /// `keepClear`: what the step explains, which the guide must not cover.
    void showGuide(Object& target, std::string text, std::vector<Rect> keepClear, Action onTap);
    std::vector<Rect> rolePageAreas() const;
    void onRoleGuide();

    void init(int roleId);

    const RoleData* _curData = nullptr;
    int _curRoleIdx = 0;
    Object* _lock = nullptr;
    Object* _pageDots = nullptr;
    Object* _pedestal = nullptr;
    Object* _card = nullptr;
    Object* _revealTrimmings = nullptr;
    Text* _revealText = nullptr;
    Text* _playText = nullptr;
    Text* _endlessText = nullptr;
    ParticleSystem* _confetti = nullptr;
};
