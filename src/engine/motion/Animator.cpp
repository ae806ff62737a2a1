/*
 * Moves objects and variables along keyframes, one named state at a time. Defining a state stores
 * a pair of closures per track: one shows a moment, the other restores the value found at
 * definition. Each late update follows a matching transition, steps the time, poses, fires the
 * events due and finally loops or goes on to the next state. Callbacks may change the state in the
 * middle of this, so a counter of entries tells the running code when to let go.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
T sample(const Keys<T>& keys, float time)
{
    // Finds the first key later than the time, so the one before it is the last key reached. The
    // keys must not be empty, since the value before the first key is read from that key.
    const auto next = std::ranges::upper_bound(keys, time + TIME_EPSILON, {}, &Keyframe<T>::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe<T>& last = next[-1];
    // Pointers and bools cannot be blended, so they hold the last key's value until the next key.
    // For other types, keys at 0.2 and 0.6 give a progress of 0.25 at time 0.3.
    if constexpr (!std::is_pointer_v<T> && !std::is_same_v<T, bool>) {
        if (next != keys.end())
            return blend(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
    }
    return last.value;
}

} // namespace

template <class T>
AnimationState& AnimationState::track(T& variable, Keys<T> keys)
{
    // The closures keep a reference, so the variable must outlive the state. Its rest value is
    // copied here, at definition.
    _tracks.push_back({[&variable, all = std::move(keys)](float time) { variable = sample(all, time); },
                       [&variable, rest = variable] { variable = rest; }});
    return *this;
}

AnimationState& AnimationState::position(Object& target, Keys<Vec2> keys)
{
    return track(target.position, std::move(keys));
}

AnimationState& AnimationState::scale(Object& target, Keys<Vec2> keys)
{
    return track(target.scale, std::move(keys));
}

AnimationState& AnimationState::color(Tinted& target, Keys<Color> keys)
{
    return track(target.color, std::move(keys));
}

AnimationState& AnimationState::value(float& variable, Keys<float> keys)
{
    return track(variable, std::move(keys));
}

AnimationState& AnimationState::sprite(SpriteRenderer& target, Keys<const Sprite*> keys)
{
    return track(target.sprite, std::move(keys));
}

AnimationState& AnimationState::active(Object& target, Keys<bool> keys)
{
    _tracks.push_back({[&target, all = std::move(keys)](float time) { target.setActive(sample(all, time)); },
                       [&target, rest = target.isActive()] { target.setActive(rest); }});
    return *this;
}

AnimationState& AnimationState::event(float time, Action action)
{
    // Inserting behind equal times makes simultaneous events fire in the order in which they were
    // added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &Event::time), {time, std::move(action)});
    return *this;
}

AnimationState& AnimationState::loop()
{
    _loops = true;
    return *this;
}

AnimationState& AnimationState::then(std::string next)
{
    _next = std::move(next);
    return *this;
}

AnimationState& AnimationState::when(std::string parameter, bool value, std::string next)
{
    _transitions.push_back({std::move(parameter), value, std::move(next)});
    return *this;
}

AnimationState& Animator::state(std::string name, float length)
{
    // The states live in a list, so this reference and the pointers to the current and posed
    // states stay valid when more are added.
    return _states.emplace_back(std::move(name), length);
}

void Animator::play(std::string_view name)
{
    const auto found = std::ranges::find(_states, name, &AnimationState::_name);
    if (found == _states.end())
        throw std::invalid_argument(object().name + " has no animation state \"" + std::string(name) + "\"");
    if (&*found != _current || !found->_loops)
        enter(*found);
}

std::string_view Animator::currentState() const
{
    return _current ? _current->_name : std::string_view{};
}

void Animator::setBool(std::string_view parameter, bool value)
{
    // Erasing first keeps a name from being listed twice when it is set to true again.
    std::erase(_trueParameters, parameter);
    if (value)
        _trueParameters.emplace_back(parameter);
}

bool Animator::getBool(std::string_view parameter) const
{
    return std::ranges::find(_trueParameters, parameter) != _trueParameters.end();
}

void Animator::enter(const AnimationState& next)
{
    // The old pose is undone before the new one is shown, because both states may move the same
    // variable. The posed state is compared, not the current one, which is null after a disable.
    if (_posed && _posed != &next)
        for (const auto& track : _posed->_tracks)
            track.rest();
    _current = _posed = &next;
    _time = 0;
    _nextEvent = 0;
    ++_entries;
    pose();
}

void Animator::onDisable()
{
    // The posed state is kept, so the next entry can still put back what it moved. Counting an
    // entry stops any event loop that is under way.
    _current = nullptr;
    ++_entries;
}

void Animator::followTransitions()
{
    // The first match in order of definition wins, and returning at once matters because play may
    // have changed the current state.
    for (const auto& transition : _current->_transitions)
        if (getBool(transition.parameter) == transition.value)
            return play(transition.next);
}

void Animator::pose()
{
    const float time = std::min(_time, _posed->_length);
    for (const auto& track : _posed->_tracks)
        track.show(time);
}

/// False when an event has left the state.
bool Animator::fireDueEvents()
{
    // The index moves on before the action runs: if the action enters another state, that entry
    // resets it to 0, and a later increment would skip the new state's first event.
    const unsigned entries = _entries;
    const auto& events = _posed->_events;
    while (entries == _entries && _nextEvent < events.size() && events[_nextEvent].time <= _time + TIME_EPSILON)
        events[_nextEvent++].action();
    return entries == _entries;
}

void Animator::lateUpdate()
{
    if (_states.empty())
        return;
    if (!_current)
        enter(_states.front());
    const float step = (unscaled ? TICK : deltaTime()) * speed;
    if (step == 0)
        return;
    followTransitions();

    // A state that has played to its end no longer holds on to what it moved.
    const bool hasEnded = _time > _current->_length;
    // The end was tested before this step, so the frame that crosses it still poses. With a length
    // of 1, going from 0.99 to about 1.007 shows the pose at 1, and a state that merely holds is
    // not posed again.
    _time += step;
    if (!hasEnded)
        pose();
    // The null check comes first because onDisable may have run during the pose, and firing events
    // needs a state that is still current.
    if (!_current || !fireDueEvents() || _time < _current->_length - TIME_EPSILON)
        return;
    if (_current->_loops) {
        // The overshoot is carried over, so a loop of length 1 that reaches 1.01 goes on from 0.01
        // and does not drift.
        _time -= _current->_length;
        _nextEvent = 0;
    } else if (!_current->_next.empty()) {
        play(_current->_next);
    }
}

} // namespace engine
