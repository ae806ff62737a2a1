#pragma once

#include "framework/Config.h"

/// The settings panel, of the hub and of the result panel. It is hidden until show().
class SettingView : public Component {
public:
    Object* keyboadObj = nullptr; ///< The pictures of the two control modes.
    Object* touchObj = nullptr;
    Image* musicIcon = nullptr;
    Image* soundIcon = nullptr;
    std::array<const Sprite*, 2> music{}; ///< On, then muted.
    std::array<const Sprite*, 2> sound{};
    std::array<Object*, 5> buttons{}; ///< By language. The current one's is hidden, which bares its gold plate.
    Text* artText = nullptr;
    Text* codeText = nullptr;
    Text* buttonText = nullptr;
    Text* swipeText = nullptr;
    Action callback; ///< Runs when the panel closes.

    void show();
    void onClickMusic();
    void onClickSound();
    void onClickOperation();
    void onClickQuitSetting();
    void clickEn() { chooseLanguage(Config::Language_EN); }
    void clickChinese() { chooseLanguage(Config::Language_CN); }
    void clickTraditon() { chooseLanguage(Config::Language_CNF); }
    void clickJa() { chooseLanguage(Config::Language_JA); }
    void clickKo() { chooseLanguage(Config::Language_KO); }

    void awake() override;

private:
    void buildSwitches();
    void buildLanguages();
    void setLanguage();
    void setBtn();
    void showOperation();
    void chooseLanguage(int language);
    void notice();

    Object* _panel = nullptr;
    Text* _heading = nullptr;
    Text* _musicText = nullptr;
    Text* _soundText = nullptr;
};
