#pragma once

#include "engine/core/Collider.h"
#include "framework/TimerManager.h"

#include <map>

namespace common {

enum class InputEventType { DOWN, UP };

/// Tells its listeners which collider a touch began or ended on. It runs once it has been added to the timer.
class InputManager : public ITimerEvent {
public:
    /// Shared, so that a listener can be told from another one.
    using OnInput = std::shared_ptr<const std::function<void(InputEventType e, const RaycastHit& hit)>>;

    InputManager();
    static InputManager& instance();

    void init() {}
    /// A listener that is there already is not added again.
    void addEventListener(InputEventType e, OnInput item);
    void onUpdate() override;

private:
    std::map<InputEventType, std::vector<OnInput>> listeners;
};

} // namespace common
