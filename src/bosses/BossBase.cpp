/*
 * Runs a boss's hit points, phases and rounds. startRound() opens a round and hands it to
 * playRound(); onRoundEnd() closes it, picks the next attack and, by default, starts again. hurt()
 * may move on to a new phase, whose first attack waits in isNewStatus until the next pick. The
 * step generation ties this together: dropSteps() raises it, and callbacks wrapped under an older
 * one do nothing. setUp() has to run before beginFight().
 */
#include "bosses/BossBase.h"

#include "board/MapGenerator.h"
#include "framework/ColorUtil.h"
#include "hero/CharacterAnimation.h"
#include "screens/play/MainUI.h"

namespace {

constexpr float LOW_HEIGHT = 80; // above the top row
constexpr float HOVER_HEIGHT = 30;
constexpr float FADE_TIME = 0.2f;
constexpr int LAST_PHASE = -999;

} // namespace

void BossBase::setUp(Object& stage, const BossSetting& setUpData)
{
    root = &stage;
    // A copy of its own, since the fight changes the loop counts and the phase table.
    _bossData = setUpData;
    init();
}

Vec2 BossBase::restingPlace()
{
    const Vec2 corner = cellPosition(board().curMapData->max);
    return {corner.x / 2, corner.y + LOW_HEIGHT + HOVER_HEIGHT};
}

void BossBase::init()
{
    tf = &object();
    _hp = _bossData.hp;
    isNewStatus = -1;
    attackIdx = 0;
    enterPhase(0, 0);

    const Cell max = board().curMapData->max;
    maxX = max.x;
    maxY = max.y;
    bottomY = cellPosition(max).y + LOW_HEIGHT;
    topY = bottomY + HOVER_HEIGHT;
    tf->scale = _bossData.localScale;
    tf->position = home();
}

// With 5 attacks and the single pair {6, 2}, phase 0 plays attacks 0 and 1 until 6 hit points are
// left. Phase 1 then gets {-999, 5}, a limit that the hit points never reach, and plays attacks 2
// to 4.
void BossBase::enterPhase(int index, int firstAttack)
{
    const auto& table = _bossData.hpAndActionIdx;
    statusIdx = index;
    attackStartIdx = firstAttack;
    nextHPAndIdx =
        index < std::ssize(table) ? table[std::size_t(index)] : Vec2i{LAST_PHASE, _bossData._dataList.size()};
    for (int i = attackStartIdx; i < nextHPAndIdx.y; ++i)
        attackAt(i).loopCount = 1;
}

void BossBase::beginFight()
{
    _isFighting = true;
    showBoss();
}

void BossBase::heroDied()
{
    if (!_isFighting)
        return;
    dropSteps();
    _isRoundOpen = _isRoundOpen && roundOutlivesHero();
    onHeroDead();
}

void BossBase::heroRevived()
{
    if (!_isFighting)
        return;
    // The round that the death cut short is played again, also one that went on through the death and has not yet
    // ended. A phase that began meanwhile waits for its end, as it would have without the death.
    _isRoundOpen = false;
    onContinue();
}

void BossBase::takePendingPhase()
{
    if (isNewStatus != -1)
        pickNextAttack();
}

bool BossBase::canAttack() const
{
    return _isFighting && !game().heroDead();
}

void BossBase::startRound()
{
    if (!canAttack() || _isRoundOpen)
        return;
    // This also opens the round: canAttack() has just held, so _isRoundOpen becomes true. It must
    // happen before playRound(), which may end the round at once.
    interruptRound();
    ++_roundCount;
    _curAttackData = &attackAt(attackIdx);
    playRound();
}

void BossBase::onRoundEnd()
{
    if (!_isFighting || !_isRoundOpen)
        return;
    dropSteps();
    // Closed and moved on before afterRound(), because startRound() refuses while a round is open
    // and reads attackIdx.
    _isRoundOpen = false;
    pickNextAttack();
    afterRound();
}

void BossBase::interruptRound()
{
    dropSteps();
    _isRoundOpen = canAttack();
}

void BossBase::pickNextAttack()
{
    // A waiting phase goes first and is used up here; enterPhase() has already set its end index.
    attackIdx = isNewStatus != -1 ? std::exchange(isNewStatus, -1) : attackIdx + 1;
    if (attackIdx < nextHPAndIdx.y)
        return;
    attackIdx = attackStartIdx;
    BossAttackData& opener = attackAt(attackIdx);
    // loopCount starts at 1, so an opener that doesn't loop is passed over at the first wrap:
    // attacks 0 to 2 play as 0, 1, 2, 1, 2.
    if (++opener.loopCount >= 2 && !opener.isLoop)
        ++attackIdx;
}

bool BossBase::hurt()
{
    if (_hp <= 0)
        return true;
    game().ui->onBossHurt(-1, --_hp);
    if (_hp == 0) {
        _isFighting = _isRoundOpen = false;
        dropSteps();
        dead();
        return true;
    }
    hurtAni();
    if (_hp <= nextHPAndIdx.x) {
        isNewStatus = nextHPAndIdx.y;
        enterPhase(statusIdx + 1, isNewStatus);
        if (statusIdx == std::ssize(_bossData.hpAndActionIdx))
            _bossData.hpAndActionIdx.push_back(nextHPAndIdx);
        statusTransfer();
    }
    return false;
}

void BossBase::hurtAni()
{
    if (ani)
        flash({&ani->spr()});
}

void BossBase::flash(const std::vector<SpriteRenderer*>& parts)
{
    _colorTweener.kill();
    const Sequence blinks = tween::sequence(object());
    for (SpriteRenderer* part : parts)
        blinks.join(blink(*part, 1, FADE_TIME, 4));
    _colorTweener = blinks;
}

void BossBase::dead()
{
    game().onBossDead();
    _colorTweener.kill();
    if (ani)
        _colorTweener = ColorUtil::doFade(ani->spr(), 0.0f, FADE_TIME);
    game().bossDeadEnd();
}

Action BossBase::step(Action action)
{
    return [this, generation = _stepGeneration, run = std::move(action)] {
        if (generation == _stepGeneration)
            run();
    };
}

RoutineHandle BossBase::runStep(Routine routine)
{
    // The routine may end its own round before startRoutine() returns. dropSteps() can't stop it
    // then, as its handle is not in the list yet, so a changed generation tells that it must be
    // stopped here.
    const unsigned generation = _stepGeneration;
    const RoutineHandle running = startRoutine(std::move(routine));
    if (generation != _stepGeneration) // it got that far before its first wait
        running.stop();
    std::erase_if(_stepRoutines, [](const RoutineHandle& each) { return !each.isRunning(); });
    return _stepRoutines.emplace_back(running);
}

RoutineHandle BossBase::stepAfter(float delay, Action action)
{
    return runStep(game().delayCallHandler(delay, std::move(action)));
}

Tween BossBase::ownStep(Tween tween)
{
    std::erase_if(_stepTweens, [](const Tween& each) { return !each.isPlaying(); });
    return _stepTweens.emplace_back(std::move(tween));
}

bool BossBase::restBefore(Action attack)
{
    // Without a rest the attack has already run when this returns, and may even have ended the
    // round.
    if (_curAttackData->restTime <= 0) {
        attack();
        return false;
    }
    stepAfter(_curAttackData->restTime, std::move(attack));
    return true;
}

Tween BossBase::flyTo(Vec2 place, float time)
{
    _tweener.kill();
    return _tweener = ownStep(tween::moveLocal(*tf, place, time));
}

void BossBase::dropSteps()
{
    ++_stepGeneration;
    for (const RoutineHandle& routine : _stepRoutines)
        routine.stop();
    for (const Tween& tween : _stepTweens)
        tween.kill();
}
