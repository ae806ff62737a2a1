/*
 * Throws bones down neighbouring columns, then takes the saucer along the same columns again to
 * meet them on their way up. generateBone keeps the timetable, while getBone sends a bone off on a
 * sequence of its own that ends in putAway. A bone counts as free when its object is inactive, so
 * hiding it is what makes it ready for another throw.
 */
#include "bosses/dog/Dog.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

constexpr float APPROACH_TIME = 0.5f;
constexpr float SIDESTEP_TIME = 0.1f;
constexpr float HOP_TIME = 0.5f;
constexpr float HOP_HEIGHT = 10;
constexpr float CATCH_TIME = 0.2f;

constexpr Vec2 HATCH{0, -50};
constexpr float TURNING_Y = -100;
constexpr float TURNING_TIME = 0.3f;
constexpr float BONE_REACH = 15;

} // namespace

bool Dog::hasBonesFor(const BossAttackData& attack)
{
    // The first bone leaves a sidestep earlier than the rest, so the later ones are the tighter fit.
    const float slack = attack.countI == BONE_COUNT + 1 ? 2 * SIDESTEP_TIME : 0;
    // A bone is out for two flights and the turn, and must be back when the third throw after it
    // comes. With a gap of 0.8 s that throw comes 2.4 s later, or 2.6 s after the first bone. A
    // flight of 1.1 s takes 2.5 s in all, so it suits four bones but not five.
    return attack.countI <= BONE_COUNT || 2 * attack.timeF + TURNING_TIME <= BONE_COUNT * attack.gapTimeF + slack;
}

void Dog::buildBones()
{
    for (BoneData& bone : boneList) {
        // The bones hang from root and not from the saucer, so they keep their column while it
        // sidesteps.
        bone.spr = &addAnimation(*root, "bosses/dog/bone", {0, 0}, DogOrder::WEAPON, SortingLayer::Effect);
        bone.spr->frameRate = 16;
        bone.tf = &bone.spr->object();
        bone.tf->hide();
        bone.showEffect = &addParticles(*root, {.sprites = frames("bosses/dog/bone-spark"),
                                                .burst = 8,
                                                .lifetime = {0.25f, 0.35f},
                                                .speed = {60, 80},
                                                .endSize = 0.2f,
                                                .sortingOrder = DogOrder::EXPLOSION});
    }
}

/// He drops a bone down the hero's column and down each of the next, then makes the same round to catch them.
Routine Dog::generateBone()
{
    // A copy, so that the timetable holds across the waits even if _curAttackData changes.
    const BossAttackData attack = *_curAttackData;
    const int first = hero().curPos().x;
    // Columns wrap at the right edge: with 9 columns and the hero in column 7, the bones take 7,
    // 8, 0 and so on.
    const auto column = [first, columns = maxX + 1](int bone) { return (first + bone) % columns; };
    const auto above = [this, column](int bone) { return Vec2{cellPosition({column(bone), 0}).x, bottomY}; };

    _boneMarks->markColumn(first);
    for (int bone = 0; bone < attack.countI; ++bone) {
        // On arrival the mark moves on to the next column, so the hero is warned of a bone from
        // the moment the one before it is thrown.
        flyTo(above(bone), bone == 0 ? APPROACH_TIME : SIDESTEP_TIME)
            .onComplete([this, next = column(bone + 1), isLast = bone == attack.countI - 1] {
                ani->play(CharcterAction::Attack1);
                getBone();
                _boneMarks->clear();
                if (!isLast)
                    _boneMarks->markColumn(next);
            });
        if (bone == 0)
            co_await seconds(APPROACH_TIME + SIDESTEP_TIME);
        co_await seconds(bone < attack.countI - 1 ? attack.gapTimeF : HOP_TIME);
    }

    ani->play(CharcterAction::Idle);
    _tweener = ownStep(tween::sequence(*tf)
                           .append(tween::moveLocalX(*tf, above(0).x, HOP_TIME))
                           .join(tween::moveLocalY(*tf, bottomY + HOP_HEIGHT, HOP_TIME / 2).loops(2, Loop::Yoyo)));
    // This is the time since the first bone left. Three bones with a gap of 0.8 s give 0.1 + 1.6 +
    // 0.5 = 2.2 s, so with a flight of 1.5 s he waits 0.8 s more. He then takes up the catching
    // pose TURNING_TIME before the first bone is back.
    const float throwingTime = SIDESTEP_TIME + float(attack.countI - 1) * attack.gapTimeF + HOP_TIME;
    if (2 * attack.timeF > throwingTime)
        co_await seconds(2 * attack.timeF - throwingTime);

    ani->play(CharcterAction::Attack1);
    for (int bone = 1; bone < attack.countI; ++bone) {
        co_await seconds(attack.gapTimeF + SIDESTEP_TIME);
        flyTo(above(bone), SIDESTEP_TIME);
    }
    co_await seconds(CATCH_TIME);
    onRoundEnd();
}

void Dog::getBone()
{
    const auto free = std::ranges::find_if(boneList, [](const BoneData& each) { return !each.tf->isActive(); });
    if (free == boneList.end())
        return;
    BoneData& bone = *free;
    const Vec2 start = tf->position + HATCH;
    const float flightTime = _curAttackData->timeF;

    bone.tf->position = bone.showEffect->object().position = start;
    bone.tf->show();
    bone.spr->play(ENDLESS);
    bone.showEffect->play();
    audio().play("dog/bone");
    // Only the height is moved, so a bone returns in the column where it fell. The callbacks may
    // keep a reference to it because boneList is a fixed array in the Dog.
    bone.seq = tween::sequence(*bone.tf)
                   .append(tween::moveLocalY(*bone.tf, TURNING_Y, flightTime).ease(Ease::Linear))
                   .appendInterval(TURNING_TIME)
                   .append(tween::moveLocalY(*bone.tf, start.y, flightTime).ease(Ease::Linear))
                   .onUpdate([&bone] { hero().checkHitDis(bone.tf->worldPosition(), BONE_REACH); })
                   .onComplete([&bone] { putAway(bone); });
}

void Dog::putAway(BoneData& bone)
{
    // The sequence has to end along with the picture, or a hidden bone would go on testing for
    // hits.
    bone.seq.kill();
    bone.spr->stop();
    bone.tf->hide();
}
