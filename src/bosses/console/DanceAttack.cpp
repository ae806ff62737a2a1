// Four arrows lie on the floor, and the hero must step on them in the order on the console's screen before the time
// runs out.

#include "board/MapGenerator.h"
#include "bosses/console/GameBoy.h"
#include "bosses/console/GameBoyAnimation.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

constexpr Color PINK = rgb(0xffb8c8);
constexpr Color YELLOW = rgb(0xffd23f);
constexpr Color GREEN = rgb(0x6fd08c);
constexpr float FLASH_TIME = 0.1f;
constexpr float SPARKLE_TIME = 0.8f;
constexpr int RIGHT_FRAME_RATE = 15;
constexpr int WRONG_FRAME_RATE = 10;

constexpr float BANNER_HEIGHT = Setting::gridSize; // it hangs from its pivot
constexpr float BANNER_HANG_TIME = 0.5f;
constexpr float BANNER_DROP_TIME = 0.5f;
constexpr float BANNER_LIE_TIME = 0.5f;
constexpr float BANNER_FADE_TIME = 0.2f;
constexpr float GLOAT_TIME = 1;

} // namespace

void GameBoy::showDance()
{
    logDebug("danceinit{}", _curAttackData->timeF);
    _timeCount = _curAttackData->timeF;
    showTimeLeft();
    screen->color = PINK;
    // The arrows have to be laid first, because resetTips() copies their looks in the order kept
    // in _floor.
    layArrows();
    setStepCount(0);
    resetTips();
    arrowRoot->show();
    listenForSteps();
    // The clock waits for the transformation's callback, so the hero loses no time to the
    // console's change.
    gameboyAni->transform(step([this] {
        updateHandler = [this] { danceUpdate(); };
        tipRoot->show();
    }));
}

void GameBoy::layArrows()
{
    // Two indexes are in use: i is an arrow and its cell in _stepLocations, and k is a place in
    // the order. _arrowIdxs leads from k to i. If it holds {2, 0, 3, 1}, the hero must step on
    // arrow 2 first, and tip 0 looks like arrow 2.
    _floor.lay();
    for (std::size_t i = 0; i < STEPS; ++i)
        arrows[i]->object().position = cellPosition(_floor._stepLocations[i]);
}

/// Every arrow is on the floor again, and every tip shows its own.
void GameBoy::resetTips()
{
    for (std::size_t k = 0; k < STEPS; ++k) {
        SpriteRenderer& arrow = *arrows[_floor._arrowIdxs[k]];
        SpriteAnimation& tip = *arrowTip[k];
        arrow.object().show();
        // A clip that is still playing would overwrite the sprite set next.
        tip.stop();
        tip.spr().sprite = sprite("bosses/console/tip-empty");
        tip.spr().color = arrow.color;
        tip.object().rotation = arrow.object().rotation;
    }
}

void GameBoy::setStepCount(int count)
{
    _stepCount = count;
    // After the last step there is no tip left to point at, and arrowTip[STEPS] would be out of
    // range.
    _tipCursor->setActive(count < STEPS);
    if (count < STEPS)
        _tipCursor->position = arrowTip[std::size_t(count)]->object().position;
}

std::vector<Cell> GameBoy::stepsLeft() const
{
    std::vector<Cell> cells;
    // With the arrows hidden the list is empty, as it is once every step is done.
    for (auto k = std::size_t(_stepCount); k < STEPS && arrowRoot->isActive(); ++k)
        cells.push_back(_floor.cellOf(k));
    return cells;
}

void GameBoy::listenForSteps()
{
    moveCompleteHandler = [this](Cell loc) { checkStep(loc); };
}

void GameBoy::checkStep(Cell loc)
{
    // A cell without an arrow gives STEPS. An arrow already taken is hidden, so walking over it
    // again is no mistake.
    const auto i = std::size_t(std::ranges::find(_floor._stepLocations, loc) - _floor._stepLocations.begin());
    if (i == STEPS || !arrows[i]->object().isActive())
        return;
    stepOnEffect->object().position = arrows[i]->object().position;
    if (i == _floor._arrowIdxs[std::size_t(_stepCount)])
        onRightStep(*arrows[i]);
    else
        onWrongStep();
}

void GameBoy::onWrongStep()
{
    audio().play("console/wrong");
    stepOnEffect->play("Wrong");
    // Steps don't count while the wrong tip plays, though the clock runs on.
    moveCompleteHandler = {};
    playTip(frames("bosses/console/tip-wrong"), WRONG_FRAME_RATE, [this] {
        resetTips();
        // The time may have run out during the clip. The miss is then under way, and steps must
        // stay ignored.
        if (!_missRoutine.isRunning())
            listenForSteps();
    });
    // This comes after playTip(), which picks its tip by _stepCount; the other way round, the
    // first tip would show the mistake.
    setStepCount(0);
    runStep(showWrong());
}

void GameBoy::onRightStep(SpriteRenderer& arrow)
{
    audio().play("console/right");
    stepOnEffect->play("Right");
    stepOnEffect->object().rotation = arrow.object().rotation;
    arrow.object().hide();
    const bool isLast = _stepCount == STEPS - 1;
    // The clock stops at once and not at the end of the clip, so the time can't run out after the
    // last right step.
    if (isLast) {
        logDebug("allright");
        updateHandler = {};
        moveCompleteHandler = {};
    }
    playTip(frames("bosses/console/tip-right"), RIGHT_FRAME_RATE, [this, isLast] {
        if (isLast)
            runStep(showAllRight());
    });
    setStepCount(_stepCount + 1);
}

/// On the tip of the step that is due.
void GameBoy::playTip(const Frames& list, int frameRate, Action onComplete)
{
    SpriteAnimation& tip = *arrowTip[std::size_t(_stepCount)];
    // The tip was tinted like its arrow; white lets the clip show its own colours.
    tip.spr().color = WHITE;
    tip.frameRate = frameRate;
    tip.play(list, 1, step(std::move(onComplete)));
}

void GameBoy::danceUpdate()
{
    _timeCount -= deltaTime();
    showTimeLeft();
    if (_timeCount > 0)
        return;
    // With the handler gone, the next frame can't start a second miss.
    updateHandler = {};
    moveCompleteHandler = {};
    logDebug("danceupdate on miss");
    _missRoutine = startRoutine(onMiss());
}

void GameBoy::showTimeLeft()
{
    // The last frame can take the time below 0, hence the clamp. With 2 of 8 seconds left the bar
    // is a quarter of its full width, and its centre moves left by three eighths of it, so the
    // left edge stays put and the bar drains from the right.
    const float width = std::max(_timeCount, 0.0f) / _curAttackData->timeF * BAR_SIZE.x;
    bar->size = Vec2{width, BAR_SIZE.y};
    bar->object().position = {(width - BAR_SIZE.x) / 2, 0};
}

Routine GameBoy::flashScreen(Color color)
{
    for (const Color shown : {color, PINK, color}) {
        screen->color = shown;
        co_await seconds(FLASH_TIME);
    }
    screen->color = PINK;
}

Routine GameBoy::showWrong()
{
    return flashScreen(YELLOW);
}

Routine GameBoy::showAllRight()
{
    audio().play("console/all-right");
    for (std::size_t k = 0; k < STEPS; ++k) {
        arrowTip[k]->spr().sprite = sprite("bosses/console/tip-empty");
        arrowSparcle[k]->play();
    }
    co_await seconds(SPARKLE_TIME);
    runStep(flashScreen(GREEN));
    // As long as flashScreen() takes for its three colours, which runs beside this routine.
    co_await seconds(3 * FLASH_TIME);
    hideDance();
    transformBackAndEndRound();
}

/// The banner drops on the hero's row, and hurts wherever the hero is by then.
Routine GameBoy::onMiss()
{
    Object& banner = MISS->object();
    audio().play("console/time-up");
    arrowRoot->hide();
    _missImpact->hide();
    // The fade at the end of an earlier miss left the banner transparent.
    MISS->spr().color = WHITE;
    MISS->spr().sprite = sprite("bosses/console/miss-white");
    banner.position = home() - Vec2{0, BANNER_HEIGHT};
    banner.show();
    // The row is chosen now, before the banner hangs and drops, so it doesn't follow the hero. The
    // pivot is at the top edge, so half a height above the cell's centre puts the middle of the
    // banner on it.
    const float landingY = cellPosition(hero().curPos()).y + BANNER_HEIGHT / 2;
    co_await seconds(BANNER_HANG_TIME);

    MISS->setCurFrameIdx(0);
    tween::moveLocalY(banner, landingY, BANNER_DROP_TIME).ease(Ease::InBack);
    co_await seconds(BANNER_DROP_TIME);

    _missImpact->show();
    MISS->play(1);
    audio().play("console/miss");
    hero().hurt(1, HurtType::GB_DANCE);
    board().shake(0.5f, 30, 150, 120);
    co_await seconds(BANNER_LIE_TIME);

    ColorUtil::doFade(MISS->spr(), 0.0f, BANNER_FADE_TIME);
    _missImpact->hide();
    // Half a height below the pivot is the middle of the banner.
    missSparcle->object().position = banner.position - Vec2{0, BANNER_HEIGHT / 2};
    missSparcle->play();
    co_await seconds(GLOAT_TIME);

    hideDance();
    transformBackAndEndRound();
}

void GameBoy::hideDance()
{
    arrowRoot->hide();
    tipRoot->hide();
    MISS->object().hide();
    stepOnEffect->play("Idle");
}

void GameBoy::stopDance()
{
    _missRoutine.stop();
    // The drop is a tween of its own, which would carry on after the routine has stopped.
    tween::killAll(MISS->object());
    hideDance();
}
