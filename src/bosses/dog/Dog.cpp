/*
 * Leads the boss through his rounds and through what breaks into them. choose shows the weapon and
 * chooseEnd starts the matching attack, which reports its end through onRoundEnd; returnHome then
 * laughs while the saucer flies back, and starts the next round. Losing a phase, the hero's death,
 * a continue and the boss's own death each have a handler that first decides which weapons have to
 * go.
 */
#include "bosses/dog/Dog.h"

#include "bosses/BossController.h"
#include "effects/FraExplode.h"
#include "framework/ColorUtil.h"
#include "services/AudioController.h"

namespace {

constexpr float HOMING_TIME = 0.5f;

constexpr int DEATH_FRAME_RATE = 12;
constexpr float FIRST_EXPLOSION = 0.5f;
constexpr float EXPLOSION_GAP = 0.2f;
constexpr int EXPLOSION_VOLLEYS = 3;
constexpr float FADE_DELAY = 2;
constexpr float FADE_TIME = 0.2f;

/// The weapon's place in the figure's `attack` and `jumpEnd` lists.
int weaponOf(AttackType type)
{
    // The pick and cheer pictures must therefore come in the order bomb, laser, bone, with at
    // least three in each list.
    return type == AttackType::Lazer ? 1 : type == AttackType::Boomerang ? 2 : 0;
}

/// The saucer comes apart as its pilot fades.
void scatterWreck(Object& dog)
{
    constexpr int PIECES = 12;
    const Frames scraps = frames("bosses/dog/scrap");
    Object& wreck = dog.addChild("wreck", {0, -20});
    for (int i = 0; i < PIECES; ++i) {
        // Twelve pieces stand 30 degrees apart on an ellipse, and the pictures repeat if there are
        // fewer of them than pieces.
        Object& piece = wreck.addChild("scrap", directionOf(360.0f * float(i) / PIECES) * Vec2{34, 18});
        piece.add<SpriteRenderer>(scraps[i % scraps.size()], 0, SortingLayer::Effect);
        tween::rotate(piece, fxRng().range(-360.0f, 360.0f), 0.8f).ease(Ease::OutQuad);
    }
    auto& explosion = wreck.add<FraExplode>();
    explosion.startDelay = 0;
    explosion.speed = 5;
    explosion.duration = 0.75f;
    explosion.alphaDuraion = 0.3f;
}

} // namespace

void Dog::init()
{
    BossBase::init();
    _columnMarks = &addCellMarks(*root, "bosses/dog/blast-mark");
    _boneMarks = &addCellMarks(*root, "bosses/dog/bone-mark");
    buildLazer();
    buildBones();
    ani->play(CharcterAction::Idle);
}

/// He sniggers, runs through his weapons, and cheers with the one that he will use.
Routine Dog::choose()
{
    const int weapon = weaponOf(_curAttackData->attackType);
    // JumpLoop is made anew from the chosen weapon's two pictures, so this must be done before the
    // show below plays it.
    ani->jumpLoop = {ani->attack[weapon], ani->jumpEnd[weapon]};
    ani->addSprToDic();

    using enum CharcterAction;
    static constexpr std::pair<CharcterAction, int> SHOW[]{{Laugh, 2}, {Attack, 2}, {JumpLoop, 3}};
    for (const auto& [action, times] : SHOW) {
        ani->play(action, times);
        while (isActing())
            co_await nextFrame();
    }
    chooseEnd();
}

void Dog::chooseEnd()
{
    // Reset here and not in the attacks, because showLazer and generateBomb run again for each
    // sweep or throw and would otherwise never reach countI.
    attackCount = 0;
    switch (_curAttackData->attackType) {
    case AttackType::Lazer: showLazer(); break;
    case AttackType::Bomb:
        _bombGenerateIdxs.clear();
        generateBomb();
        break;
    default: runStep(generateBone());
    }
}

Routine Dog::returnHome()
{
    _tweener.kill();
    _tweener = tween::moveLocal(*tf, home(), HOMING_TIME); // not a step: it may outlast the laugh
    ani->play(CharcterAction::Laugh, 2);
    while (isActing())
        co_await nextFrame();
    startRound();
}

void Dog::hurtAni()
{
    flash({&ani->spr(), &fire->spr()});
    audio().play("dog/hurt");
}

void Dog::statusTransfer()
{
    interruptRound();
    putWeaponsAway();
    runStep(reel());
}

Routine Dog::reel()
{
    ani->play(CharcterAction::Dead, 3);
    while (isActing())
        co_await nextFrame();
    // The reel ends as an attack does, so the fight goes on from here as after any other round.
    onRoundEnd();
}

void Dog::putWeaponsAway()
{
    stopLazer();
    _boneMarks->clear();
    for (BoneData& bone : boneList)
        putAway(bone);
    // A cleared bomb doesn't call back, so its place stays in _bombGenerateIdxs until chooseEnd
    // empties the list for the next bomb round.
    clearBombs();
}

void Dog::onHeroDead()
{
    // The sweep clears its column marks and returns to Idle by itself. Clearing them now would
    // take the warning away under a burning beam.
    if (_sweep.isRunning()) // it plays to its end
        return;
    _columnMarks->clear();
    _boneMarks->clear();
    ani->play(CharcterAction::Idle);
}

void Dog::onContinue()
{
    // This also kills the saucer's own tween, so no old flight pulls at it in the new round.
    stopLazer();
    _boneMarks->clear();
    takePendingPhase(); // a death during his reel cut it short
    startRound();
}

void Dog::dead()
{
    game().onBossDead();
    stopLazer();
    _boneMarks->clear();
    fire->stop();
    fire->object().hide();
    ani->playList(ani->dead1, ENDLESS);
    startRoutine(deadAni());
    game().boss->showCoin(1);
}

Routine Dog::deadAni()
{
    ani->ani->frameRate = DEATH_FRAME_RATE;
    ColorUtil::doFade(ani->spr(), 0.0f, FADE_TIME).delay(FADE_DELAY);
    audio().play("dog/explode");
    after(FADE_DELAY, [this] { scatterWreck(*tf); });
    co_await seconds(FIRST_EXPLOSION);
    // Nine explosions start 0.2 s apart from 0.5 s on, so the loop ends at 2.3 s. The figure fades
    // from 2 s to 2.2 s and is gone before bossDeadEnd is called.
    for (int volley = 0; volley < EXPLOSION_VOLLEYS; ++volley) {
        for (SpriteAnimation* explosion : deadAnis) {
            explosion->object().show();
            explosion->play(1, false, &Object::hide);
            co_await seconds(EXPLOSION_GAP);
        }
    }
    ani->ani->stop();
    game().bossDeadEnd();
}
