/*
 * Builds the carousel's widgets once, mostly with empty texts, and wires input to the methods that
 * move the row and sell levels. awake() collects the bonuses first, since the details need them to
 * know how many stars to make, then builds the parts and hides the whole. Texts, places in the row
 * and the choice between price and completion are filled in later by init() and setCenter().
 */
#include "framework/EventTriggerListener.h"
#include "framework/GlobalController.h"
#include "hero/BonusSetting.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/BonusUpgradeView.h"
#include "screens/menus/MenuKit.h"

#include <algorithm>

namespace {

constexpr float ROW_Y = 52;
constexpr Vec2 BUTTON_AT{0, -92};
constexpr Vec2 BUTTON{84, 26};

} // namespace

void BonusUpgradeView::awake()
{
    // Bonuses without levels are left out. The pointers lead into the settings' own list, which
    // must keep its elements in place while this view lives.
    for (const BonusData& bonus : global().bonusSetting->bonusList)
        if (bonus.topLevel() > 0)
            bonusDatas.push_back(&bonus);

    menu::addNightSky(object());
    buildRow();
    _heading = &ui::ribbon(object(), "", {0, 90}, 100);
    buildDetails();
    buildButtons();
    object().hide();
}

void BonusUpgradeView::buildRow()
{
    ambience::spin(ui::image(object(), "ui/rays", {0, ROW_Y}, {100, 100}).object(), 14);
    Object& strip = ui::box(object(), "strip", {0, ROW_Y}, {setting()._uiScreenWidth, 52});
    ui::blocker(strip);
    common::EventTriggerListener::Get(strip).onDrag = [this](Object&, const PointerEvent& event) {
        // A pending click would otherwise pull the row back to its goal.
        _clickGoal.reset();
        // onValChange() makes one shift at most: with a gap of 60 and the middle 33 off, a drag of
        // 60 gives 93, and one shift brings that back to 33.
        content->position.x += std::clamp(menu::toCanvasUnits(event.delta).x, -gap, gap);
        onValChange();
    };

    content = &ui::anchor(strip.addChild("content"), ui::Edge::Left);
    // With the left anchor, this makes position.x the row's left edge, as centerOffset() counts
    // it.
    content->pivot = {0, 0.5f};
    ambience::bob(*content, 2, 2);
    for (BonusUnit& unit : imgList)
        unit.img = &ui::anchor(ui::image(*content, "ui/glow"), ui::Edge::Left);
}

void BonusUpgradeView::buildDetails()
{
    ui::panel(object(), {0, -28}, {130, 86});
    Object& details = object().addChild("details", {0, 54});
    bonusNameTxt = &ui::label(details, "", {0, -53}, {76, 16}, ui::number(12, ui::INK));

    ui::image(details, "ui/well", {0, -71}, {76, 18});
    // Enough stars for the bonus with the most levels; showStars() spaces them and hides the
    // surplus. The list must not be empty here.
    for (int i = std::ranges::max(bonusDatas, {}, &BonusData::topLevel)->topLevel(); i > 0; --i) {
        stars.push_back(&ui::image(details, "ui/star-empty", {0, -71}));
        ui::animation(stars.back()->object(), "ui/star-burst", {0, 0}, 15).object().hide();
    }
    introTxt = &ui::label(details, "", {0, 0}, {118, 21}, ui::body(8.5f));
    introTxt2 = &ui::label(details, "", {0, -108}, {116, 12}, ui::heading(8, ui::ACCENT));
}

void BonusUpgradeView::buildButtons()
{
    leftBtn = addArrow(-1, "BonusUpgradeView.leftBtn");
    rightBtn = addArrow(1, "BonusUpgradeView.rightBtn");

    auto& upgrade = ui::textButton(object(), "", BUTTON_AT, BUTTON, ui::Hue::Gold, "BonusUpgradeView.onClickUpgrade",
                                   [this] { onClickUpgrade(); });
    _upgradeBtn = &upgrade.object();
    upgradeTxt = &ui::label(upgrade.face->object(), "", {0, 5.5f}, {70, 11}, ui::number(8.5f, ui::INK));
    const menu::Price price = menu::addPrice(upgrade.face->object(), {0, -5.5f}, ui::number(9, ui::INK), 18);
    coin = price.group;
    coinTxt = price.amount;

    // Shares the upgrade button's place, as setCenter() shows just one of the two.
    completeBtn = &ui::image(object(), "ui/toast", BUTTON_AT, BUTTON).object();
    ui::image(*completeBtn, "ui/icon-crown", {-28, 0});
    _completeText = &ui::label(*completeBtn, "", {8, 0}, {54, 14}, ui::number(10, ui::GOLD));

    menu::addStoreButton(object(), "BonusUpgradeView.onClickStore", [this] { onClickStore(); });
    menu::addCloseButton(object(), "BonusUpgradeView.onClickQuit", [this] { onClickQuit(); });
}

/// It slides the row for as long as it is held, or by one bonus for a click.
Object* BonusUpgradeView::addArrow(int side, std::string name)
{
    // The click action is empty because the relay's press and release do the work.
    Object& arrow = menu::addPageArrow(object(), side, {50.0f * float(side), 0}, std::move(name), {}).object();
    auto& relay = common::EventTriggerListener::Get(arrow);
    relay.onDown = [this, side](Object&, const PointerEvent&) { pressArrow(side); };
    relay.onUp = [this](Object&, const PointerEvent&) { releaseArrow(); };
    return &arrow;
}
