#pragma once

#include "framework/GlobalController.h"
#include "framework/TimerManager.h"

class BonusController;
class BossController;
class BulletGenerator;
class MainUI;
class MapGenerator;
class MapItemController;
class Prince;
class StarGenerator;
class UIGuide;

/// The hub of the play scene. It builds each level, steps everything in it while the game runs, and keeps the score.
///
/// The game runs, that is the controller is on the timer, from the hero's first move until a pause, the hero's death
/// or the boss's death.
class GameController : public Component, public common::ITimerEvent {
public:
    // The menus set these before they load the play scene.
    static inline int _curMapIdx = 4;
    static inline bool skipToBoss = false;

    BossController* boss = nullptr;
    Prince* prince = nullptr;
    MapGenerator* map = nullptr;
    MainUI* ui = nullptr;
    BulletGenerator* bullet = nullptr;
    StarGenerator* star = nullptr;
    MapItemController* mapItem = nullptr;
    BonusController* bonus = nullptr;
    UIGuide* guide = nullptr;
    Object* mainCam = nullptr;
    Object* itemRoot = nullptr; ///< The parent of what is spawned on the board, in the board's space.
    GameLanguageTexture curLanTexture{};

    /// Throws std::logic_error outside the play scene.
    static GameController& instance();
    static bool exists() { return _instance != nullptr; }
    /// Forgets the level and the count of games, as at the start of the application.
    static void resetStatics();

    int starCount() const { return _starCount; }   ///< In this level.
    int starAmount() const { return _starAmount; } ///< The score.
    int recoverTime() const { return _recoverTime; }
    float timeCounting() const { return _timeCounting; }
    bool heroDead() const { return _heroDead; }
    bool shouldAd() const { return _shouldAd; }
    bool hasBoss() const { return _hasBoss; }
    void setHasBoss(bool has) { _hasBoss = has; }
    bool isRunning() const;
    bool isPaused() const { return _paused; }
    bool isOver() const { return _over; }
    bool canPause() const { return !_paused && !_over; }
    bool isInfinit() const;

    bool checkMovable(Cell pos) const;
    Cell getPrinceLocation() const;
    Cell getPrinceNextLocation() const;
    Vec2 getPrincePosition() const;

    // Play (GameController.cpp)

    void init(bool isRestart);
    void checkGuide();
    void startGame();
    void onUpdate() override;
    void checkEat(Cell pos);
    void callBoss();
    void onEatCoin(int num, bool isBossCoin);
    void pause();
    void resume();
    void onOperationChange();
    void cancleRestrict();
    void shakeCamera(float duration, float strength, int v, float r);

    /// The play update list is served once a frame while the game runs.
    void addEventsListener(common::ITimerEvent* item) { listeners.add(item); }
    void removeEventsListener(common::ITimerEvent* item) { listeners.remove(item); }
    common::UpdateList listeners;

    /// In game time, whether or not the game runs. The call ends with the scene, or when its handle is stopped.
    RoutineHandle delayCall(float delay, Action callback);
    RoutineHandle delayCall(float delay, std::function<void(int)> callback, int val);
    Routine delayCallHandler(float delay, Action callback);
    Routine delayCallHandler(float delay, std::function<void(int)> callback, int val);

    // The end of a level or a game (GameEnd.cpp)

    void onBossDead();
    void bossDeadEnd();
    void onCollectCoin();
    void onPass();
    void showNextLevel();
    Routine showPassUI();
    void dead();
    Routine showDeadUI();
    void onContinue(bool ad);
    void adEnd() { onGameOver(false); }
    void onGameOver(bool ispass);
    void restart();

    void awake() override;
    void start() override;
    void onFocus(bool focused) override;
    void onDestroy() override;

private:
    void setRunning(bool running);
    void creditSkippedLevels();
    void openLevel();
    /// The world rectangle of the cells from one corner to the other, and a rim around them.
    Rect boardArea(Cell from, Cell to, float rim = 0) const;
    void preloadAssets() const;
    void eatStar();
    void showEnding();
    void settleCoins();
    static std::string levelEventName();

    static inline GameController* _instance = nullptr;
    static inline int _gameCount = 0;

    int _starCount = 0;
    int _starAmount = 0;
    int _coinCount = 0;         ///< Picked up in this game, and paid at its end.
    int _coinIncludingBoss = 0; ///< What the HUD shows.
    int _recoverTime = 0;
    float _timeCounting = 0;
    bool _shouldAd = false; ///< A revive was taken for a video, which plays at the next death.
    bool _hasCalledBoss = false;
    bool _hasBoss = false;
    bool _bossPaid = false;
    bool _heroDead = false;
    bool _paused = false;
    bool _ranBeforePause = false;
    bool _over = false;
};

inline GameController& game()
{
    return GameController::instance();
}

inline Prince& hero()
{
    return *game().prince;
}

inline MapGenerator& board()
{
    return *game().map;
}
