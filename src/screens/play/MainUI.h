#pragma once

#include "framework/Engine.h"

#include <array>

namespace engine {
class Canvas;
class CanvasGroup;
class Slider;
} // namespace engine

class Continue;
class DramaText;
class GameOverView;
class HeartEffect;
class KeyBoardButton;
class PauseView;
class UIGuide;

/// The play scene's HUD, and the way to everything else on its canvas. It only shows what it is told.
class MainUI : public Component {
public:
    Canvas* canvas = nullptr;
    Object* barBg = nullptr; ///< The top bar, with the counters, the hearts and the pause button on it.
    Slider* hpBar = nullptr; ///< The stars on the way to the boss, and then the boss's life.
    Object* star = nullptr;
    Text* starCount = nullptr;
    ParticleSystem* starEffect = nullptr;
    Object* coin = nullptr;
    Text* coinTxt = nullptr;
    Object* heartRoot = nullptr;
    Image* transfer = nullptr; ///< The curtain between levels.
    Text* transferText = nullptr;

    Object* keyBoard = nullptr;
    std::array<KeyBoardButton*, 4> buttons{}; ///< Up, down, left, right.
    DramaText* dramaText = nullptr;
    UIGuide* guide = nullptr;
    PauseView* pauseView = nullptr;
    Continue* continueView = nullptr;
    GameOverView* gameOverView = nullptr;

    // Layers for the menus' views, in front of the panels and behind the dialogs
    Object* levelChoose = nullptr;
    Object* allPassUI = nullptr; ///< Shown after the ending.
    Object* settingsLayer = nullptr;

    /// Sets the HUD up for a level. `starVal` is the run's score; the bar starts at the level's own stars.
    void init(int mapIdx, std::string_view mapName, int bossStarCount, int hp, int starVal);
    void reSize(float width, float height);

    /// Does nothing with `isAni`.
    void setCoin(int coinCount, bool isAni);
    /// The counter pops, and changes at its largest. A negative `curStarCount` leaves the bar alone.
    void playStarEffect(int starAmount, int curStarCount);
    void onEatStar(int starAmount, int curBossStar);
    /// Shows that many full hearts.
    void onHurt(int hp);

    // World points that things fly to
    Vec2 getStarPos() const { return starPos; }
    Vec2 getCoinPos() const { return coinPos; }
    Vec2 getHpPos() const;

    void onAttack(Color c);
    void onBossShow(int hp);
    void onBossHurt(int minus, int result);
    void onPass();
    void onAllPass() { clearAway(); }
    /// Hides the top bar and the arrow keys, once there is nothing left to play.
    void clearAway();
    void onClickPause();

    void awake() override;

private:
    static constexpr float hpBarWidth = 160; ///< Of the full fill, in world units.

    void fillBar(std::string_view spriteName, int value, int max);
    void fillHearts(int hp);
    void showBanner(int mapIdx, std::string_view mapName);

    // MainUILayout.cpp
    void buildBanner();
    void buildTopBar();
    void buildPanels();
    void layOutHearts();

    std::vector<HeartEffect*> heartList;
    CanvasGroup* _caption = nullptr; ///< The banner's text and its ornaments.
    Tween hpShakeTweener;
    Vec2 hpBarStartPos{0};
    Vec2 starPos{0};
    Vec2 coinPos{0};
    bool _endless = false;
};

/// The play scene's whole canvas. The scene's camera must be there already.
MainUI& addMainUI(Object& sceneRoot);
