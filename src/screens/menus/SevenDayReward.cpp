/*
 * Runs the daily login reward from opening to close. init() resets what the last opening changed,
 * marks the days and shows the panel. onClickGet() claims through userData() and then either pays
 * coins, leaving the panel open for a second click, or lets the role fly off and closes the panel
 * at the end. Both ways lead to onClickClose(), which reports a won role and then the end.
 * _hasGotton and _wonRoleIdx carry the result of a claim between these steps.
 */
#include "screens/menus/SevenDayReward.h"

#include "framework/DataManager.h"
#include "hero/RoleSetting.h"
#include "screens/RewardSetting.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/MenuKit.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

// Also the index of the last day, whose reward is the role: days count from 0, so the coins take 0
// to 5.
constexpr int COIN_DAYS = RewardSetting::DAYS - 1;
constexpr int COLUMNS = 3;
constexpr Vec2 CELL{36, 39};
constexpr Vec2 CELL_PITCH{39, -42};
constexpr std::array colors{rgb(0xf5dcae), ui::GOLD}; // any day, and the next to be claimed
constexpr std::array PILES{"ui/coins-small", "ui/coins-medium", "ui/coins-large"};
constexpr Vec2 ROLE_AT{-32, -57};
constexpr float ROLE_SCALE = 0.75f;
constexpr float GET_TEXT_SHIFT = 7; // makes room for the arrow

const RewardData& rewardOf(int day)
{
    return global().rewardSetting->sevenDaysReward[std::size_t(day)];
}

} // namespace

void RewardUnit::awake()
{
    bgRender = &ui::image(object(), "ui/card", {0, 0}, CELL);
    pile = &ui::image(object(), PILES[0], {1, 4}, {24, 20});
    pile->preserveAspect = true;
    coinText = &ui::label(object(), "", {0, -10.5f}, {30, 10}, ui::number(8.5f, ui::INK));
    Image& badge = ui::image(object(), "ui/round-lilac", {-13, 14.5f}, {11, 11});
    titleText = &ui::label(badge.object(), "", {0, 0}, {0, 0}, ui::number(7.5f, ui::INK));

    Image& shade = ui::image(object(), "ui/rounded", {0, 0}, CELL);
    shade.color = withAlpha(ui::PLUM, 0.55f);
    mask = &shade.object();
    ui::image(*mask, "ui/icon-tick", {0, 2}, {22, 22});
}

void SevenDayReward::awake()
{
    ui::dim(object(), 0.5f);
    content = &ui::layer(object(), "content");
    menu::addNightSky(*content);
    ui::panel(*content, {0, -14}, {132, 182});
    title = &ui::image(*content, "titles/daily-en", {0, 91});
    unitRoot = &content->addChild("days", {-CELL_PITCH.x, 50});

    _roleCard = &ui::image(*content, "ui/card", {0, -39}, {114, 48});
    ambience::spin(ui::image(_roleCard->object(), "ui/rays", {ROLE_AT.x, 0}, {54, 54}).object(), 12);
    _roleText = &ui::label(_roleCard->object(), "", {20, 1}, {64, 30}, ui::heading(9));

    auto& claim = ui::textButton(*content, "", {0, -82}, {78, 22}, ui::Hue::Green, "SevenDayReward.onClickGet",
                                 [this] { onClickGet(); });
    getText = claim.caption;
    getArrow = &claim.face->object().addChild("getArrow", {-24, -4.5f});
    arrow = &ui::image(*getArrow, "ui/icon-gift").object();
    menu::addCloseButton(*content, "SevenDayReward.onClickClose", [this] { onClickClose(); });

    // Hangs from the root, not from content, because giveRole() hides content while the portrait
    // is still flying.
    roleIcon = &ui::image(object(), "roles/pip/portrait", ROLE_AT);
    desRole = &object().addChild("desRole");
    doubleRewardView = &addDoubleRewardView(object());
    object().hide();
}

void SevenDayReward::init()
{
    _hasGotton = false;
    if (rewardUnits.empty())
        buildDays();
    markDays(true);
    // The last day's val is a role's uid, not an amount, and must name a role in the list.
    menu::showSprite(*roleIcon, global().roleSetting->getRoleByUID(rewardOf(COIN_DAYS).val)->roleSprData.idle[0]);
    roleIcon->object().position = ROLE_AT;
    roleIcon->object().scale = Vec2{ROLE_SCALE};
    _roleText->setText(getDoc("seventhDay"));
    // init() runs at every opening, and a second endless tween must not be laid over one still
    // playing.
    if (!arrowTweener.isPlaying())
        arrowTweener = tween::moveLocal(*arrow, {0, 9}, 0.5f).loops(ENDLESS, Loop::Yoyo);
    menu::showPanelTitle(*title, "daily");
    getText->setText(getDoc("text51"));
    getText->object().position = {GET_TEXT_SHIFT, 0};
    getArrow->show();
    content->show();
    object().show();
    menu::popIn(*unitRoot);
    audio().play("ui/open");
}

void SevenDayReward::buildDays()
{
    for (int day = 0; day < COIN_DAYS; ++day) {
        // Day 4 falls in column 1, row 1, at (39, -42). The lines below use the widgets that
        // awake() makes, so it must have run by the time add() returns.
        auto& unit = unitRoot->addChild("day", Vec2{day % COLUMNS, day / COLUMNS} * CELL_PITCH).add<RewardUnit>();
        unit.titleText->setNumber(day + 1);
        unit.coinText->setNumber(rewardOf(day).val);
        // Splits the days evenly over the three pictures: 0 and 1 get the small pile, 2 and 3 the
        // medium, 4 and 5 the large.
        unit.pile->sprite = sprite(PILES[std::size_t(day) * PILES.size() / COIN_DAYS]);
        if (userData().hasContinusReward(day))
            ambience::pulse(unit.pile->object(), 1.15f, 0.9f);
        rewardUnits.push_back(&unit);
    }
}

void SevenDayReward::markDays(bool highlightNext)
{
    for (int day = 0; day < COIN_DAYS; ++day) {
        RewardUnit& unit = *rewardUnits[std::size_t(day)];
        unit.mask->setActive(userData().hasGetContinusReward(day));
        unit.bgRender->color = colors[highlightNext && userData().hasContinusReward(day)];
    }
    _roleCard->color = userData().hasContinusReward(COIN_DAYS) ? ui::GOLD : rgb(0xd9cff8);
}

void SevenDayReward::onClickGet()
{
    if (_hasGotton) {
        onClickClose();
        return;
    }
    const RewardData* reward = userData().onGetSevenDaysReward();
    // With nothing to claim the panel stays open and _hasGotton stays false, so the next click
    // tries again rather than closing.
    if (!reward)
        return;
    _hasGotton = true;
    if (reward->rewardType == RewardData::RewardType::Coin)
        payCoins(reward->val);
    else
        giveRole(reward->val);
}

void SevenDayReward::payCoins(int coins)
{
    doubleRewardView->init(coins);
    userData().onGetCoin(coins);
    markDays(false);
    getArrow->hide();
    getText->setText(getDoc("text52"));
    getText->object().position = {0, 0};
}

void SevenDayReward::giveRole(int uid)
{
    audio().play("ui/reward");
    // Kept until the panel closes, so that closing during the flight still reports the role.
    _wonRoleIdx = global().roleSetting->getRoleIdxByUID(uid);
    content->hide();
    tween::scale(roleIcon->object(), Vec2{1}, 0.5f);
    _flight = tween::moveLocal(roleIcon->object(), desRole->position, 1).onComplete([this] { onClickClose(); });
}

void SevenDayReward::onClickClose()
{
    if (!object().isActive())
        return;
    // An unfinished flight would otherwise complete later and could close a panel opened again in
    // the meantime.
    _flight.kill();
    object().hide();
    // Emptied as it is read, or the next opening would report the same role again.
    if (const auto won = std::exchange(_wonRoleIdx, {}))
        fire(onGetRole, *won);
    fire(onEnd);
}
