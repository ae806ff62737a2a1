/*
 * Runs the play scene by handing events on to the controllers of the board, the hero, the bullets,
 * the hazards, the stars and the boss, and holds the score and the state flags they share. start()
 * builds the first level through init(), and openLevel() brings in the stars and the hero once the
 * banner's time is up. After startGame() the timer drives onUpdate(), and registration with that
 * timer is itself the running state. An eaten star goes through checkEat() and eatStar() to the
 * other controllers, until the level's star count is reached and callBoss() starts the fight.
 */
#include "board/GameController.h"

#include "board/MapGenerator.h"
#include "board/hazards/MapItemController.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Assets.h"
#include "engine/core/Preferences.h"
#include "framework/DataManager.h"
#include "hero/BonusController.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/RoleSetting.h"
#include "hero/StarGenerator.h"
#include "screens/dialogs/UIGuide.h"
#include "screens/play/MainUI.h"
#include "services/IAP.h"
#include "services/Statistics.h"
#include "services/UserDataController.h"

namespace {

constexpr float LEVEL_BANNER_TIME = 1.5f;
constexpr int RATE_REQUEST_LEVEL = 2;
constexpr int SNOWMAN_LEVEL = 12; // its hazards go on during the fight

/// True only the first time that it is asked on this installation.
bool takeOnce(std::string_view preference)
{
    if (prefs().getInt(preference) > 0)
        return false;
    prefs().setInt(preference, 1);
    return true;
}

} // namespace

GameController& GameController::instance()
{
    if (!_instance)
        throw std::logic_error("there is no game outside the play scene");
    return *_instance;
}

void GameController::resetStatics()
{
    _curMapIdx = 4;
    skipToBoss = false;
    _gameCount = 0;
}

void GameController::awake()
{
    _instance = this;
    common::TimerManager::instance().removeUnavailable();
    curLanTexture = GameLanguageTexture::of(GameLanguageTexture::suffixOf(userData().language()));
}

void GameController::start()
{
    guide->object().hide();
    init(true);
}

void GameController::onDestroy()
{
    setRunning(false);
    // The clock outlives this controller: a scene left during a pause would otherwise hand a scale
    // of 0 to the next one.
    gameTime().scale = 1;
    _instance = nullptr;
}

void GameController::onFocus(bool focused)
{
    if (!focused && !_heroDead && canPause())
        ui->onClickPause();
}

bool GameController::isInfinit() const
{
    return _curMapIdx == Config::infiniteMapIdx;
}

bool GameController::checkMovable(Cell pos) const
{
    return map->checkMovable(pos);
}

Cell GameController::getPrinceLocation() const
{
    return prince->curPos();
}

Cell GameController::getPrinceNextLocation() const
{
    return prince->next();
}

Vec2 GameController::getPrincePosition() const
{
    return prince->tf->worldPosition();
}

void GameController::init(bool isRestart)
{
    // These flags belong to one level. _hasCalledBoss and _bossPaid must fall back to false here,
    // or the next level's boss would neither come nor pay.
    _heroDead = _hasCalledBoss = _hasBoss = _bossPaid = false;
    // A move to the next level passes false, so the score and the picked-up coins carry over; the
    // count of stars below starts again in both cases.
    if (isRestart) {
        ++_gameCount;
        _starAmount = _coinCount = 0;
    }
    _starCount = 0;

    map->init(_curMapIdx);
    const MapData& level = *map->curMapData;
    prince->init(level.startPoint, global().roleSetting->curRoleData(), isRestart);
    bullet->init(level);
    star->init(level);
    mapItem->init(level);
    bonus->init();
    boss->init();
    // The exchange uses the request up, so the level after this one starts from its first star.
    // The credit needs the map data that map->init() has set, and must come before ui->init(),
    // which is given the score.
    if (std::exchange(skipToBoss, false))
        creditSkippedLevels();

    ui->init(_curMapIdx, getDoc(level.mapName), level.bossStar, prince->life(), _starAmount);
    ui->setCoin(_coinIncludingBoss, false);
    delayCall(LEVEL_BANNER_TIME, [this] { openLevel(); });
    preloadAssets();
}

void GameController::creditSkippedLevels()
{
    // One star short of the boss: with a bossStar of 10 the count starts at 9, and the next star
    // makes it 10 and calls the boss. The 9 stars are added to the score as well.
    _starCount = map->curMapData->bossStar - 1;
    _starAmount += _starCount;
    // A holiday level stands alone; no story level leads up to it.
    for (std::size_t i = 0; _curMapIdx <= map->maxMapIdx && i < std::size_t(_curMapIdx); ++i)
        _starAmount += map->mapList[i].bossHP + map->mapList[i].bossStar;
}

/// The banner hides the wait, so that nothing has to be loaded in the middle of play.
void GameController::preloadAssets() const
{
    assets().releaseUnused();
    for (const std::string_view art : {"play", "ui", "titles", prince->roleData->roleSprDataPath.c_str()})
        assets().preload(art);
    for (const char* sounds : {"hero", "board", "pickups", "boss"})
        assets().preloadSounds(sounds);
    for (const char* shader : {"white", "glitch", "heat-wave", "dissolve", "pixel-dissolve"})
        assets().preloadShader(shader);
    if (const auto& bossTf = map->curMapData->bossTf) {
        assets().preload(fmt::format("bosses/{}", bossTf->kind.name));
        assets().preloadSounds(bossTf->kind.name);
        assets().preloadSound(bossTf->setting.dramaAudio);
        assets().preloadSound(bossTf->setting.fightAudio);
    }
}

void GameController::openLevel()
{
    star->generate();
    prince->show();
    // The level is compared first, so that other levels don't use up the one request.
    if (_curMapIdx == RATE_REQUEST_LEVEL && takeOnce(UserDataController::CACHE_REQUEST_EVALUATE))
        IAP::requestEvaluate();
}

void GameController::checkGuide()
{
    if (!takeOnce(UserDataController::CACHE_GUIDE_FIRST))
        return;
    GuideData step;
    if (userData().operation() != 0) {
        step.target = ui->keyBoard->findChild("right");
        step.content = getDoc("text50");
        // The hop that the keys make happens on the board: the words and the hand stay off it.
        constexpr float OUTLINE = 10;
        // The last index of a column and of a row: a board of 5 by 5 gives the cell (4, 4), so the
        // area kept clear spans the whole grid.
        const Cell last{int(map->sortedMapData.size()) - 1, int(map->sortedMapData[0].size()) - 1};
        step.keepClear = {boardArea({0, 0}, last, OUTLINE)};
    } else {
        step.target3D = prince->tf;
        step.size = {40, 40};
        step.content = getDoc("text49");
        step.guideAni = "2";
        if (const std::optional<Cell> star = this->star->eatableCell())
            step.keepClear = {boardArea(*star, *star)}; // the hole shows the hero; the star is where it goes
    }
    step.callBack = [this] { prince->guideMove(); };
    guide->init(setting()._uiScreenWidth, setting()._uiScreenHeight);
    guide->show(step);
}

Rect GameController::boardArea(Cell from, Cell to, float rim) const
{
    // Cells are placed by their centres, so half a cell is added on both sides. `from` must be the
    // corner with the lower coordinates; the same cell twice gives a square of gridSize + 2 * rim,
    // before the board's transform.
    const Vec2 half{Setting::gridSize / 2 + rim};
    return boundsOf({cellPosition(from) - half, cellPosition(to) + half}, map->Root->worldTransform());
}

void GameController::startGame()
{
    guide->object().hide(); // an arrow key answers the hint too
    setRunning(true);
    mapItem->onGameStart();
    Statistics::levelStart(levelEventName());
}

std::string GameController::levelEventName()
{
    return fmt::format("level{}", _curMapIdx);
}

bool GameController::isRunning() const
{
    // No separate flag is kept, so this can't disagree with the timer's list.
    return common::TimerManager::instance().listeners.contains(this);
}

void GameController::setRunning(bool running)
{
    if (running)
        common::TimerManager::instance().addEventListeners(this);
    else
        common::TimerManager::instance().removeEventListeners(this);
}

void GameController::onUpdate()
{
    // Counts time while the game runs, as a pause or a death takes the controller off the timer.
    _timeCounting += deltaTime();
    prince->onUpdate();
    bullet->onUpdate();
    mapItem->onUpdate();
    bonus->onUpdate();
    map->onUpdate();
    star->onUpdate();
    listeners.run();
}

RoutineHandle GameController::delayCall(float delay, Action callback)
{
    return startRoutine(delayCallHandler(delay, std::move(callback)));
}

RoutineHandle GameController::delayCall(float delay, std::function<void(int)> callback, int val)
{
    return startRoutine(delayCallHandler(delay, std::move(callback), val));
}

Routine GameController::delayCallHandler(float delay, std::function<void(int)> callback, int val)
{
    // The lambda owns both the callback and its value, so they last through the wait.
    return delayCallHandler(delay, [call = std::move(callback), val] { call(val); });
}

// The callback is taken by value because the coroutine's frame must hold it after the caller has
// returned.
Routine GameController::delayCallHandler(float delay, Action callback)
{
    co_await seconds(delay);
    callback();
}

void GameController::checkEat(Cell pos)
{
    if (star->checkEat(pos))
        eatStar();
    bonus->checkEat(pos);
    // A star from the boss raises the score but not _starCount, so it has no part in the level's
    // progress or in the endless thresholds.
    if (boss->checkEat(pos)) {
        ++_starAmount;
        bonus->onEatStar();
        ui->playStarEffect(_starAmount, -1);
    }
}

void GameController::eatStar()
{
    ++_starCount;
    // With a first threshold of 10, star 10 still scores 1 and star 11 scores 2. front() needs a
    // list with an entry, which readLevelList() checks.
    const bool hasShrunk = isInfinit() && _starCount > map->endlessReduceStar.front();
    _starAmount += hasShrunk ? 2 : 1;

    bonus->onEatStar();
    bullet->onEat(_starCount);
    star->onEat(_starAmount, _starCount);
    mapItem->onEat(_starCount);
    // Stars eaten beyond the threshold come here again; callBoss() ignores the repeats.
    if (_starCount >= map->curMapData->bossStar)
        callBoss();
    map->onEatStar(_starCount);
}

void GameController::callBoss()
{
    const MapData& level = *map->curMapData;
    // The test for a boss comes first, so a level without one leaves the flag alone and goes on as
    // before.
    if (!level.bossTf || std::exchange(_hasCalledBoss, true))
        return;
    star->onBossShowStart();
    boss->startBoss(*level.bossTf, level.bossShow);
    bullet->pause();
    if (_curMapIdx != SNOWMAN_LEVEL)
        mapItem->pause();
    bonus->onBossShow();
}

void GameController::onEatCoin(int num, bool isBossCoin)
{
    _coinIncludingBoss += num;
    // Boss coins go into the HUD's total but not into _coinCount, the sum that settleCoins() pays.
    // The boss's reward is paid by onCollectCoin().
    if (!isBossCoin)
        _coinCount += num;
    ui->setCoin(_coinIncludingBoss, false);
}

void GameController::pause()
{
    // A second call must stop here: it would find the game stopped and overwrite _ranBeforePause
    // with false, and resume() would then leave the game standing.
    if (std::exchange(_paused, true))
        return;
    _ranBeforePause = isRunning();
    setRunning(false);
    gameTime().scale = 0;
    logDebug("pause");
}

void GameController::resume()
{
    if (!std::exchange(_paused, false))
        return;
    // A pause before the hero's first move resumes to a game that still waits for that move.
    setRunning(_ranBeforePause);
    gameTime().scale = 1;
    logDebug("resume");
}

void GameController::onOperationChange()
{
    ui->keyBoard->setActive(userData().operation() == 1);
    prince->onOperationChanged();
}

void GameController::cancleRestrict()
{
    // The list of open cells is widened before the hazards and the bullets are told that the limit
    // is gone.
    map->setSortedMaplist(false);
    mapItem->cancelRestrict();
    bullet->cancleRestrict();
}

void GameController::shakeCamera(float duration, float strength, int v, float r)
{
    tween::shake(*mainCam, duration, strength, v, r);
}
