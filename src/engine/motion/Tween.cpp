/*
 * Creates tweens and sequences and sets their options through weak handles. The options go through
 * one helper that changes the state if it still exists and otherwise does nothing, so chains on a
 * dead handle still work. The factories reduce floats, vectors and colors to a setter over four
 * floats, mostly with a getter for the start value, and leave the stepping to the Tweener. A
 * sequence takes over the states of other tweens and places them on its own timeline.
 */
#include "engine/motion/Tween.h"

#include "engine/core/App.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

template <class Change>
Tween Tween::with(Change change) const
{
    // The lock keeps the state alive during the change, which runs before this returns; that is
    // why the options can capture their arguments by reference.
    if (const auto state = _state.lock())
        change(*state);
    return *this;
}

Tween Tween::ease(Ease curve) const
{
    return with([&](TweenState& state) { state.ease = curve; });
}

Tween Tween::delay(float time) const
{
    return with([&](TweenState& state) { state.delay = time; });
}

Tween Tween::loops(int count, Loop kind) const
{
    return with([&](TweenState& state) {
        // A count of 0 is taken as one pass.
        state.loops = count == 0 ? 1 : count;
        state.loopKind = kind;
    });
}

Tween Tween::speedBased() const
{
    // This just sets a flag. The duration can be worked out when the start value is known: on
    // beginning, or on joining a sequence.
    return with([](TweenState& state) { state.speedBased = true; });
}

Tween Tween::unscaled() const
{
    return with([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::onStart(Action action) const
{
    return with([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::onUpdate(Action action) const
{
    return with([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::onComplete(Action action) const
{
    return with([&](TweenState& state) { state.onComplete = std::move(action); });
}

void Tween::kill() const
{
    with([](TweenState& state) { state.kill(); });
}

bool Tween::isPlaying() const
{
    const auto state = _state.lock();
    return state && state->isPlaying();
}

Sequence Sequence::insert(float at, const Tween& tween) const
{
    with([&](TweenState& state) {
        const auto part = tween._state.lock();
        if (!part)
            return;
        // From here on the Tweener's update passes over the part, and the sequence advances it
        // instead.
        part->nested = true;
        // The timeline needs a length now, so a speed is converted with the present value: 10
        // units at a speed of 5 become 2 s.
        part->resolveSpeed();
        // An endless part would have no end on the timeline, so it is cut to one pass.
        part->loops = std::max(part->loops, 1);
        // A part inserted at 1 with a delay of 0.5 and three passes of 2 s ends at 7.5, and the
        // sequence grows to that if it was shorter.
        state.duration = std::max(state.duration, at + part->delay + part->duration * float(part->loops));
        // Parts with the same start stay in the order in which they were added.
        state.parts.insert(std::ranges::upper_bound(state.parts, at, {}, &TweenState::Part::at), {at, part});
    });
    return *this;
}

Sequence Sequence::append(const Tween& tween) const
{
    // Moves the joining point to the present end before the tween makes the sequence longer. After
    // appending 1 s and then 2 s, a joined tween starts at 1.
    with([](TweenState& state) { state.lastAppendedAt = state.duration; });
    return join(tween);
}

Sequence Sequence::join(const Tween& tween) const
{
    with([&](TweenState& state) { insert(state.lastAppendedAt, tween); });
    return *this;
}

Sequence Sequence::appendInterval(float time) const
{
    // The exchange yields the old duration, so a join after an interval starts where the interval
    // starts, while an append starts where it ends. With 3 s so far and an interval of 0.5, these
    // are 3 and 3.5.
    with([&](TweenState& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + time); });
    return *this;
}

Sequence Sequence::appendCallback(Action action) const
{
    // The callback is the onComplete of a tween without length, which is done as soon as the
    // sequence's time reaches it.
    with([&](TweenState& state) { append(Tween{app().tweens.create(*state.owner, 0)}.onComplete(std::move(action))); });
    return *this;
}

namespace tween {
namespace {

Tween make(Object& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float duration)
{
    // The Tweener's list owns the state, while the returned handle is weak. The start value is not
    // read yet, so changes made before the tween begins still count.
    const auto state = app().tweens.create(owner, duration);
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    return Tween{state};
}

Tween moveAxis(Object& object, int axis, float to, float duration)
{
    const auto set = [&object, axis](float coordinate) {
        // The other coordinate is read afresh at each step, so tweens of x and y can run side by
        // side on one object.
        Vec2 world = object.worldPosition();
        world[axis] = coordinate;
        object.setWorldPosition(world);
    };
    return value(
        object, [&object, axis] { return object.worldPosition()[axis]; }, set, to, duration);
}

std::vector<Vec2> shakePath(int jolts, float strength, float randomness, bool fadeOut)
{
    // The path has one point more than there are jolts and begins and ends at zero, so the object
    // comes to rest where it was.
    std::vector<Vec2> path{Vec2{0}};
    float angle = fxRng().range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        // With four jolts and fadeOut, the three points between the ends have the factors 1, 0.75
        // and 0.5.
        path.push_back(directionOf(angle) * strength * (fadeOut ? 1 - float(i - 1) / float(jolts) : 1));
        angle += 180 + fxRng().range(-randomness, randomness);
    }
    path.emplace_back(0);
    return path;
}

} // namespace

Tween value(Object& owner, float& variable, float to, float duration)
{
    return make(
        owner,
        [&variable] {
            return Vec4{variable, 0, 0, 0};
        },
        [&variable](Vec4 v) { variable = v.x; }, {to, 0, 0, 0}, duration);
}

Tween value(Object& owner, Vec2& variable, Vec2 to, float duration)
{
    return make(
        owner,
        [&variable] {
            return Vec4{variable, 0, 0};
        },
        [&variable](Vec4 v) { variable = Vec2{v}; }, {to, 0, 0}, duration);
}

Tween value(Object& owner, Color& variable, Color to, float duration)
{
    return make(
        owner, [&variable] { return variable; }, [&variable](Vec4 v) { variable = v; }, to, duration);
}

Tween value(Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    return make(
        owner,
        [read = std::move(get)] {
            return Vec4{read(), 0, 0, 0};
        },
        [write = std::move(set)](Vec4 v) { write(v.x); }, {to, 0, 0, 0}, duration);
}

Tween move(Object& object, Vec2 world, float duration)
{
    return make(
        object,
        [&object] {
            return Vec4{object.worldPosition(), 0, 0};
        },
        [&object](Vec4 v) { object.setWorldPosition(Vec2{v}); }, {world, 0, 0}, duration);
}

Tween moveX(Object& object, float worldX, float duration)
{
    return moveAxis(object, 0, worldX, duration);
}

Tween moveY(Object& object, float worldY, float duration)
{
    return moveAxis(object, 1, worldY, duration);
}

Tween moveLocal(Object& object, Vec2 position, float duration)
{
    return value(object, object.position, position, duration);
}

Tween moveLocalX(Object& object, float x, float duration)
{
    // Refers to x alone, so a tween of y can run alongside; a tween of the whole position would
    // overwrite both.
    return value(object, object.position.x, x, duration);
}

Tween moveLocalY(Object& object, float y, float duration)
{
    return value(object, object.position.y, y, duration);
}

Tween scale(Object& object, Vec2 scale, float duration)
{
    return value(object, object.scale, scale, duration);
}

Tween scaleX(Object& object, float x, float duration)
{
    return value(object, object.scale.x, x, duration);
}

Tween scaleY(Object& object, float y, float duration)
{
    return value(object, object.scale.y, y, duration);
}

Tween rotate(Object& object, float degrees, float duration)
{
    // The angle is blended as a plain number, so going from 350 to 10 turns back through 340
    // degrees.
    return value(object, object.rotation, degrees, duration);
}

Tween color(Tinted& target, Color color, float duration)
{
    // This writes the alpha as well, so it competes with an alpha tween on the same target.
    return value(target.object(), target.color, color, duration);
}

Tween alpha(Tinted& target, float alpha, float duration)
{
    return value(target.object(), target.color.a, alpha, duration);
}

Tween shake(Object& object, float duration, float strength, int vibrato, float randomness, bool fadeOut)
{
    constexpr float UNITS_PER_STRENGTH = 0.4f;
    strength *= UNITS_PER_STRENGTH;
    // A vibrato of 10 over half a second makes five legs. At least two are needed, since a single
    // leg would go from zero to zero.
    const int jolts = std::max(int(float(vibrato) * duration), 2);
    auto follow = [&object, jolts, path = shakePath(jolts, strength, randomness, fadeOut)](Vec4 along) {
        // The whole part of the progress picks the leg and the rest the place on it: 2.25 is a
        // quarter of the way from point 2 to point 3. At the very end the clamp keeps the last
        // leg, with its end point fully reached.
        const auto leg = std::size_t(std::clamp(int(along.x), 0, jolts - 1));
        object.addShake(blend(path[leg], path[leg + 1], along.x - float(leg)));
    };
    // Without a getter the start stays at its default of 0, so the progress runs from 0 to the
    // number of jolts. Linear easing gives each leg the same time.
    return make(object, {}, std::move(follow), {float(jolts), 0, 0, 0}, duration).ease(Ease::Linear);
}

Sequence sequence(Object& owner)
{
    // The length starts at 0 and grows as tweens and intervals are added.
    return Sequence{app().tweens.create(owner, 0)};
}

void killAll(const Object& object, bool withChildren)
{
    app().tweens.killAll(object, withChildren);
}

} // namespace tween
} // namespace engine
