/*
 * Builds the interface of the play screen in code and keeps pointers to its parts in MainUI.
 * addMainUI() puts a canvas into the scene and MainUI onto it, and awake() then adds the layers
 * one after another. Siblings added later are drawn in front, so the order of the build calls is
 * also the order of depth; the arrow keys step out of it with a canvas of their own.
 * layOutHearts() must run again whenever the number of active hearts or the endless mode changes.
 */
#include "board/MapGenerator.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "framework/GlobalController.h"
#include "screens/Widgets.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/dialogs/PopUpBox.h"
#include "screens/dialogs/ProBoxModule.h"
#include "screens/dialogs/UIGuide.h"
#include "screens/menus/EndSetting.h"
#include "screens/menus/SettingView.h"
#include "screens/play/Continue.h"
#include "screens/play/DramaText.h"
#include "screens/play/GameOverView.h"
#include "screens/play/HeartEffect.h"
#include "screens/play/KeyBoardButton.h"
#include "screens/play/MainUI.h"
#include "screens/play/PauseView.h"

#include <algorithm>

namespace {

constexpr float ROW_HEIGHT = 16;

/// The row of counters keeps to the bottom of the top bar, however tall that is.
Object& addRow(Object& barBg)
{
    // Anchored to the full width of the bottom edge, the row adds 0 to the bar's width. Its centre
    // sits 8 above the edge, half of its height of 16, so it lies flush with the bottom.
    Object& row = ui::box(barBg, "row", {0, ROW_HEIGHT / 2}, {0, ROW_HEIGHT});
    row.anchorMin = {0, 0};
    row.anchorMax = {1, 0};
    return row;
}

Text& addCounter(Object& icon)
{
    Text& text = ui::label(icon, "0", {0, 0}, {18.5f, 14}, ui::number(9.5f).aligned(Align::Left));
    // With its pivot on the left and its anchor on the icon's right edge, the text starts 1 unit
    // beyond the icon and grows away from it as the number gets longer.
    ui::anchor(text, ui::Edge::Right).object().pivot.x = 0;
    text.object().position.x = 1;
    return text;
}

ParticleSettings sparks()
{
    // At 8 sparks a burst, the limit of 24 holds three bursts at once. A spark lives half a second
    // at most, so the room is soon free again.
    return {.sprites = frames("ui/spark"),
            .burst = 8,
            .lifetime = {0.3f, 0.5f},
            .speed = {25, 55},
            .drag = 3,
            .size = {4, 7},
            .endSize = 0.3f,
            .maxParticles = 24,
            .sortingLayer = SortingLayer::Interface};
}

} // namespace

MainUI& addMainUI(Object& sceneRoot)
{
    return ui::addCanvas(sceneRoot).object().add<MainUI>();
}

void MainUI::awake()
{
    canvas = object().get<Canvas>();
    keyBoard = &ui::layer(object(), "keyBoard");
    // The keys stand in the lanes of bullets that come from below: they are drawn with the ground, behind them.
    keyBoard->add<Canvas>(Vec2{0}, Sorting{SortingLayer::Board, BoardOrder::ARROW_KEYS});
    buttons = addArrowKeys(*keyBoard);
    buildBanner();
    buildTopBar();
    dramaText = &addDramaText(object());
    guide = &addGuide(object());
    buildPanels();
}

void MainUI::buildBanner()
{
    transfer = &ui::cover(object(), ui::PLUM);
    // The cover spans the screen, so it must let taps through to what lies behind it.
    transfer->raycastTarget = false;
    Object& caption = transfer->object().addChild("caption");
    // The group lets the glow, the stars and the text fade as one.
    _caption = &caption.add<CanvasGroup>();
    ui::image(caption, "ui/glow", {0, 42}, {84, 84});
    ui::image(caption, "ui/star-large", {0, 42});
    // Mirrors one star into a pair: side -1 gives x -26 and a turn of 18, side 1 gives x 26 and a
    // turn of -18.
    for (const float side : {-1.0f, 1.0f})
        ui::image(caption, "ui/star", {side * 26, 35}).object().rotation = side * -18;
    transferText =
        &ui::label(caption, {}, {0, -6}, {128, 46}, ui::title(16).aligned(Align::Center, VerticalAlign::Top));
}

void MainUI::buildTopBar()
{
    // Solid, so that nothing of the board or a boss passing behind the bar shows through it.
    Image& back = ui::cover(object(), ui::INK);
    back.raycastTarget = false;
    barBg = &back.object();
    // Moving the lower anchor up to the top edge frees the bar's height from the screen's, and the
    // pivot there makes the bar grow downwards.
    barBg->anchorMin.y = barBg->pivot.y = 1;
    Object& row = addRow(*barBg);

    constexpr float RIMS = 2.4f;
    // hpBarWidth is in world units and the bar is laid out in interface units. If the screen were
    // 10 high in the world and 200 in the interface, a width of 3 would become 3 / 0.05 = 60, plus
    // 2.4 for the rims.
    const float worldPerUnit = setting()._screenHeight / setting()._uiScreenHeight;
    hpBar = &ui::bar(row, {0, 0}, hpBarWidth / worldPerUnit + RIMS, "gold");

    star = &ui::anchor(ui::image(row, "ui/star", {7.5f, 0.3f}, {11, 11}), ui::Edge::Left).object();
    starCount = &addCounter(*star);
    starEffect = &addParticles(*star, sparks());
    coin = &ui::anchor(ui::image(row, "ui/coin", {-27, 0}), ui::Edge::Right).object();
    coinTxt = &addCounter(*coin);
    heartRoot = &row.addChild("hearts");

    auto& pause =
        ui::iconButton(row, "pause", {-11, -18.5f}, ui::Hue::Lilac, "MainUI.onClickPause", [this] { onClickPause(); });
    ui::anchor(pause, ui::Edge::Right).object().scale = Vec2{0.8f};
}

/// The hearts hang under the star counter. In the endless level they take the bar's place.
void MainUI::layOutHearts()
{
    constexpr float PITCH = 11.5f;
    const float room = _endless ? 62 : 100; // a longer row closes up
    // Spaces between active hearts, one fewer than the hearts. The count is signed, so no hearts
    // give -1 and one heart gives 0; neither exceeds the room, so the division below is never by
    // zero.
    const auto gaps = float(std::ranges::count_if(heartList, &Object::isActive, &HeartEffect::go) - 1);
    // Eleven hearts outside the endless level have 10 gaps, which would need 115 of the 100 units,
    // so the pitch shrinks to 10. Five hearts need 46 and keep 11.5.
    const float pitch = gaps * PITCH > room ? room / gaps : PITCH;
    ui::anchor(*heartRoot, _endless ? ui::Edge::Center : ui::Edge::Left);
    // Half the row's length to the left centres it: five hearts at full pitch start at -23.
    heartRoot->position = _endless ? Vec2{-gaps * pitch / 2, 0} : Vec2{8.5f, -15.5f};
    // Hidden hearts take up a place too, so the row is even and centred only while the active ones
    // come first in the list.
    for (std::size_t i = 0; i < heartList.size(); ++i)
        heartList[i]->go->position.x = float(i) * pitch;
}

void MainUI::buildPanels()
{
    pauseView = &ui::layer(object(), "PauseView").add<PauseView>();
    gameOverView = &ui::layer(object(), "GameOverView").add<GameOverView>();
    // In front of the result, so that a second tap on its close button can't reach the result's buttons.
    continueView = &ui::layer(object(), "Continue").add<Continue>();
    gameOverView->doubleRewardView = &addDoubleRewardView(object());

    levelChoose = &ui::layer(object(), "levelChoose");
    levelChoose->hide();
    allPassUI = &ui::layer(object(), "allPassUI");
    allPassUI->hide();
    allPassUI->add<EndSetting>();
    gameOverView->settingView = &ui::layer(object(), "SettingView").add<SettingView>();

    // Both views share one panel. It is added after them, which puts it in front of either.
    continueView->coinBoughtView = gameOverView->coinBoughtView = &addCoinBoughtView(object());
    addPopUpBox(object());
    // Added last, to stay in front of every other layer.
    addToast(object());
}
