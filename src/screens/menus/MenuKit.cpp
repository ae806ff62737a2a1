/*
 * Holds the pieces that several menus build with: starting the play scene, showing sprites that
 * depend on the language, the night sky, short entrance effects, and the buttons and counters in
 * the corners. The functions keep no state of their own. They read the current role, language and
 * screen size from the shared services when they are called, so a choice such as the current role
 * must be made before startGame().
 */
#include "screens/menus/MenuKit.h"

#include "engine/core/App.h"
#include "engine/render/ParticleSystem.h"
#include "framework/AppLoaderModule.h"
#include "framework/ColorUtil.h"
#include "framework/Config.h"
#include "framework/LoadResource.h"
#include "framework/PrefabSetting.h"
#include "framework/UIParticleSystem.h"
#include "hero/CharacterAnimation.h"
#include "hero/RoleSetting.h"
#include "screens/menus/Ambience.h"
#include "services/UserDataController.h"

namespace menu {
namespace {

constexpr float PURSE_WIDTH = 46;
constexpr float PURSE_LEFT = 5;

} // namespace

void startGame()
{
    RoleData& role = global().roleSetting->curRoleData();
    std::shared_ptr<LoadResource> batch;
    // A role whose frames are already there goes without a batch, and the scene is loaded with a
    // null one. Otherwise the callback fills roleSprs, so the next start with this role skips the
    // request. It holds the role by reference, so the role's data must stay where it is until the
    // load is done.
    if (!role.roleSprs) {
        batch = std::make_shared<LoadResource>();
        batch->request<CharacterFrames>(role.roleSprDataPath,
                                        [&role](const CharacterFrames& loaded) { role.roleSprs = &loaded; });
    }
    AppLoaderModule::instance().loadScene("main", batch);
}

bool isLeaving()
{
    return AppLoaderModule::instance().isLoading();
}

void showWordmark(Image& target)
{
    const int language = userData().language();
    const bool chinese = language == Config::Language_CN || language == Config::Language_CNF;
    showSprite(target, sprite(language == Config::Language_CNF ? "menu/wordmark-tr"
                              : chinese                        ? "menu/wordmark-cn"
                                                               : "menu/wordmark-en"));
    // The scale is written in both cases, so a target that showed Chinese before gets its full
    // size back.
    target.object().scale = Vec2{chinese ? 0.5f : 1};
}

void showPanelTitle(Image& target, std::string_view name)
{
    const std::string_view suffix = GameLanguageTexture::suffixOf(userData().language());
    showSprite(target, sprite(fmt::format("titles/{}-{}", name, suffix)));
    target.object().scale = Vec2{suffix == "en" ? 1 : 0.5f};
}

void showSprite(Image& target, const Sprite* shown)
{
    // The sprite goes in first, since the native size and pivot are taken from it.
    target.sprite = shown;
    target.setNativeSize();
    target.setNativePivot();
}

void addNightSky(Object& parent)
{
    ui::blocker(parent);
    ui::image(parent, "hub/backdrop");
    // The sky is made of UI images, so its particles get a UIParticleSystem; Lookout, which is
    // made of sprites, does without.
    ambience::addTwinkles(parent, sprite("ui/spark"), {{-96, 10}, {96, 156}}, {2.5f, 6}, 0)
        .object()
        .add<UIParticleSystem>();
}

void fadeIn(Object& view, float time)
{
    auto& group = view.getOrAdd<CanvasGroup>();
    group.alpha = 0;
    // Unscaled tweens keep running while the game's time is slowed or stopped.
    ColorUtil::doFade(group, 1, time).unscaled();
}

void popIn(Object& panel)
{
    panel.scale = Vec2{0.8f};
    // OutBack shoots a little past full size before it settles.
    tween::scale(panel, Vec2{1}, 0.25f).ease(Ease::OutBack).unscaled();
}

Button& addPageArrow(Object& parent, int side, Vec2 at, std::string name, Action action)
{
    // The touch area stays still and only the picture inside it swings, by 2 units towards `side`,
    // so the target does not slip from under a finger.
    Object& area = ui::box(parent, "arrow", at, {22, 28});
    Object& swing = area.addChild("swing");
    tween::moveLocalX(swing, 2.0f * float(side), 0.6f).loops(ENDLESS, Loop::Yoyo);
    Image& arrow = ui::image(swing, side < 0 ? "ui/icon-left" : "ui/icon-right", {0, 0}, {19, 19});
    Button& button = ui::makeButton(area, std::move(name), std::move(action));
    button.targetGraphic = &arrow;
    button.pressedColor = ui::ORANGE;
    return button;
}

void addCloseButton(Object& parent, std::string name, Action action)
{
    ui::anchor(ui::iconButton(parent, "close", {-MARGIN, -MARGIN}, ui::Hue::Red, std::move(name), std::move(action)),
               ui::Edge::TopRight);
}

Text& addPurse(Object& parent)
{
    // The pill is placed by its middle: 5 + 46 / 2 = 28 from the left edge. The store button
    // follows from the same numbers, at 5 + 46 + 10 = 61.
    const Vec2 at{PURSE_LEFT + PURSE_WIDTH / 2, -MARGIN};
    return *ui::anchor(ui::coinPill(parent, at, PURSE_WIDTH), ui::Edge::TopLeft).amount;
}

void addStoreButton(Object& parent, std::string name, Action action)
{
    Object& corner =
        ui::anchor(parent.addChild("store", {PURSE_LEFT + PURSE_WIDTH + 10, 1 - MARGIN}), ui::Edge::TopLeft);
    corner.scale = Vec2{0.75f};
    ui::iconButton(corner, "plus", {0, 0}, ui::Hue::Green, std::move(name), std::move(action));
}

Price addPrice(Object& parent, Vec2 at, const ui::Look& look, float textAt)
{
    Object& group = parent.addChild("price", at);
    ui::image(group, "ui/coin", {textAt - 7, 0});
    // Left-aligned from textAt, so a longer number grows to the right and the coin stays where it
    // is.
    return {&group, &ui::label(group, "", {textAt, 0}, {0, 0}, look.aligned(Align::Left))};
}

Vec2 toCanvasUnits(Vec2 pixels)
{
    // One factor serves both axes: on a canvas 300 high and a screen of 1200 pixels, (400, 100)
    // becomes (100, 25).
    return pixels * setting()._uiScreenHeight / float(app().config.screenSize.y);
}

} // namespace menu
