/*
 * Builds the pause panel once, in awake(), and refills it at each show(), so that its texts,
 * title, switches and progress fit the current language and settings. show() mutes the music at
 * once; hide(true) brings it back, hands the control mode to the game and lets the game resume
 * when the panel has closed. The chosen mode is kept in the user data, not here:
 * playsWithButtons() reads it afresh each time.
 */
#include "screens/play/PauseView.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "framework/AppLoaderModule.h"
#include "framework/DataManager.h"
#include "screens/Widgets.h"
#include "screens/play/PanelPieces.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

// Any stored value other than OPERATION_BUTTONS counts as swiping.
bool playsWithButtons()
{
    return userData().operation() == UserDataController::OPERATION_BUTTONS;
}

} // namespace

void PauseView::show()
{
    open();
    _resuming = false;
    setBtn();
    audio().setBgVolume(0, 0);
    showRunProgress(*slider, game().starAmount(), game().map->amount);
    markOperation();
    showTitle(*titleImg, game().curLanTexture.pause);
    buttonText->setText(getDoc("text10"));
    swipeText->setText(getDoc("text11"));
    _resumeText->setText(getDoc("resume"));
}

void PauseView::hide(bool isTween)
{
    close(isTween, [] { game().resume(); });
    if (!isTween)
        return;
    // From here until the next show(), a change of the control mode goes straight to the game,
    // because the call below has already passed on the mode of this moment.
    _resuming = true;
    // The music returns with the tap, while the game itself waits for the panel to close.
    audio().resumeBgVolume(0);
    game().onOperationChange();
}

void PauseView::setBtn()
{
    musicIcon->sprite = sprite(audio().musicSilence() ? "ui/icon-music-off" : "ui/icon-music-on");
    soundIcon->sprite = sprite(audio().effectSilence() ? "ui/icon-sound-off" : "ui/icon-sound-on");
}

void PauseView::markOperation()
{
    keyboadObj->setActive(playsWithButtons());
    touchObj->setActive(!playsWithButtons());
}

void PauseView::onClickPlay()
{
    if (touchEnable)
        hide(true);
}

void PauseView::onClickBack()
{
    if (touchEnable)
        AppLoaderModule::instance().loadScene("secondScene");
}

void PauseView::onClickMusic()
{
    // The controller also sets the volume, so music switched back on here is heard during the
    // pause although show() had muted it.
    audio().onClickMusicBtn();
    setBtn();
}

void PauseView::onClickSound()
{
    audio().onClickEffectBtn();
    setBtn();
}

// Flips between the two modes. It doesn't check touchEnable, so a tap can still arrive while the
// panel is closing.
void PauseView::onClickOperation()
{
    userData().setOperation(playsWithButtons() ? UserDataController::OPERATION_SWIPE
                                               : UserDataController::OPERATION_BUTTONS);
    markOperation();
    if (_resuming) // too late for hide() to pass it on
        game().onOperationChange();
}

void PauseView::buildOperationSwitch(Object& panel)
{
    Object& well = ui::image(panel, "ui/well", {0, 4}, {100, 52}).object();
    // The whole well is one button: a tap on either picture switches to the other mode, even a tap
    // on the one already chosen.
    ui::makeButton(well, "PauseView.onClickOperation", [this] { onClickOperation(); });
    const auto addChoice = [&](std::string_view picture, float x, Object*& mark) {
        // The card is added before its picture and label, so it lies behind them. It goes out
        // through `mark`, for markOperation() to show under the chosen mode alone.
        Image& card = ui::image(well, "ui/card", {x, 0}, {47, 48});
        card.color = ui::GOLD;
        mark = &card.object();
        ui::image(well, picture, {x, 9});
        return &ui::label(well, {}, {x, -13}, {43, 17}, ui::heading(7));
    };
    swipeText = addChoice("ui/mode-swipe", -24.5f, touchObj);
    buttonText = addChoice("ui/mode-buttons", 24.5f, keyboadObj);
}

void PauseView::awake()
{
    // The base class goes first, since everything below hangs from `content`.
    SlidingPanel::awake();
    // The English title and the empty captions only hold the places until show() fills in the
    // current language.
    titleImg = &ui::image(*content, "titles/pause-en", {0, 82});

    Object& panel = ui::panel(*content, {0, 4}, {116, 118}).object();
    slider = &addRunProgress(panel, {0, 43});
    buildOperationSwitch(panel);
    musicIcon = ui::iconButton(panel, "music-on", {-16, -37}, ui::Hue::Lilac, "PauseView.onClickMusic", [this] {
                    onClickMusic();
                }).icon;
    soundIcon = ui::iconButton(panel, "sound-on", {16, -37}, ui::Hue::Lilac, "PauseView.onClickSound", [this] {
                    onClickSound();
                }).icon;

    ui::iconButton(*content, "home", {-47, -74.5f}, ui::Hue::Gold, "PauseView.onClickBack", [this] { onClickBack(); });
    auto& resume = ui::textButton(*content, {}, {14, -74}, {88, 24}, ui::Hue::Green, "PauseView.onClickPlay",
                                  [this] { onClickPlay(); });
    _resumeText = ui::addIcon(resume, "play").caption;
}
