/*
 * Holds what the boss's three attacks share: building the figure, choosing the attack for a round,
 * showing hits, and dying. A round goes from playRound through startAttack to one attack, which
 * reports its end with onRoundEnd. Whatever breaks a round off goes through clearCurrentAttack,
 * which tidies up after all three attacks. Two faces share one place, and showHitFace keeps
 * exactly one of them active.
 */
#include "bosses/flower/Flowey.h"

#include "board/MapGenerator.h"
#include "board/backgrounds/FloweyBg.h"
#include "bosses/BossController.h"
#include "bosses/flower/Orchid.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "framework/ColorUtil.h"
#include "services/AudioController.h"

namespace {

constexpr float DARKENING_TIME = 0.5f;
constexpr float WHIP_GROWTH_TIME = 0.4f;
constexpr float FLASH_TIME = 0.14f;
constexpr float WILTED_TIME = 1;
constexpr float FADE_TIME = 0.5f;

void darkenSky()
{
    // The board may have no background object, or one without a FloweyBg.
    if (auto* meadow = board().bgObj ? board().bgObj->find<FloweyBg>() : nullptr)
        meadow->transToDark();
    Camera& camera = *Camera::main();
    if (camera.background)
        tween::value(camera.object(), *camera.background, BLACK, DARKENING_TIME);
}

} // namespace

void Flowey::awake()
{
    // The Orchid itself is gone after awake; the pieces it made stay under this object, and the
    // pointers lead to them.
    const Orchid figure(object());
    body = &figure.body;
    animator = &figure.animator;
    normalAni = &figure.face;
    hitAni = &addAnimation(object(), "bosses/flower/hit", Orchid::FACE_PLACE, Orchid::FACE);
    showHitFace(false);
    // The map's keys are views of these literals, so a key must never view a temporary string. A
    // name that isn't listed here makes play throw, through at().
    for (const std::string_view name : {"cry", "angry", "blow", "idle", "laugh", "dead"})
        normalFaceSpr[name] = Orchid::faceFrames(name);
}

void Flowey::init()
{
    BossBase::init();
    plantWhips();
    dropShadow = &addFloorMark(*root, "bosses/flower/drop-mark").object();
    dropShadow->hide();
    game().addEventsListener(this);
    darkenSky();
    play("idle");
}

void Flowey::play(std::string_view aniName, int loop, bool backwards, SpriteAnimation::OnComplete onComplete,
                  int eventIdx, Action onEvent)
{
    animator->play(aniName);
    normalAni->init(normalFaceSpr.at(aniName));
    normalAni->play(loop, backwards, std::move(onComplete), eventIdx, std::move(onEvent));
}

void Flowey::showBoss()
{
    for (const Whip* whip : whipList) {
        Object& vine = whip->object();
        vine.show();
        // The exchange reads the vine's full height as the goal before setting it to 0 as the
        // start.
        tween::scaleY(vine, std::exchange(vine.scale.y, 0.0f), WHIP_GROWTH_TIME).ease(Ease::OutBack);
    }
    BossBase::showBoss();
}

void Flowey::playRound()
{
    if (restBefore([this] { startAttack(); }))
        play("idle");
}

void Flowey::startAttack()
{
    switch (_curAttackData->attackType) {
    case AttackType::Flower: flowerAttack(); break;
    case AttackType::Whip: runStep(whipAttack()); break;
    // flowerAttack calls runStep itself, once for each wave, so it isn't wrapped in one above.
    default: runStep(dropAttack());
    }
}

void Flowey::clearCurrentAttack()
{
    // Whips are reset whatever the attack, as the last ones of an earlier round may still be
    // lashing.
    for (Whip* whip : whipList)
        whip->reset();
    // False, because tidying up must not end the round: that is left to the caller.
    flowerEnd(flowerList, false);
    flowerEnd(flowerList2, false);
    _dropList.hideAll();
    dropShadow->hide();
    updateHandler = {};
}

void Flowey::statusTransfer()
{
    interruptRound();
    clearCurrentAttack();
    onRoundEnd();
}

void Flowey::onContinue()
{
    clearCurrentAttack();
    startRound();
}

void Flowey::hurtAni()
{
    audio().play("flower/hurt");
    // An older wince left running would bring the normal face back in the middle of the new one.
    _curHitRoutine.stop();
    _curHitRoutine = startRoutine(wince());
}

Routine Flowey::wince()
{
    showHitFace(true);
    hitAni->spr().material = whiteMat;
    co_await seconds(FLASH_TIME);
    hitAni->spr().material = nullptr;
    hitAni->play(1);
    while (hitAni->isPlaying())
        co_await nextFrame();
    showHitFace(false);
}

void Flowey::showHitFace(bool shown)
{
    hitAni->object().setActive(shown);
    normalAni->object().setActive(!shown);
}

void Flowey::dead()
{
    game().onBossDead();
    game().boss->showCoin(1);
    _curHitRoutine.stop();
    // The wince stopped above can no longer swap the faces back, and wilt plays on the normal one.
    showHitFace(false);
    clear();
    startRoutine(wilt());
}

Routine Flowey::wilt()
{
    audio().play("flower/swoon");
    play("dead", 1);
    body->hide();
    while (normalAni->isPlaying())
        co_await nextFrame();
    // After the last frame she lies still for 1 second and then fades for 0.5, so bossDeadEnd
    // comes 1.5 seconds after the animation.
    co_await seconds(WILTED_TIME);
    ColorUtil::doFadeWithChildrenSpr(*root, 0, FADE_TIME);
    co_await seconds(FADE_TIME);
    game().bossDeadEnd();
}

void Flowey::clear()
{
    // The counterpart to addEventsListener in init.
    game().removeEventsListener(this);
    clearCurrentAttack();
}
