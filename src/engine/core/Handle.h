#pragma once

#include <functional>
#include <memory>

namespace engine {

using Action = std::function<void()>;

/// Runs a callback if there is one. It runs a copy, since callbacks often replace or clear themselves.
template <class Callback, class... Args>
void fire(Callback callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Runs a callback that stays stored for another time, without the copy that fire() makes, which may allocate. It is
/// moved out while it runs, so that it may replace itself, and put back unless it did. Emptying itself can't be told
/// from leaving itself alone, so a callback that must stop for good clears a flag of its own instead.
template <class Signature, class... Args>
void fireKept(std::function<Signature>& kept, Args&&... args)
{
    if (!kept)
        return;
    std::function<Signature> running = std::move(kept);
    running(std::forward<Args>(args)...);
    if (!kept)
        kept = std::move(running);
}

/// Something that a Handle can refer to. Inherit it virtually, so that a class has only one.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

protected:
    void expire() { *_alive = false; }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A pointer that reads as empty once its target is destroyed. Only what outlives a scene needs one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}

    T* get() const { return _alive && *_alive ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace engine
