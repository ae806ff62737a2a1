/*
 * Ends levels and games. A boss's death stops the game, and bossDeadEnd() pays the reward and
 * leads through onPass() to the next level or the ending. The hero's death leads through
 * showDeadUI() to an offer to continue, a video or onGameOver(), which settles score and coins.
 * Delays lie between these steps, so the entry points test flags such as _over, _heroDead and
 * _bossPaid to ignore calls that come twice or too late.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/PassObj.h"
#include "board/hazards/MapItemController.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/Drama.h"
#include "engine/core/App.h"
#include "framework/AppLoaderModule.h"
#include "hero/BonusController.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/RoleSetting.h"
#include "hero/StarGenerator.h"
#include "screens/play/Continue.h"
#include "screens/play/GameOverView.h"
#include "screens/play/MainUI.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"
#include "services/Statistics.h"
#include "services/UserDataController.h"

namespace {

constexpr const char* SCREENSHOT = "NewRecord.png";
constexpr float PASS_DELAY = 0.5f;
constexpr float NEXT_LEVEL_DELAY = 0.5f;
constexpr float PANEL_DELAY = 1.5f;

} // namespace

void GameController::onBossDead()
{
    app().captureScreenshot(SCREENSHOT);
    setRunning(false);
    boss->onBossDead();
    prince->onBossDead();
}

void GameController::bossDeadEnd()
{
    // A repeat would pay the coins and pass the level twice. init() clears the flag for the next
    // boss.
    if (std::exchange(_bossPaid, true))
        return;
    delayCall(PASS_DELAY, [this] { onPass(); });
    onCollectCoin();
}

void GameController::onCollectCoin()
{
    // A boss with 20 hp and a oneStarCoin of 5 pays 100 at once, apart from the coins settled at
    // the end of the game.
    userData().onGetCoin(map->curMapData->bossTf->setting.hp * setting().oneStarCoin);
    boss->onCollectCoin();
}

void GameController::onPass()
{
    Statistics::levelFinish(levelEventName());
    userData().onPass(_curMapIdx);
    prince->disappear();
    // With a maxMapIdx of 9, levels 0 to 8 lead on and 9 shows the ending. An index above it, as
    // the endless level has, does neither.
    if (_curMapIdx < map->maxMapIdx) {
        audio().play("board/level-clear");
        ui->onPass();
        delayCall(NEXT_LEVEL_DELAY, [this] { showNextLevel(); });
    } else if (_curMapIdx == map->maxMapIdx) {
        showEnding();
    }
}

void GameController::showEnding()
{
    // From here on dead(), onContinue() and onGameOver() return at once, so a late call can't open
    // a panel over the ending.
    _over = true;
    userData().onScore(_starAmount);
    map->object().hide();
    ui->onAllPass();

    const Template* ending = resources().load<Template>("MapResource/pass");
    if (!ending)
        throw AssetError("missing resource \"MapResource/pass\"");
    const PassObj& pass = *(*ending)(scene()).get<PassObj>();
    pass.spr->sprite = prince->roleData->roleSprData.icon;
    pass.endDrama->callBack = [this] { ui->allPassUI->show(); };
    audio().playBg(pass.bgMusic, 0.5f, true);
}

void GameController::showNextLevel()
{
    _curMapIdx = _curMapIdx < map->maxMapIdx ? _curMapIdx + 1 : 0;
    _timeCounting = 0;
    _starCount = 0;
    // The parts are reused, so they are emptied before init() fills them for the new index.
    prince->clear();
    bonus->clear();
    bullet->clear();
    star->clear();
    map->clear();
    mapItem->clear();
    init(false);
}

Routine GameController::showPassUI()
{
    co_await seconds(PANEL_DELAY);
    ui->onPass();
}

void GameController::dead()
{
    // _over is tested first, so a finished game doesn't mark the hero as dead.
    if (_over || std::exchange(_heroDead, true))
        return;
    app().captureScreenshot(SCREENSHOT);
    boss->onDead();
    setRunning(false);
    startRoutine(showDeadUI());
}

Routine GameController::showDeadUI()
{
    co_await seconds(PANEL_DELAY);
    // The game may have ended during the wait.
    if (_over)
        co_return;
    // The first death offers to continue. A later one ends the game, after the video if the last
    // revive was taken for one.
    if (_recoverTime <= 0) {
        ui->continueView->show(setting().recoverCost, map->amount, _starAmount);
    } else if (std::exchange(_shouldAd, false)) {
        const Action end = [this] { adEnd(); };
        // One action serves as the last three callbacks; should more than one fire, onGameOver()
        // acts on the first.
        AdManagerTolvar::instance().playAD([] { audio().onPlayAd(); }, [] { audio().onPlayAdComplete(); }, end, end,
                                           end);
    } else {
        onGameOver(false);
    }
}

void GameController::onContinue(bool ad)
{
    if (_over || !std::exchange(_heroDead, false))
        return;
    _shouldAd = ad;
    ++_recoverTime;
    prince->recover();
    setRunning(true);
    boss->onContinue();
    bonus->recover();
}

void GameController::onGameOver(bool ispass)
{
    if (std::exchange(_over, true))
        return;
    setRunning(false);
    if (ispass)
        Statistics::levelFinish(levelEventName());
    else
        Statistics::levelFail(levelEventName());

    int best = 0;
    bool isNewRecord = false;
    if (isInfinit()) {
        // The old best is read before the new score is handed in, as the panel shows both.
        best = userData().infiniteBest();
        isNewRecord = userData().onInfiniteScore(_starAmount);
    } else if (_curMapIdx < Config::infiniteMapIdx) {
        best = userData().best();
        isNewRecord = userData().onScore(_starAmount);
    }
    // Must precede the panel, which shows the settled _coinCount.
    settleCoins();
    ui->gameOverView->show(_starAmount, best, _coinCount, isNewRecord, ispass);
}

void GameController::settleCoins()
{
    // 30 stars at 2 coins and 40 picked up make 100; a greedyPercent of 25 makes that 125.
    // Fractions are cut off. The result replaces _coinCount, so a second call would add the stars
    // and the bonus again.
    _coinCount += _starAmount * (isInfinit() ? setting().valPerStarInEndless : setting().valPerStar);
    _coinCount = int(float(_coinCount) * (1 + float(prince->roleData->greedyPercent) * 0.01f));
    userData().onGetCoin(_coinCount);
}

void GameController::restart()
{
    logDebug("gameCount{}", _gameCount);
    AppLoaderModule::instance().loadScene(_curMapIdx >= Config::infiniteMapIdx ? "main" : "secondScene", nullptr);
}
