/*
 * Each pass turns the start or end of a touch into a raycast from the main camera, and tells the
 * listeners of that event what was hit. Other touch phases, a missing camera and a ray that hits
 * nothing end the pass early.
 */
#include "framework/InputManager.h"

#include "engine/core/App.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace common {

InputManager::InputManager()
{
    if (app().hasService<InputManager>())
        throw std::logic_error("InputManager is a singleton");
}

InputManager& InputManager::instance()
{
    return app().service<InputManager>();
}

void InputManager::addEventListener(InputEventType e, OnInput item)
{
    auto& list = listeners[e];
    // This compares the shared pointers, not the functions behind them, so the same lambda wrapped
    // twice counts as two listeners.
    if (std::ranges::find(list, item) == list.end())
        list.push_back(std::move(item));
}

void InputManager::onUpdate()
{
    const auto& touch = input().touch();
    const Camera* camera = Camera::main();
    if (!touch || !camera || (touch->phase != Touch::Phase::Began && touch->phase != Touch::Phase::Ended))
        return;
    const auto hit = raycast(camera->screenToWorld(touch->position));
    if (!hit)
        return;
    const InputEventType e = touch->phase == Touch::Phase::Began ? InputEventType::DOWN : InputEventType::UP;
    const std::vector<OnInput> called = listeners[e]; // They may add others.
    for (const OnInput& listener : called)
        (*listener)(e, *hit);
}

} // namespace common
