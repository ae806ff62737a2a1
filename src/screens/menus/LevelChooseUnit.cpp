#include "screens/menus/LevelChooseUnit.h"

#include "bosses/ChaperSetting.h"
#include "framework/DataManager.h"
#include "framework/TextUtil.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/MenuKit.h"
#include "services/UserDataController.h"

namespace {

constexpr Color LOCKED{0.4f, 0.4f, 0.4f, 1};
constexpr Vec2 PORTRAIT_AT{-36, 0};
constexpr float WORDS_X = 18;

Image& addCard(Object& unit)
{
    Image& card = ui::image(unit, "hub/card-dog");
    unit.size = card.object().size;
    return card;
}

Image& addPortrait(Image& card)
{
    return ui::image(card.object(), "chapters/dog", PORTRAIT_AT, {36, 36});
}

void enliven(Image& portrait)
{
    // init may run again on the same card, so the old sway is ended and the tilt cleared first;
    // otherwise sways would pile up. The random time keeps the cards from swinging in step.
    tween::killAll(portrait.object());
    portrait.object().rotation = 0;
    ambience::sway(portrait.object(), 5, fxRng().range(1.6f, 2.4f));
}

} // namespace

void LevelChooseUnit::awake()
{
    icon = &addCard(object());
    portrait = &addPortrait(*icon);
    Object& card = icon->object();
    planetName = &ui::label(card, "", {WORDS_X, 7}, {70, 22}, ui::title(8));
    lockObj = &ui::image(card, "ui/icon-lock", {WORDS_X, -12}).object();

    Object& priceLine = card.addChild("price", {WORDS_X, -12});
    const menu::Price price = menu::addPrice(priceLine, {0, 0}, ui::title(9, ui::GOLD), 14);
    coinRect = price.group;
    costText = price.amount;
}

void LevelChooseUnit::init(int idx)
{
    const ChaperData& chapter = global().chaper->roleList[std::size_t(idx)];
    // With a passedIdx of 2, cards 0 to 2 are open.
    const bool open = idx <= userData().passedIdx();
    icon->sprite = chapter.card;
    portrait->sprite = chapter.portrait;
    planetName->setText(common::TextUtil::toRichText(getDoc("text7"), getDoc(chapter.bossName)));
    planetName->color = open ? ui::CREAM : ui::LILAC;
    icon->color = portrait->color = open ? WHITE : LOCKED;
    icon->raycastTarget = open;
    // The lock and the price share one place, so exactly one of them is shown.
    lockObj->setActive(!open);
    coinRect->setActive(open);
    if (!open)
        return;
    costText->setNumber(chapter.skipPrice);
    // Shifts the group left by half the number's width and 8 more: a number 20 wide gives -18. The
    // number must be set before it is measured.
    coinRect->position.x = -0.5f * costText->preferredWidth() - 8;
    enliven(*portrait);
}

void HollidayUnit::awake()
{
    icon = &addCard(object());
    portrait = &addPortrait(*icon);
    // Kept clear of the moon that the holiday cards have in their top right corner.
    planetName = &ui::label(icon->object(), "", {WORDS_X - 3, 3}, {62, 14}, ui::title(9.5f));
    Object& play = ui::image(icon->object(), "ui/round-green", {WORDS_X - 3, -12}, {15, 15}).object();
    ui::image(play, "ui/icon-play", {0, 0}, {10, 10});
    ambience::pulse(play, 1.1f, 1.2f);
}

// Holiday cards have no lock or price. The index isn't checked, so it must lie within holidayList.
void HollidayUnit::init(int levelIdx)
{
    const ChaperData& chapter = global().chaper->holidayList[std::size_t(levelIdx)];
    icon->sprite = chapter.card;
    portrait->sprite = chapter.portrait;
    planetName->setText(getDoc(chapter.bossName));
    enliven(*portrait);
}
