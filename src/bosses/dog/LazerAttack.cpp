/*
 * Sweeps a beam over part of the board. showLazer picks the columns and starts sweep, which flies
 * the saucer to the start, warns, burns while the saucer's tween runs, and then calls onSwept for
 * the next sweep or the end of the round. Since _tweener times the burning, nothing else may take
 * it over during a sweep. stopLazer breaks off at any stage and also sets the resting state at the
 * beginning.
 */
#include "bosses/dog/Dog.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr Vec2 WARNING_PLACE{0, -45};
constexpr Vec2 BURNING_PLACE{0, -32};
constexpr Vec2 RING_PLACE{0, -42};
constexpr float BEAM_REACH = 20;
constexpr int FRAME_RATE = 16;

/// Marks the columns that the beam passes between these two places.
void markBurningColumns(CellMarks& marks, float fromX, float toX, int lastColumn)
{
    for (int column = 0; column <= lastColumn; ++column) {
        const float x = cellPosition({column, 0}).x;
        // Uses the same reach as the hit test, in either direction of travel: a path from 100 to
        // 40 marks the columns whose middle lies between 20 and 120.
        if (x > std::min(fromX, toX) - BEAM_REACH && x < std::max(fromX, toX) + BEAM_REACH)
            marks.markColumn(column);
    }
}

} // namespace

void Dog::buildLazer()
{
    headSprAni = &addAnimation(*tf, "bosses/dog/laser-warning", WARNING_PLACE, DogOrder::MUZZLE, SortingLayer::Effect);
    lazer = &headSprAni->object();
    // The beam is a child of the head, so showing, hiding or moving lazer does the same to both.
    _beam = &addAnimation(*lazer, "bosses/dog/laser-warning", {0, 0}, DogOrder::BEAM, SortingLayer::Effect);
    effect = &addAnimation(*tf, "bosses/dog/laser-ring", RING_PLACE, DogOrder::WEAPON, SortingLayer::Effect);
    headSprAni->frameRate = _beam->frameRate = effect->frameRate = FRAME_RATE;
    // Needs _columnMarks, so init must create those before it calls buildLazer.
    stopLazer();
}

void Dog::showLazer()
{
    // A shift of at least one column and less than a full round starts in a new column: with maxX
    // 8, a last start of 7 and a shift of 3, the next is (7 + 3) % 9 = 1.
    const int start = randomLazerIdx = (randomLazerIdx + rng().range(1, maxX + 1)) % (maxX + 1);
    const int span = rng().coinToss() ? -_curAttackData->gapI : _curAttackData->gapI;
    // A sweep that would leave the board turns the other way: from column 7 with a span of 4 and
    // maxX 8, it ends in 3 instead of 11.
    const bool fits = start + span >= 0 && start + span <= maxX;

    // The sweep outlives the hero's death; only what follows it is a step.
    _sweep = startRoutine(sweep(start, fits ? start + span : start - span, step([this] {
                                    if (++attackCount < _curAttackData->countI)
                                        showLazer();
                                    else
                                        onRoundEnd();
                                })));
}

Routine Dog::sweep(int start, int end, Action onSwept)
{
    const float startX = cellPosition({start, 0}).x, endX = cellPosition({end, 0}).x;
    const float approach = setting().LazerGap, warning = setting().LazerTipTime;
    const float time = warning + setting().LazerMovingTime;

    audio().play("dog/laser-warning");
    _tweener.kill();
    // The saucer hops up and down on its way to the start. The last move covers warning and
    // burning together, so it is already under way when the beam lights.
    _tweener = tween::sequence(*tf)
                   .append(tween::moveLocalX(*tf, startX, approach))
                   .insert(0, tween::moveLocalY(*tf, topY, approach / 2))
                   .insert(approach / 2, tween::moveLocalY(*tf, bottomY, approach / 2))
                   .append(tween::moveLocalX(*tf, endX, time));
    co_await seconds(approach);

    ani->play(CharcterAction::Attack1);
    lazer->position = WARNING_PLACE;
    lazer->show();
    _beam->play(frames("bosses/dog/laser-warning"), ENDLESS);
    headSprAni->play(_beam->_spriteList, ENDLESS);
    // Marks only what will burn, from where the saucer will be at ignition. With a warning of 1 s
    // in a move of 4 s, the ease gives 2 * 0.25 * 0.25 = 0.125, so an eighth of the way is left
    // out. The ease here must be the one that the move runs with.
    markBurningColumns(*_columnMarks, blend(startX, endX, eased(Ease::InOutQuad, warning / time)), endX, maxX);
    co_await seconds(warning);

    igniteLazer();
    while (_tweener.isPlaying()) {
        hero().checkHitDisx(lazer->worldPosition().x, BEAM_REACH);
        co_await seconds(TICK);
    }

    _columnMarks->clear();
    _beam->play(frames("bosses/dog/laser-end"), 1);
    headSprAni->play(frames("bosses/dog/laser-head-end"), 1);
    while (headSprAni->isPlaying())
        co_await nextFrame();
    lazer->hide();
    ani->play(CharcterAction::Idle);
    onSwept();
}

void Dog::igniteLazer()
{
    lazer->position = BURNING_PLACE;
    _beam->play(frames("bosses/dog/laser"), ENDLESS);
    headSprAni->play(frames("bosses/dog/laser-head"), ENDLESS);
    effect->object().show();
    effect->play(1, false, &Object::hide);
    audio().play("dog/laser");
}

/// The saucer stops where it is.
void Dog::stopLazer()
{
    // The routine must stop before the tween is killed, since it takes the end of the tween for
    // the end of the sweep and would go on to onSwept.
    _sweep.stop();
    _tweener.kill();
    _columnMarks->clear();
    for (SpriteAnimation* part : {headSprAni, _beam, effect})
        part->stop();
    lazer->hide();
    effect->object().hide();
}
