/*
 * Builds the settings panel once, hidden, in awake(), and fills it on each show(). The choices
 * live in userData() and audio(), not here: a click changes the service first, then setBtn(),
 * showOperation() or setLanguage() reads the value back and redraws. Choosing a language also
 * passes the change on to the SecondView, if there is one. Closing runs the callback and then
 * hides the panel.
 */
#include "screens/menus/SettingView.h"

#include "engine/core/App.h"
#include "framework/DataManager.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SecondView.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr int SWIPE = UserDataController::OPERATION_SWIPE;
constexpr int BUTTONS = UserDataController::OPERATION_BUTTONS;

struct LanguageChoice {
    const char* nameKey;
    const char* handler;
    void (SettingView::*choose)();
    Vec2 at;
};

// The order is a contract: setLanguage() takes an entry's index plus one as its language number.
// The first row has a single button, because the language icon takes its left half.
constexpr std::array<LanguageChoice, 5> LANGUAGES{{
    {"languageEn", "SettingView.clickEn", &SettingView::clickEn, {27, 4}},
    {"languageCn", "SettingView.clickChinese", &SettingView::clickChinese, {-27, -18}},
    {"languageTr", "SettingView.clickTraditon", &SettingView::clickTraditon, {27, -18}},
    {"languageJa", "SettingView.clickJa", &SettingView::clickJa, {-27, -40}},
    {"languageKo", "SettingView.clickKo", &SettingView::clickKo, {27, -40}},
}};

} // namespace

void SettingView::awake()
{
    ui::dim(object());
    _panel = &ui::darkPanel(object(), {0, 6}, {130, 176}).object();
    _heading = &ui::ribbon(*_panel, "", {0, 87}, 92);
    ui::iconButton(*_panel, "close", {58, 85}, ui::Hue::Red, "SettingView.onClickQuitSetting",
                   [this] { onClickQuitSetting(); });
    buildSwitches();
    buildLanguages();
    artText = &ui::label(*_panel, "", {0, -64}, {114, 9}, ui::body(6.5f, ui::LILAC));
    codeText = &ui::label(*_panel, "", {0, -73}, {114, 9}, ui::body(6.5f, ui::LILAC));
    object().hide();
}

void SettingView::buildSwitches()
{
    const ui::Look caption = ui::number(7.5f);
    music = {sprite("ui/icon-music-on"), sprite("ui/icon-music-off")};
    sound = {sprite("ui/icon-sound-on"), sprite("ui/icon-sound-off")};
    musicIcon = ui::iconButton(*_panel, "music-on", {-44, 55}, ui::Hue::Green, "SettingView.onClickMusic", [this] {
                    onClickMusic();
                }).icon;
    soundIcon = ui::iconButton(*_panel, "sound-on", {-14, 55}, ui::Hue::Green, "SettingView.onClickSound", [this] {
                    onClickSound();
                }).icon;
    _musicText = &ui::label(*_panel, "", {-44, 35}, {28, 10}, caption);
    _soundText = &ui::label(*_panel, "", {-14, 35}, {28, 10}, caption);

    // One button carries both mode pictures on its face, and showOperation() shows one of them.
    // Its own caption stays empty, since each picture brings a label.
    Object& face =
        ui::textButton(*_panel, "", {31, 50}, {48, 42}, ui::Hue::Lilac, "SettingView.onClickOperation", [this] {
            onClickOperation();
        }).face->object();
    const auto addMode = [&face](std::string_view picture, Text*& name) {
        Object& mode = face.addChild("mode");
        ui::image(mode, picture, {0, 8}, {24, 20});
        name = &ui::label(mode, "", {0, -11}, {44, 17}, ui::heading(7));
        return &mode;
    };
    touchObj = addMode("ui/mode-swipe", swipeText);
    keyboadObj = addMode("ui/mode-buttons", buttonText);
}

void SettingView::buildLanguages()
{
    constexpr Vec2 SIZE{50, 16};
    ui::image(*_panel, "ui/well-dark", {0, -19}, {114, 74});
    ui::image(*_panel, "ui/icon-language", {-27, 3}, {17, 17});
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        const LanguageChoice& choice = LANGUAGES[i];
        const std::string name = getDoc(choice.nameKey);
        // Made before the button and set 1.5 units lower. It repeats the name, so the current
        // language can still be read while its button is hidden.
        Object& plate = ui::image(*_panel, "ui/button-gold", choice.at - Vec2{0, 1.5f}, SIZE).object();
        ui::label(plate, name, {0, 0}, SIZE - Vec2{8, 4}, ui::number(8, ui::INK));
        // The handler outlives the loop, so choice must refer to the static table; a local copy
        // captured by reference would dangle.
        auto& button = ui::textButton(*_panel, name, choice.at, SIZE, ui::Hue::Lilac, choice.handler,
                                      [this, &choice] { (this->*choice.choose)(); });
        button.caption->style.size = 8;
        buttons[i] = &button.object();
    }
}

void SettingView::show()
{
    setLanguage();
    setBtn();
    showOperation();
    object().show();
    menu::popIn(*_panel);
}

void SettingView::setLanguage()
{
    _heading->setText(getDoc("settingsTitle"));
    _musicText->setText(getDoc("settingsMusic"));
    _soundText->setText(getDoc("settingsSound"));
    artText->setText(getDoc("text8"));
    codeText->setText(getDoc("text9"));
    buttonText->setText(getDoc("text10"));
    swipeText->setText(getDoc("text11"));
    // A language() of 3 hides buttons[2] and shows the other four.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setActive(int(i) + 1 != userData().language());
}

void SettingView::setBtn()
{
    musicIcon->sprite = music[audio().musicSilence()];
    soundIcon->sprite = sound[audio().effectSilence()];
}

void SettingView::showOperation()
{
    // Anything but BUTTONS counts as swipe here, so exactly one picture shows whatever value is
    // stored.
    keyboadObj->setActive(userData().operation() == BUTTONS);
    touchObj->setActive(userData().operation() != BUTTONS);
}

void SettingView::onClickMusic()
{
    audio().onClickMusicBtn();
    setBtn();
}

void SettingView::onClickSound()
{
    audio().onClickEffectBtn();
    setBtn();
}

void SettingView::onClickOperation()
{
    userData().setOperation(userData().operation() == SWIPE ? BUTTONS : SWIPE);
    showOperation();
}

void SettingView::onClickQuitSetting()
{
    // Runs while the panel is still active, so the callback must not count on it being hidden.
    fire(callback);
    object().hide();
}

void SettingView::chooseLanguage(int language)
{
    // Stored first, because the redraw below compares the buttons with the stored language.
    userData().setLanguage(language);
    setLanguage();
    notice();
}

void SettingView::notice()
{
    // The panel may also be open where no SecondView exists, and then there is nothing to tell.
    if (auto* hub = app().find<SecondView>())
        hub->setLanguage();
}
