#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

class Object;
class Tinted;
struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int ENDLESS = -1;

/// A handle to a running tween or sequence. One that is empty, finished or killed is harmless.
///
/// A tween runs in game time with Ease::InOutQuad unless it is told otherwise. It takes its start value when its delay
/// ends, keeps running while its object is hidden, and dies with it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween ease(Ease curve) const;
    Tween delay(float time) const;
    /// `count` passes, or ENDLESS. With Loop::Yoyo every other pass runs backwards.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// The number given as the duration is a speed, in units a second.
    Tween speedBased() const;
    /// Runs on during a pause.
    Tween unscaled() const;
    Tween onStart(Action action) const;
    Tween onUpdate(Action action) const;
    Tween onComplete(Action action) const;

    /// Stops it where it is, without onComplete.
    void kill() const;
    /// True from its creation, so also during its delay; false by the time onComplete runs.
    bool isPlaying() const;

protected:
    friend class Sequence;
    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<TweenState> _state;
};

/// Tweens on one timeline. Set a tween up before adding it, and add them all before the options of the whole.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& tween) const;
    /// Together with the tween appended last.
    Sequence join(const Tween& tween) const;
    Sequence insert(float at, const Tween& tween) const;
    Sequence appendInterval(float time) const;
    Sequence appendCallback(Action action) const;
};

namespace tween {

Tween move(Object& object, Vec2 world, float duration);
Tween moveX(Object& object, float worldX, float duration);
Tween moveY(Object& object, float worldY, float duration);
/// On a canvas, the local position is the anchored position.
Tween moveLocal(Object& object, Vec2 position, float duration);
Tween moveLocalX(Object& object, float x, float duration);
Tween moveLocalY(Object& object, float y, float duration);
Tween scale(Object& object, Vec2 scale, float duration);
Tween scaleX(Object& object, float x, float duration);
Tween scaleY(Object& object, float y, float duration);
/// To exactly that angle, so 720 is two whole turns from 0.
Tween rotate(Object& object, float degrees, float duration);
Tween color(Tinted& target, Color color, float duration);
Tween alpha(Tinted& target, float alpha, float duration);

/// A variable that lives as long as `owner`.
Tween value(Object& owner, float& variable, float to, float duration);
Tween value(Object& owner, Vec2& variable, Vec2 to, float duration);
Tween value(Object& owner, Color& variable, Color to, float duration);
Tween value(Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);

/// Jolts the picture of an object `vibrato` times a second, each time to the other side give or take `randomness`
/// degrees. A `strength` of 10 is a knock, and 50 an earthquake. The object's position is never touched.
Tween shake(Object& object, float duration, float strength, int vibrato, float randomness, bool fadeOut = false);

Sequence sequence(Object& owner);

/// Kills the tweens and sequences of this object, and of its descendants too if asked.
void killAll(const Object& object, bool withChildren = false);

} // namespace tween
} // namespace engine
