/*
 * Builds the hero and its mirror, prepares them for a level, brings the hero on and off the stage,
 * and runs the frame update. awake() makes the parts once; init() then resets them for a level and
 * leaves the hero white and hidden. show() plays an effect that reveals the hero partway and hands
 * over the controls at its end. onUpdate() polls those controls, whose requests come back through
 * move().
 */
#include "hero/Prince.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "effects/TvEffectTest.h"
#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "hero/BonusSetting.h"
#include "hero/RoleBullet.h"
#include "hero/RoleSetting.h"
#include "hero/SpriteAfterImage.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr Vec2 SHOW_EFFECT_OFFSET{0, -16};
constexpr Vec2 SHOTS_ORIGIN{0, 30}; // their height counts from here, which takes them past the bees' back row
constexpr int APPEAR_FRAME = 4;
constexpr int DISAPPEAR_FRAME = 2;

ParticleSettings risingHearts()
{
    return {.sprites = frames("play/life-heart"),
            .burst = 5,
            .lifetime = {0.6f, 0.9f},
            .speed = {35, 65},
            .direction = {55, 125},
            .area = {20, 10},
            .size = {9, 14},
            .maxParticles = 10};
}

ParticleSettings trailOf(const RoleData& role)
{
    // A looping trail has no burst and emits by itself at a steady rate; the other kind throws 4
    // particles whenever it is played.
    const bool loops = role.moveEffect == RoleData::MoveEffect::ParticleLoop;
    return {.sprites = {role.roleSprData.effect},
            .burst = loops ? 0 : 4,
            .rate = loops ? 8.0f : 0,
            .looping = loops,
            .playOnShow = loops,
            .lifetime = {0.4f, 0.7f},
            .speed = {12, 35},
            .area = {20, 8},
            .size = {7, 11},
            .endSize = 0.5f,
            .spin = {-120, 120},
            .worldSpace = true,
            .maxParticles = 16,
            .sortingLayer = SortingLayer::Default};
}

} // namespace

void Prince::awake()
{
    tf = &object().addChild("hero");
    // Shadow and body hang at FEET under tf, so tf itself stays at the middle of the cell, the
    // point that hit tests measure.
    myShadowRdr = &addSprite(*tf, "play/hero-shadow", FEET);
    ani = &tf->addChild("body", FEET).add<CharacterAnimation>();
    lifeAddEffect = &addParticles(*tf, risingHearts());

    shadowTf = &object().addChild("mirror avatar");
    shadowShadowRdr = &addSprite(*shadowTf, "play/hero-shadow", FEET);
    shadowAni = &shadowTf->addChild("body", FEET).add<CharacterAnimation>();
    shadowAni->object().scale.x = -1; // it plays the hero's steps while it goes the other way
    auto& glitch = shadowAni->object().add<TvEffectTest>();
    glitch.render = {&shadowAni->spr()};
    glitch.duration = 0.5f;
    glitch.range = 0.12f;

    showAni = &addAnimation(object(), "play/appear", {0, 0}, 0, SortingLayer::Effect);
    showAni->frameRate = 15;
    afterImage = &object().addChild("after-images").add<SpriteAfterImage>(ani->spr());
    roleBullet = &object().addChild("shots", SHOTS_ORIGIN).add<RoleBullet>(*tf);
    controls.request = [this](Direction direction) { move(direction); };
}

void Prince::init(Cell startPos, RoleData& tRoleData, bool resetLife)
{
    roleData = &tRoleData;
    if (!tRoleData.roleSprs) // the menus load them behind the loading screen
        tRoleData.roleSprs = resources().load<CharacterFrames>(tRoleData.roleSprDataPath);
    dress(*tRoleData.roleSprs);
    // A role with 3 hp and a Heart bonus of level 2 starts with 5 lives; without resetLife the old
    // count carries over.
    if (resetLife)
        _life = roleData->hp + global().bonusSetting->getBonusData(BonusType::Heart)->level;

    const MapData& level = *board().curMapData;
    _size = level.max.x;
    _isRestricted = level.restrictBeforeBoss;
    _unbreakable = _hasWon = _isFrozen = _inWhiteLane = _isStart = _isHurting = false;
    _timeCount = 0;
    // A mode switch still waiting from the last game would otherwise go off in this one.
    _curRoutine.stop();
    leaveBeeMode();
    setOperation();
    resetInput();
    hideAvatar();
    // Needs the new _size, from which it mirrors the column: with a last column of 4, a start in
    // column 1 puts the mirror on 3.
    placeOn(startPos);

    ani->ani->frameRate = FRAME_RATE;
    ani->spr().color = WHITE;
    ani->spr().material = ani->white;
    ani->play(CharcterAction::Idle);
    tf->hide();
    showAni->object().hide();
    // Comes after placeOn(), which still fires the previous role's end action.
    setUpMoveEffect();
}

void Prince::dress(const CharacterFrames& lists)
{
    ani->copyFromAnother(lists);
    shadowAni->copyFromAnother(lists);
}

// Changes only the frames; roleData, life and trail wait for init(). The role is used again after
// the wait, so it must outlive the routine.
Routine Prince::load(RoleData* role)
{
    const auto request = resources().loadAsync(role->roleSprDataPath);
    while (!request.isDone())
        co_await nextFrame();
    role->roleSprs = std::any_cast<CharacterFrames>(request.asset());
    if (role->roleSprs)
        dress(*role->roleSprs);
}

void Prince::setUpMoveEffect()
{
    using enum RoleData::MoveEffect;
    _moveEffectStart = _moveEffectEnd = {};
    // The pointer is nulled as well, because commitCell() writes to any trail it finds.
    if (_trail)
        std::exchange(_trail, nullptr)->object().destroy();

    const auto effect = roleData->moveEffect;
    afterImage->setEnabled(effect == AfterImg);
    if (effect == AfterImg) {
        _moveEffectStart = [this] { afterImage->startGenerate(); };
        _moveEffectEnd = [this] { afterImage->stopGenerate(); };
    } else if (effect != None && roleData->roleSprData.effect) {
        _trail = &addParticles(ani->object(), trailOf(*roleData), {0, 4});
        if (effect == ParticleOnce)
            _moveEffectStart = [this] { _trail->play(); };
    }
}

// Plays the effect once at the hero's present position, without following it. onEvent runs at
// frame eventIdx, onComplete after the effect is hidden.
void Prince::playShowEffect(const Frames& list, int eventIdx, Action onEvent, Action onComplete)
{
    showAni->object().position = tf->position + SHOW_EFFECT_OFFSET;
    showAni->object().show();
    const auto end = [this, then = std::move(onComplete)] {
        showAni->object().hide();
        fire(then);
    };
    showAni->play(list, 1, end, eventIdx, std::move(onEvent));
}

void Prince::show()
{
    audio().play("hero/appear");
    const auto takeTheStage = [this] {
        ani->spr().material = ani->defaultMat;
        // Before enableInput(), so that a button pressed while the hero was appearing doesn't
        // start the game.
        controls.reset();
        enableInput();
        common::TimerManager::instance().addEventListeners(this); // until the first move starts the game
        game().checkGuide();
    };
    playShowEffect(
        global().prefabSetting->appear, APPEAR_FRAME, [this] { tf->show(); }, takeTheStage);
}

// Ends with the body white and tf hidden, the same state in which init() leaves them for show().
void Prince::disappear()
{
    audio().play("hero/disappear");
    ani->spr().material = ani->white;
    playShowEffect(global().prefabSetting->disappear, DISAPPEAR_FRAME, [this] { tf->hide(); }, {});
}

void Prince::clear()
{
    ani->clear();
    shadowAni->clear();
    _fadeTweener.kill();
    ani->spr().color.a = 1;
    stopMoving();
    resetInput();
}

void Prince::onUpdate()
{
    if (game().isPaused())
        return;
    if (_takesInput)
        controls.poll(_ignoreHorizonal);
    regenerate();
}

void Prince::regenerate()
{
    const auto period = float(roleData->Heart);
    if (!_isStart || period <= 0 || !game().isInfinit())
        return;
    _timeCount += deltaTime();
    if (_timeCount > period) {
        // Keeps the excess, so the rhythm doesn't drift: with a period of 10, a count of 10.02
        // goes on from 0.02.
        _timeCount -= period;
        lifeAdd();
    }
}

void Prince::lifeAdd()
{
    ++_life;
    lifeAddEffect->play();
    game().ui->onHurt(_life);
}

void Prince::playAni(CharcterAction act)
{
    ani->play(act);
    if (isMirrored())
        shadowAni->play(act);
}

void Prince::setOperation()
{
    controls.useButtons(userData().operation() == 1);
}

void Prince::enableInput()
{
    // Callers need not check: a dead or victorious hero stays without controls. Being frozen is
    // left to checkMovable().
    _takesInput = _life > 0 && !_hasWon;
}

void Prince::resetInput()
{
    // Drops the queued step too. A step under way goes on, but finishMove() starts no other while
    // input is off.
    _takesInput = _hasMoveToBeDone = false;
    controls.release();
}
