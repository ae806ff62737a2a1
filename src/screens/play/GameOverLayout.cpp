/*
 * Builds the result panel once, when its component awakes: the corner buttons and purse, the score
 * card, the offers, the bottom row and two confetti effects. Pointers to the parts that change are
 * kept in the view's members, and its other methods fill, move and switch them each time the panel
 * is shown. Texts built here start empty, since they depend on the language and the result. The
 * button handlers capture the view, so they run its click methods directly.
 */
#include "engine/render/ParticleSystem.h"
#include "screens/Widgets.h"
#include "screens/play/GameOverView.h"

namespace {

// Settings for one fan of confetti, 36 degrees wide around `direction`.
ParticleSettings confetti(float direction)
{
    return {.sprites = frames("ui/confetti"),
            .burst = 22,
            .rate = 24,
            .duration = 1.4f,
            .lifetime = {1.3f, 2},
            .speed = {90, 220},
            .direction = {direction - 18, direction + 18},
            .gravity = {0, -110},
            .drag = 1.8f,
            .size = {4, 7},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .fadeOut = 0.25f,
            .sortingLayer = SortingLayer::Interface};
}

} // namespace

void GameOverView::awake()
{
    // The base class goes first, because everything below hangs on the inherited `content`.
    SlidingPanel::awake();
    titleImg = &ui::image(*content, "titles/game-over-en", {0, 86});
    winAudio = clip("audio/ui/win");
    lostAudio = clip("audio/ui/lose");
    buildCorners();
    buildScoreCard();
    buildButtons();
    // The two directions lie equally far from 90, so the fans mirror each other: 65 gives 47 to
    // 83, and 115 gives 97 to 133. showRecord() switches both together.
    recordEffects = {&addParticles(*content, confetti(65), {-66, 40}),
                     &addParticles(*content, confetti(115), {66, 40})};
}

void GameOverView::buildCorners()
{
    auto& purse = ui::anchor(ui::coinPill(*content, {27, -14}, 46), ui::Edge::TopLeft);
    // onGetCoin() writes the player's total here, while the `coinTxt` of the score card holds this
    // game's coins.
    totalText = purse.amount;
    auto& more = ui::iconButton(purse.object(), "plus", {32, 0.5f}, ui::Hue::Green, "GameOverView.onClickCoin",
                                [this] { onClickCoin(); });
    more.object().scale = Vec2{0.75f};
    ui::anchor(ui::iconButton(*content, "settings", {-14, -13}, ui::Hue::Lilac, "GameOverView.clickSetting",
                              [this] { clickSetting(); }),
               ui::Edge::TopRight);
}

void GameOverView::buildScoreCard()
{
    Object& card = ui::panel(*content, {0, 25}, {116, 86}).object();
    modeText = &ui::label(card, {}, {0, 32}, {100, 12}, ui::heading(9, ui::ACCENT));
    // This place is only a start: show() moves the icon beside the score, whose width changes with
    // its digits. The coin in the well below is moved in the same way by showCoins().
    _scoreIcon = &ui::image(card, "ui/star-large", {0, 13}, {21, 21}).object();
    scoreTxt = &ui::label(card, {}, {11, 12}, {70, 32}, ui::number(24, ui::INK));
    bestTxt = &ui::label(card, {}, {0, -7}, {100, 11}, ui::body(8));

    Object& well = ui::image(card, "ui/well", {0, -24}, {72, 18}).object();
    coinTxt = &ui::label(well, {}, {6, 0}, {50, 16}, ui::number(12, ui::ACCENT));
    coin1 = &ui::animation(well, "ui/coin-spin", {0, 0}, 10);

    Object& stamp = ui::image(card, "ui/button-red", {46, -7}, {40, 14}).object();
    stamp.rotation = 10;
    // showRecord() switches the parent of this text, so the text must stay a direct child of the
    // stamp for the whole stamp to come and go.
    _recordText = &ui::label(stamp, {}, {0, 0}, {33, 10}, ui::title(6.5f));
}

void GameOverView::buildButtons()
{
    constexpr Vec2 OFFER_SIZE{108, 20};
    constexpr float BOTTOM_ROW = -93;
    auto& twice = ui::textButton(*content, {}, {0, -35}, OFFER_SIZE, ui::Hue::White, "GameOverView.onClickVideo",
                                 [this] { onClickVideo(); });
    doubleReward = &twice.object();
    doubleRewardText = ui::addIcon(twice, "video").caption;
    twice.base->sprite = sprite("ui/button-gold-base");
    // The blink only advances in onUpdate(), so it rests while the panel gets no timer events.
    _blink.attach(*twice.face);

    auto& gift = ui::textButton(*content, {}, {0, -62}, OFFER_SIZE, ui::Hue::Lilac, "GameOverView.onClickDailyReward",
                                [this] { onClickDailyReward(); });
    dailyReward = &gift.object();
    dailyRewardText = ui::addIcon(gift, "gift").caption;

    // The horizontal place is set again by show(), which centres the button after a story game and
    // otherwise moves it right to make room for the quit button.
    _playBtn = &ui::textButton(*content, {}, {0, BOTTOM_ROW}, {80, 24}, ui::Hue::Green, "GameOverView.clickPlay",
                               [this] { clickPlay(); });
    ui::addIcon(*_playBtn, "restart");
    auto& quit = ui::iconButton(*content, "home", {-44, BOTTOM_ROW}, ui::Hue::Gold, "GameOverView.clickQuit",
                                [this] { clickQuit(); });
    quitBtn = &quit.object();
    auto& ranking = ui::iconButton(*content, "ranking", {-38, -13}, ui::Hue::Lilac, "GameOverView.onClickRanking",
                                   [this] { onClickRanking(); });
    // Stands 24 units to the left of the settings button, in the same corner. show() hides it each
    // time.
    rankBtn = &ui::anchor(ranking, ui::Edge::TopRight).object();
}
