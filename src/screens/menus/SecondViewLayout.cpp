/*
 * Builds the hub's objects once, in awake(), and fills the pointers that the other parts of the
 * class work with. The order of the calls is the order of the layers: the sky, the role's page,
 * then the panels and overlays. It also matters because later steps use what earlier ones made,
 * such as the portrait whose place the reward panel copies. Texts are mostly left blank here and
 * filled in once start() runs.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/UIParticleSystem.h"
#include "hero/RoleSetting.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/ProBoxModule.h"
#include "screens/dialogs/UIGuide.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/BonusUpgradeView.h"
#include "screens/menus/LevelChooseView.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SecondView.h"
#include "screens/menus/SettingView.h"
#include "screens/menus/SevenDayReward.h"

#include <algorithm>

namespace {

// The pedestal, the glow and the confetti are all placed from this point, so they move together.
constexpr Vec2 PEDESTAL_AT{0, 36};
// Shared by the play button, the unlock button and, one unit lower, the plate with the condition.
// They cover each other, so just one of them should be visible at a time.
constexpr Vec2 MAIN_BUTTON_AT{0, -73};
constexpr Vec2 MAIN_BUTTON{84, 26};
constexpr float DOT_PITCH = 5.5f;

} // namespace

void SecondView::awake()
{
    menu::addNightSky(object());
    role = &ui::layer(object(), "role");
    buildStage();
    buildCard();
    buildMainButtons();
    buildSideButtons();
    buildPanels();
}

void SecondView::buildStage()
{
    ambience::pulse(ui::image(*role, "hub/glow", PEDESTAL_AT + Vec2{0, 20}).object(), 1.12f, 3);
    _pedestal = &ui::image(*role, "hub/pedestal", PEDESTAL_AT).object();
    Object& pedestal = _pedestal->addChild("top");
    // Anchors default to a place in the parent's rectangle; setting both to the pedestal's pivot
    // makes that pivot the origin for the portrait and the lock.
    pedestal.anchorMin = pedestal.anchorMax = pedestal.parent()->pivot;
    ani = &ui::animation(pedestal, "roles/pip/portrait", {0, 0}, 6);
    _lock = &ui::image(pedestal, "ui/icon-lock", {22, 5}).object();
    ambience::sway(*_lock, 8, 2);
    // A burst without a rate of its own: the pieces fly up in a fan from 20 to 160 degrees, with
    // 90 as straight up, and gravity pulls them down again.
    _confetti = &addParticles(*role,
                              {.sprites = frames("ui/confetti"),
                               .burst = 36,
                               .lifetime = {0.8f, 1.4f},
                               .speed = {50, 120},
                               .direction = {20, 160},
                               .gravity = {0, -130},
                               .size = {4, 7},
                               .spin = {-400, 400}},
                              PEDESTAL_AT + Vec2{0, 20});
    _confetti->object().add<UIParticleSystem>();

    roleName = &ui::label(*role, "", {0, 94}, {100, 20}, ui::title(15));
    menu::addPageArrow(*role, -1, {-56, 54}, "SecondView.onClickLeft", [this] { onClickLeft(); });
    rightBtn = &menu::addPageArrow(*role, 1, {56, 54}, "SecondView.onClickRight", [this] { onClickRight(); }).object();

    const int count = int(global().roleSetting->roleList.size());
    _pageDots = &role->addChild("dots", {0, 9});
    // Centres the row whatever the number of roles: four dots are at -8.25, -2.75, 2.75 and 8.25.
    for (int i = 0; i < count; ++i)
        ui::image(*_pageDots, "ui/dot", {(float(i) - float(count - 1) / 2) * DOT_PITCH, 0}, {3, 3});
}

void SecondView::buildCard()
{
    _card = &ui::panel(*role, {0, -26}, {130, 60}).object();
    Object& card = _card->addChild("card", {0, 1});
    heart = &card.addChild("heart");
    // Makes enough hearts for the role with the highest hp, so no page has to add one: with roles
    // of 3, 4 and 6 there are six. They are not placed yet. The role list must not be empty, since
    // the maximum of nothing is undefined.
    for (int i = std::ranges::max(global().roleSetting->roleList, {}, &RoleData::hp).hp; i > 0; --i)
        ui::image(*heart, "ui/heart");

    for (std::size_t i = 0; i < ATTRIBUTES; ++i) {
        Object& row = card.addChild("attribute");
        ui::image(row, "ui/rounded", {0, 0}, {120, 11}).color = rgb(0xf5dcae);
        // In a row 120 wide the title takes -57 to -25 and the value -23 to 58, so they stay 2
        // apart.
        titleText[i] = &ui::label(row, "", {-41, 0}, {32, 11}, ui::number(8.5f, ui::ACCENT));
        attriText[i] = &ui::label(row, "", {17.5f, 0}, {81, 11}, ui::number(8.5f, ui::INK).aligned(Align::Left));
    }
    content = &ui::label(card, "", {0, 0}, {118, 18}, ui::body(7));
}

void SecondView::buildMainButtons()
{
    auto& play = ui::textButton(*role, "", MAIN_BUTTON_AT, MAIN_BUTTON, ui::Hue::Green, "SecondView.onClickPlay",
                                [this] { onClickPlay(); });
    playBtn = &play.object();
    _playText = play.caption;
    ambience::pulse(_playText->object(), 1.08f, 1.4f);

    auto& unlock = ui::textButton(*role, "", MAIN_BUTTON_AT, MAIN_BUTTON, ui::Hue::Gold, "SecondView.onClickUnlock",
                                  [this] { onClickUnlock(); });
    unlockBtn = &unlock.object();
    Object& lines = unlock.face->object().addChild("lines", {0, 5.5f});
    // Made before the main text and 0.6 lower, so it shows as a thin edge beneath the letters.
    unlockText2 = &ui::label(lines, "", {0, -0.6f}, {70, 11}, ui::number(8.5f, rgb(0xffe98a)));
    unlockText = &ui::label(lines, "", {0, 0}, {70, 11}, ui::number(8.5f, ui::INK));
    const menu::Price price = menu::addPrice(lines, {0, 0}, ui::number(9, ui::INK));
    priceContent = price.group;
    priceTxt = price.amount;

    Object& plate = ui::image(*role, "ui/toast", MAIN_BUTTON_AT - Vec2{0, 1}, {122, 24}).object();
    ui::image(plate, "ui/icon-lock", {-49, 0});
    // The text reaches from -40 to 54, which keeps it clear of the lock at -49.
    conditionTxt = &ui::label(plate, "", {7, 0}, {94, 20}, ui::heading(7.5f, ui::GOLD));
}

void SecondView::buildSideButtons()
{
    struct Captioned {
        Object* button;
        Image* icon;
        Text* caption;
    };
    // The button's own caption stays blank, and a separate label is set off to the right to leave
    // room for the icon. At 33.5 to either side, two buttons 63 wide have a gap of 4 and together
    // are 130 wide, the same as the card above.
    const auto add = [this](std::string_view icon, float x, ui::Hue hue, std::string name, Action action) {
        auto& button = ui::textButton(*role, "", {x, -106}, {63, 20}, hue, std::move(name), std::move(action));
        Object& face = button.face->object();
        return Captioned{&button.object(), &ui::image(face, icon, {-20, 0}),
                         &ui::label(face, "", {7, 0}, {38, 14}, ui::number(9, ui::INK))};
    };

    const Captioned upgrade =
        add("ui/icon-upgrade", -33.5f, ui::Hue::Lilac, "SecondView.onClickUpgrade", [this] { onClickUpgrade(); });
    upgradeBtn = upgrade.button;
    upgradeTxt = upgrade.caption;

    // The colour is picked once, when the hub is built; init() sets the picture and whether the
    // button can be pressed.
    const Captioned endless = add("ui/icon-endless", 33.5f, userData().endlessOpen() ? ui::Hue::Gold : ui::Hue::Grey,
                                  "SecondView.onClickEndless", [this] { onClickEndless(); });
    endlessBtn = endless.button;
    endlessImg = endless.icon;
    _endlessText = endless.caption;
    // Both pictures are looked up now so that init() can simply pick one.
    endlessSpr = sprite("ui/icon-endless");
    questionSpr = sprite("ui/icon-question");

    constexpr float M = menu::MARGIN;
    ui::anchor(ui::iconButton(*role, "settings", {-M, -M}, ui::Hue::Lilac, "SecondView.onClickSetting",
                              [this] { onClickSetting(); }),
               ui::Edge::TopRight);
    rankBtn = &ui::anchor(ui::iconButton(*role, "ranking", {-M - 23, -M}, ui::Hue::Lilac, "SecondView.onClickRanking",
                                         [this] { onClickRanking(); })
                              .object(),
                          ui::Edge::TopRight);
    storeBtn = &ui::layer(*role, "storeBtn");
    // coinBoughtView is still null at this point. The action reads the member when it is tapped,
    // by which time buildPanels() has set it.
    menu::addStoreButton(*storeBtn, "CoinBoughtView.show", [this] { coinBoughtView->show(); });
}

void SecondView::buildReveal()
{
    // The rays, the ribbon and the figure are all children of the shade, so hiding the shade ends
    // the whole reveal. The figure is added last and stands in front of the rays.
    newRoleBg = &ui::dim(object());
    _revealTrimmings = &newRoleBg->object().addChild("trimmings", {0, 18});
    ambience::spin(ui::image(*_revealTrimmings, "ui/rays").object(), 8);
    _revealText = &ui::ribbon(*_revealTrimmings, "", {0, -36}, 110);
    newRole = &ui::image(newRoleBg->object(), "roles/pip/portrait");
}

/// From back to front. The upgrades and the gifts lie under the purse, which they share with the role's page.
void SecondView::buildPanels()
{
    bonusUpgradeView = &ui::layer(object(), "BonusUpgradeView").add<BonusUpgradeView>();
    sevenDayReward = &ui::layer(object(), "SevenDayReward").add<SevenDayReward>();
    // Needs the portrait from buildStage(): the role given as a reward appears in the same spot as
    // on the hub's page.
    sevenDayReward->desRole->setWorldPosition(ani->object().worldPosition());
    coinTxt = &menu::addPurse(object());
    level = &ui::layer(object(), "LevelChooseView").add<LevelChooseView>();
    setting = &ui::layer(object(), "SettingView").add<SettingView>();
    buildReveal();
    // One shop dialog serves the hub, the upgrades and the chapter list, so both of those views
    // must exist before this line. Being added after them, it opens on top of whichever one called
    // it.
    coinBoughtView = bonusUpgradeView->coinBoughtView = level->coinBoughtView = &addCoinBoughtView(object());
    // Shared with the chapter list, and added after the panels so that it can point at things in
    // them.
    guide = level->guide = &addGuide(object());
    addToast(object());
}
