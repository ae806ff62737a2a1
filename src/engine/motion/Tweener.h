#pragma once

#include "engine/motion/Tween.h"

#include <vector>

namespace engine {

/// A tween or a sequence, behind its handle.
struct TweenState {
    struct Part {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Object* owner = nullptr;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 from{0};
    Vec4 to{0};
    std::vector<Part> parts; ///< A sequence's tweens, in the order of their start.
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::InOutQuad;
    bool speedBased = false;
    bool unscaled = false;
    Action onStart, onUpdate, onComplete;

    double elapsed = 0;
    int pass = 0;
    bool nested = false;
    bool started = false;
    bool finished = false;
    bool killed = false;

    bool isPlaying() const;
    /// Shows the state `time` seconds after the tween's creation, delay included, and runs the callbacks due.
    void advanceTo(double time);
    void kill();
    void resolveSpeed();

private:
    void begin();
    void advanceParts(int toPass, double time);
    void show(double time);
};

/// Steps the tweens of the application, in the order of their creation.
class Tweener {
public:
    std::shared_ptr<TweenState> create(Object& owner, float duration);
    void update();
    void killAll(const Object& object, bool withChildren);
    /// Frees the tweens that have ended.
    void sweep();
    /// The tweens and sequences that are playing on this object or its descendants.
    int countWithin(const Object& object) const;
    long startedSoFar() const { return _started; }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
    long _started = 0;
};

} // namespace engine
