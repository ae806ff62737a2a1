/*
 * Steps tweens and sequences by working out what they should show at an absolute time. Update adds
 * the frame's step to the elapsed time of each tween that stands alone, and from that the state
 * finds its pass, sets its values and runs its callbacks. A sequence hands the time on to its
 * parts, less their start. Killing and finishing just set flags; the sweep after the loop does the
 * freeing.
 */
#include "engine/motion/Tweener.h"

#include "engine/core/App.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

bool TweenState::isPlaying() const
{
    // The owner is a plain pointer, so its object must stay readable until a sweep has dropped the
    // tween.
    return !finished && !killed && !owner->isDestroyed();
}

void TweenState::kill()
{
    killed = true;
    for (const Part& part : parts)
        part.tween->kill();
}

void TweenState::resolveSpeed()
{
    // Until now the duration held a speed. Clearing the flag keeps the division from being done
    // twice, and a speed of 0 or less gives a tween that ends at once.
    if (std::exchange(speedBased, false) && get)
        duration = duration > 0 ? glm::length(to - get()) / duration : 0;
}

void TweenState::begin()
{
    started = true;
    resolveSpeed();
    if (get)
        from = get();
    fireKept(onStart);
}

void TweenState::advanceTo(double time)
{
    time -= delay;
    if (!isPlaying() || time < -TIME_EPSILON)
        return;
    if (!started)
        begin();
    // Asks again because onStart may have killed the tween or destroyed its owner.
    if (!isPlaying())
        return;

    // With a duration of 2 and three loops, time 5 is pass 2 at moment 1, and from time 6 on it is
    // done. A length of 0 counts as done at once, even when endless, which also avoids dividing by
    // it.
    const bool done = duration <= 0 || (loops != ENDLESS && time >= double(duration) * loops - TIME_EPSILON);
    const int toPass = done ? std::max(loops - 1, 0) : int(std::max(time, 0.0) / duration);
    const double within = done ? duration : time - double(duration) * toPass;
    // Odd passes count down: 0.5 into a pass of 2 shows 1.5, and two yoyo passes end on the start
    // value. A sequence runs no callbacks of its parts on such a pass.
    if (loopKind == Loop::Yoyo && toPass % 2 == 1)
        show(duration - within);
    else if (parts.empty())
        show(within);
    else
        advanceParts(toPass, within);

    // Called in place: it runs every frame, and a copy would allocate.
    if (isPlaying() && onUpdate)
        onUpdate();
    if (done && isPlaying()) {
        finished = true;
        fireKept(onComplete); // a looping sequence runs its parts' again
    }
}

void TweenState::advanceParts(int toPass, double time)
{
    const auto advanceAll = [this](double until) {
        for (std::size_t i = 0; i < parts.size() && isPlaying(); ++i)
            parts[i].tween->advanceTo(until - parts[i].at);
    };
    // A new pass first completes the old one, so that its last callbacks run, then puts the start
    // values back, and then clears the finished flags so the parts can run again. They stay
    // started, so each keeps its first start value.
    if (std::exchange(pass, toPass) != toPass) {
        advanceAll(duration);
        show(0);
        for (const Part& part : parts)
            part.tween->finished = false;
    }
    advanceAll(time);
}

/// Sets the values of one moment of a pass, and runs no callbacks.
void TweenState::show(double time)
{
    if (set) {
        // A tween without length shows its end. At the end the target itself is set, free of
        // rounding.
        const float progress = duration > 0 ? float(time / duration) : 1;
        set(progress >= 1 ? to : blend(from, to, eased(ease, progress)));
    }
    // Goes backwards so that of two parts moving the same variable the earlier one writes last,
    // while the later one has yet to begin. Parts that never started have no start value and are
    // left out, and one that ended more than a tick ago no longer overwrites its successors.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        TweenState& inner = *part->tween;
        const double innerTime = time - part->at - inner.delay;
        if (inner.started && !inner.killed && !inner.owner->isDestroyed() && innerTime <= inner.duration + TICK)
            inner.show(innerTime);
    }
}

std::shared_ptr<TweenState> Tweener::create(Object& owner, float duration)
{
    ++_started;
    auto state = _tweens.emplace_back(std::make_shared<TweenState>());
    state->owner = &owner;
    state->duration = duration;
    return state;
}

void Tweener::update()
{
    // Tweens made by this pass's callbacks take their first step in the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the state, not to the list's entry, so it stays valid when a callback creates
        // tweens and the vector reallocates.
        TweenState& state = *_tweens[i];
        const float step = state.unscaled ? TICK : deltaTime();
        if (state.nested || step == 0 || !state.isPlaying() || app().isSuspended(*state.owner))
            continue;
        state.elapsed += step;
        state.advanceTo(state.elapsed);
    }
    sweep();
}

void Tweener::killAll(const Object& object, bool withChildren)
{
    // Just marks the states, so a callback may call this while update is walking the list.
    for (const auto& state : _tweens)
        if (withChildren ? state->owner->isWithin(object) : state->owner == &object)
            state->kill();
}

void Tweener::sweep()
{
    // The parts of a sequence stay listed while it holds them, so that killAll finds them.
    std::erase_if(_tweens, [](const auto& state) {
        if (state->owner->isDestroyed())
            state->kill();
        // A finished part is kept because a looping sequence runs it again; it goes when this list
        // is its last holder.
        return state->killed || (state->nested ? state.use_count() == 1 : state->finished);
    });
}

int Tweener::countWithin(const Object& object) const
{
    // A sequence and its unfinished parts count separately.
    return int(std::ranges::count_if(
        _tweens, [&](const auto& state) { return state->isPlaying() && state->owner->isWithin(object); }));
}

} // namespace engine
