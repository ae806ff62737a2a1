/*
 * Plays a character's frame lists, either as named actions from a table or as direct lists for
 * steps, landings and bumps. lastAct remembers the named action so that repeated requests don't
 * restart it, and direct lists clear it. Hurt blinks and the death fade share one tween, so a new
 * one must kill the old. The file also registers each role's frames as a resource.
 */
#include "hero/CharacterAnimation.h"

#include "engine/core/Resources.h"
#include "framework/ColorUtil.h"
#include "framework/GlobalController.h"
#include "hero/RoleSetting.h"

namespace {

constexpr float FLASH_TIME = 0.1f;

CharacterFrames loadRoleFrames(const RoleData& role)
{
    const auto list = [&](std::string_view name) { return frames(fmt::format("{}/{}", role.roleSprDataPath, name)); };
    // For these roles the two death lists trade places, so the Dead action plays "flung" and Dead1
    // plays "dead".
    const bool isFlung = role.deadType == RoleData::DeadType::COW;
    return {.idle = list("idle"),
            .laugh = list("laugh"),
            .hit = list("hit"),
            .jumpLoop = list("jump"),
            .jumpEnd = list("jump-end"),
            .dead1 = list(isFlung ? "flung" : "dead"),
            .dead2 = list(isFlung ? "dead" : "flung"),
            .up = list("hop-up"),
            .down = list("hop-down"),
            .left = list("hop-left"),
            .right = list("hop-right"),
            .up2 = list("land-up"),
            .down2 = list("land-down"),
            .left2 = list("land-left"),
            .right2 = list("land-right"),
            .up3 = list("bump-up"),
            .down3 = list("bump-down"),
            .left3 = list("bump-left"),
            .right3 = list("bump-right")};
}

} // namespace

void defineRoleFrames()
{
    // The loader keeps a reference into roleList, so the list must stay in place for as long as a
    // loader may run.
    for (const RoleData& role : global().roleSetting->roleList)
        resources().define(role.roleSprDataPath, [&role] { return loadRoleFrames(role); });
}

// Each leg runs between `alpha` and 0, and Yoyo turns every second one round. An even number of
// legs is needed to end visible.
Tween blink(Tinted& target, float alpha, float legTime, int legs)
{
    const auto from = [alpha] { return alpha; };
    const auto show = [&target](float value) { target.color.a = value; };
    return tween::value(target.object(), from, show, 0, legTime).loops(legs, Loop::Yoyo);
}

// An ani set beforehand is kept. Without the flag the table stays empty until addSprToDic or
// copyFromAnother runs, and play shows nothing.
void CharacterAnimation::awake()
{
    if (!ani)
        ani = &object().getOrAdd<SpriteAnimation>();
    if (shouldAdSprOnAwake)
        addSprToDic();
}

void CharacterAnimation::addSprToDic()
{
    using enum CharcterAction;
    actions = {{Idle, idle},   {JumpLoop, jumpLoop}, {JumpEnd, jumpEnd}, {Hit, jumpEnd},     {Dead, dead1},
               {Dead1, dead2}, {Attack, attack},     {Attack1, attack1}, {Attack2, attack2}, {Laugh, laugh}};
}

// Takes all lists except walk and hit, which stay this character's own, then rebuilds the table.
void CharacterAnimation::copyFromAnother(const CharacterFrames& c)
{
    CharacterFrames taken = c;
    taken.walk = walk;
    taken.hit = hit;
    static_cast<CharacterFrames&>(*this) = taken;
    addSprToDic();
}

// Leaves the action table as it was, so play shows the new lists only after addSprToDic.
void CharacterAnimation::copy(const CharacterFrames& other)
{
    walk = other.walk;
    idle = other.idle;
    jumpEnd = other.jumpEnd;
    jumpLoop = other.jumpLoop;
}

void CharacterAnimation::play(CharcterAction act, int loop, Action onComplete, int eventIdx, Action onEvent)
{
    // An action that has finished may start again; only one still running is left alone. lastAct
    // changes even when the table has no frames for the action.
    if (std::exchange(lastAct, act) == act && ani->isPlaying())
        return;
    if (const auto found = actions.find(act); found != actions.end())
        ani->play(found->second, loop, std::move(onComplete), eventIdx, std::move(onEvent));
}

void CharacterAnimation::playList(Frames list, int loop, Action onComplete)
{
    lastAct.reset();
    ani->play(std::move(list), loop, std::move(onComplete));
}

Frames CharacterAnimation::byDirection(Direction dir, const Frames& top, const Frames& bottom, const Frames& leftward,
                                       const Frames& rightward) const
{
    // Indexed by the value of Direction, so the order must match the enum. None, at 0, gives the
    // list already on the animation.
    const Frames* lists[] = {&ani->_spriteList, &top, &bottom, &leftward, &rightward};
    return *lists[int(dir)];
}

void CharacterAnimation::move(Direction dir)
{
    playList(byDirection(dir, up, down, left, right), ENDLESS);
}

void CharacterAnimation::land(Direction dir, Action callback)
{
    playList(byDirection(dir, up2, down2, left2, right2), 1, [this, landed = std::move(callback)] {
        // Idling starts before the callback, so an animation that the callback starts isn't
        // overwritten.
        playList(idle, ENDLESS);
        fire(landed);
    });
}

void CharacterAnimation::bump(Direction dir, Action callback)
{
    playList(byDirection(dir, up3, down3, left3, right3), 1, [this, bumped = std::move(callback)] {
        play(CharcterAction::Idle);
        fire(bumped);
    });
}

// For a time of 1.2 each leg lasts 0.2 seconds, and the blinking starts after the 0.1 second
// flash.
Tween CharacterAnimation::hurt(float time, float maxAlpha)
{
    constexpr int LEGS = 6;
    startRoutine(hurtAni());
    // An earlier blink may have left the sprite half faded, and it should be seen fully during the
    // flash.
    ColorUtil::toAlpha(spr(), maxAlpha);
    _curTweer.kill();
    return _curTweer = blink(spr(), maxAlpha, time / LEGS, LEGS).delay(FLASH_TIME);
}

Routine CharacterAnimation::hurtAni()
{
    spr().material = white;
    co_await seconds(FLASH_TIME);
    // Goes back to defaultMat, not to whatever material was there before the flash.
    spr().material = defaultMat;
}

// The fade waits for the last frame, so an action without an entry in the table never fades.
void CharacterAnimation::dead(CharcterAction act)
{
    // Otherwise play would ignore the request if the same action were still running.
    lastAct.reset();
    play(act, 1, [this] {
        // A hurt blink still running would fight the fade over the alpha.
        _curTweer.kill();
        _curTweer = ColorUtil::doFade(spr(), 0.0f, 0.2f);
    });
}

void CharacterAnimation::clear()
{
    ani->stop(false);
    _curTweer.kill();
}
