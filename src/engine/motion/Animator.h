#pragma once

#include "engine/motion/Ease.h"
#include "engine/render/SpriteRenderer.h"

#include <list>

namespace engine {

/// `ease` shapes the way from the key before to this one.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutQuad;
};

template <class T>
using Keys = std::vector<Keyframe<T>>;

/// One named state of an animator: keyframed tracks and timed events. Keys are given in the order of their times;
/// before the first and after the last, a track holds that key's value.
class AnimationState {
public:
    AnimationState(std::string name, float length) : _name(std::move(name)), _length(length) {}

    AnimationState& position(Object& target, Keys<Vec2> keys);
    AnimationState& scale(Object& target, Keys<Vec2> keys);
    AnimationState& rotation(Object& target, Keys<float> keys) { return value(target.rotation, std::move(keys)); }
    AnimationState& alpha(Tinted& target, Keys<float> keys) { return value(target.color.a, std::move(keys)); }
    AnimationState& color(Tinted& target, Keys<Color> keys);
    AnimationState& value(float& variable, Keys<float> keys);
    AnimationState& sprite(SpriteRenderer& target, Keys<const Sprite*> keys);
    AnimationState& active(Object& target, Keys<bool> keys);
    AnimationState& event(float time, Action action);

    AnimationState& loop();
    /// The state that follows when this one has played; without one it holds its last pose.
    AnimationState& then(std::string next);
    /// Goes to `next` as soon as the animator's parameter has this value.
    AnimationState& when(std::string parameter, bool value, std::string next);

private:
    friend class Animator;

    struct Track {
        std::function<void(float)> show;
        Action rest;
    };
    struct Event {
        float time;
        Action action;
    };
    struct Transition {
        std::string parameter;
        bool value;
        std::string next;
    };

    template <class T>
    AnimationState& track(T& variable, Keys<T> keys);

    std::string _name;
    float _length;
    bool _loops = false;
    std::string _next;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
    std::vector<Transition> _transitions;
};

/// Plays keyframed states by name. The first state plays by itself whenever the object is shown.
///
/// Leaving a state puts what it moved back as it was when the state was defined, and drops its events that have not
/// fired. Playing a one-shot state again restarts it; a looping one just goes on.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaled = false;

    AnimationState& state(std::string name, float length);
    /// Throws std::invalid_argument for a state that is not defined.
    void play(std::string_view name);
    std::string_view currentState() const;
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;

    void lateUpdate() override;
    void onDisable() override;

private:
    void enter(const AnimationState& next);
    void followTransitions();
    void pose();
    bool fireDueEvents();

    std::list<AnimationState> _states;
    std::vector<std::string> _trueParameters;
    const AnimationState* _current = nullptr;
    const AnimationState* _posed = nullptr;
    float _time = 0;
    std::size_t _nextEvent = 0;
    unsigned _entries = 0; ///< Tells an event's caller that the event changed the state.
};

} // namespace engine
