/*
 * Runs a carousel of three picture slots over a longer list of bonuses and sells levels of the one
 * in the middle. Arrows and drags change the row's x; onValChange() then measures how far the
 * middle slot is off the screen's centre and, past half a gap, recycles a slot and redraws the
 * details. An arrow press also sets a goal, which onUpdate() approaches once the arrow is up.
 * init() needs the widgets that awake() builds, and registers for the updates that onClickQuit()
 * ends.
 */
#include "screens/menus/BonusUpgradeView.h"

#include "framework/DataManager.h"
#include "framework/TextUtil.h"
#include "hero/BonusSetting.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/menus/MenuKit.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr int SLOTS = 3;
constexpr float ROW_MARGIN = 20;
constexpr float SIDE_DROP = -3;
// With a gap of 60, a shift comes just past 33 and leaves the new middle about 27 off on the other
// side, so the row must slide back some 6 units to undo it.
constexpr float DEAD_ZONE = 3; // beyond half a gap, so that the middle doesn't flicker
constexpr Vec2 halfScale{0.5f};
constexpr float STAR_PITCH = 16;
constexpr int CLICK_TICKS = 15; // an arrow that is released sooner was clicked, not held

int wrapped(int index, int count)
{
    // The second remainder mends negative indices: -1 of 3 gives -1, then 2. The count must not be
    // zero.
    return (index % count + count) % count;
}

std::string describe(const std::string& key, float value)
{
    return common::TextUtil::toRichText(getDoc(key), fmt::format("{:.7g}", value));
}

} // namespace

void BonusUpgradeView::init()
{
    gap = (setting()._uiScreenWidth - 2 * ROW_MARGIN) / 2;
    centerImgIdx = centerBonusIdx = 1;
    direction = 0;
    _clickGoal.reset();
    for (int slot = 0; slot < SLOTS; ++slot) {
        showInSlot(slot, slot, float(slot) * gap + ROW_MARGIN);
        setInFocus(slot, slot == centerImgIdx);
    }
    content->size.x = 2 * (gap + ROW_MARGIN);
    // On a screen 160 wide, gap is 60 and the slots stand at 20, 80 and 140. This puts slot 1 at
    // 140, 60 right of the centre, so one shift makes slot 0 the middle, exactly at 80.
    content->position.x = gap;
    onValChange(); // which brings the first bonus to the middle

    _heading->setText(getDoc("upgradesTitle"));
    _completeText->setText(getDoc("upgradeComplete"));
    upgradeTxt->setText(getDoc("text21"));
    object().show();
    menu::fadeIn(object());
    common::TimerManager::instance().addEventListeners(this);
}

void BonusUpgradeView::pressArrow(int side)
{
    direction = side;
    _heldTicks = 0;
    // Without a pending click, the goal counts from the row position that centres the middle slot;
    // with one, it adds to that goal, so two quick clicks turn two bonuses.
    _clickGoal = _clickGoal.value_or(content->position.x - centerOffset()) + float(side) * gap;
}

void BonusUpgradeView::releaseArrow()
{
    direction = 0;
    if (_heldTicks >= CLICK_TICKS)
        _clickGoal.reset();
}

void BonusUpgradeView::onUpdate()
{
    if (direction != 0) {
        ++_heldTicks;
        content->position += float(direction) * speed;
        onValChange();
    } else if (_clickGoal) {
        finishClick();
    }
}

/// A click turns the row by exactly one bonus, however far it slid while the arrow was down.
void BonusUpgradeView::finishClick()
{
    const float left = *_clickGoal - content->position.x;
    content->position.x += std::clamp(left, -speed.x, speed.x);
    if (std::abs(left) <= speed.x)
        _clickGoal.reset();
    onValChange();
}

float BonusUpgradeView::centerOffset() const
{
    return content->position.x + slotObject(centerImgIdx).position.x - setting()._uiScreenWidth / 2;
}

void BonusUpgradeView::onValChange(Vec2 /*val*/)
{
    const float offset = centerOffset();
    if (std::abs(offset) > gap / 2 + DEAD_ZONE)
        shift(offset < 0 ? 1 : -1);
}

/// The neighbour on the side of `step` becomes the middle, and the other neighbour leaps over both.
void BonusUpgradeView::shift(int step)
{
    setInFocus(centerImgIdx, false);
    // The bonus index may run past either end here; showInSlot() wraps it.
    showInSlot(wrapped(centerImgIdx - step, SLOTS), centerBonusIdx + 2 * step,
               slotObject(centerImgIdx).position.x + 2 * float(step) * gap);
    centerImgIdx = wrapped(centerImgIdx + step, SLOTS);
    centerBonusIdx = wrapped(centerBonusIdx + step, int(bonusDatas.size()));
    setInFocus(centerImgIdx, true);
    setCenter(centerBonus(), false);
    audio().play("ui/page");
}

Object& BonusUpgradeView::slotObject(int slot) const
{
    return imgList[std::size_t(slot)].img->object();
}

void BonusUpgradeView::showInSlot(int slot, int bonusIdx, float x)
{
    BonusUnit& unit = imgList[std::size_t(slot)];
    unit.bonusData = bonusDatas[std::size_t(wrapped(bonusIdx, int(bonusDatas.size())))];
    menu::showSprite(*unit.img, unit.bonusData->icon);
    unit.img->object().position.x = x;
}

void BonusUpgradeView::setInFocus(int slot, bool inFocus)
{
    slotObject(slot).scale = inFocus ? Vec2{1} : halfScale;
    slotObject(slot).position.y = inFocus ? 0 : SIDE_DROP;
}

void BonusUpgradeView::setCenter(const BonusData& d, bool showEffect)
{
    showStars(d, showEffect);
    bonusNameTxt->setText(getDoc(d.bonusName));
    introTxt->setText(describe(d.intro, d.value()));

    const bool complete = d.level >= d.topLevel();
    _upgradeBtn->setActive(!complete);
    coin->setActive(!complete);
    completeBtn->setActive(complete);
    introTxt->object().position = {0, complete ? -97 : -90};
    introTxt2->object().setActive(!complete);
    if (complete)
        return;
    // Costs are indexed by the level already reached, values by the level they belong to: from
    // level 2, the next one costs entry 2 and brings entry 3.
    const auto level = std::size_t(d.level);
    coinTxt->setNumber(d.levelAndCost[level]);
    coin->position.x = -0.5f * coinTxt->preferredWidth() - 12;
    introTxt2->setText(getDoc("text34") + describe(d.nextIntro, d.levelAndVal[level + 1]));
}

void BonusUpgradeView::showStars(const BonusData& d, bool showEffect)
{
    for (int i = 0; i < std::ssize(stars); ++i) {
        Image& each = *stars[std::size_t(i)];
        each.sprite = sprite(i < d.level ? "ui/star" : "ui/star-empty");
        each.object().setActive(i < d.topLevel());
        // Centres the row: 4 levels stand at -24, -8, 8 and 24.
        each.object().position.x = (float(i) - float(d.topLevel() - 1) / 2) * STAR_PITCH;
    }
    if (!showEffect)
        return;
    // The star just gained, so the level must be at least 1 here; its first child is the burst.
    Object& burst = stars[std::size_t(d.level - 1)]->object().child(0);
    burst.show();
    burst.get<ImageAnimation>()->play(1, false, [&burst] { burst.hide(); });
}

void BonusUpgradeView::onClickUpgrade()
{
    const BonusData& d = centerBonus();
    if (d.level >= d.topLevel())
        return;
    if (!userData().coinEnough(d.levelAndCost[std::size_t(d.level)])) {
        coinBoughtView->show();
    } else if (userData().onBonusUpgrade(d.id)) {
        audio().play("ui/upgrade");
        // d is a reference to the listed bonus, so this reads its level after the purchase.
        setCenter(d, true);
    }
}

void BonusUpgradeView::onClickStore()
{
    coinBoughtView->show();
}

void BonusUpgradeView::onClickQuit()
{
    object().hide();
    common::TimerManager::instance().removeEventListeners(this);
}
