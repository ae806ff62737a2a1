/*
 * Turns the state of one touch into handler calls. update() finds the object under the touch,
 * sends exits and enters through hover(), and then goes by phase to press(), drag() or release().
 * The objects of a touch are kept as handles between ticks, since they can disappear before it
 * ends.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/core/App.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 0.01f; // of the screen's height

} // namespace

void EventSystem::update()
{
    send(_selected.get(), &PointerHandler::OnUpdateSelected);
    const std::optional<Touch> touch = input().touch();
    if (!touch)
        _overUI = false;
    // A resting touch is not cast again, so hovering and _overUI keep their last values.
    if (!touch || touch->phase == Touch::Phase::Stationary)
        return;

    // Needs the old position, so it comes before the next line. At the start of a touch that
    // position belongs to the previous one, hence the zero.
    _event.delta = touch->phase == Touch::Phase::Began ? Vec2{0} : touch->position - _event.position;
    _event.position = touch->position;
    _raycaster.gather();
    Object* hit = _raycaster.hit(touch->position);
    _overUI = hit != nullptr;
    hover(hit);
    if (touch->phase == Touch::Phase::Began)
        press(hit);
    else if (touch->phase == Touch::Phase::Moved)
        drag();
    else
        release(hit);
}

void EventSystem::press(Object* hit)
{
    _event.pressPosition = _event.position;
    _touched = hit;
    _pressed = nearestHandler(hit);
    if (_selected.get() != _pressed.get()) {
        _selected = _pressed;
        send(_selected.get(), &PointerHandler::OnSelect);
    }
    send(_pressed.get(), &PointerHandler::OnPointerDown);
}

void EventSystem::drag()
{
    // On a screen 1000 high the pointer must travel 10 before a drag begins, so a slightly
    // unsteady tap still clicks.
    const float threshold = DRAG_THRESHOLD * float(app().config.screenSize.y);
    if (!_dragged && distance(_event.position, _event.pressPosition) >= threshold) {
        _dragged = nearestHandler(_touched.get(), true);
        send(_dragged.get(), &PointerHandler::OnBeginDrag);
        // If another object takes over the drag, the pressed one is let go at once. It is cleared
        // before the call, so release() can't send it a second OnPointerUp.
        if (_dragged && _dragged.get() != _pressed.get())
            sendEnding(std::exchange(_pressed, {}).get(), &PointerHandler::OnPointerUp);
    }
    send(_dragged.get(), &PointerHandler::OnDrag);
}

void EventSystem::release(Object* hit)
{
    // Decided before the handlers of OnPointerUp run, because they can change the objects that
    // this compares.
    const bool clicked = !_dragged && nearestHandler(hit) == _pressed.get();
    sendEnding(_pressed.get(), &PointerHandler::OnPointerUp);
    if (clicked)
        send(_pressed.get(), &PointerHandler::OnPointerClick);
    sendEnding(_dragged.get(), &PointerHandler::OnEndDrag);
    // A lifted touch is nowhere, so whatever was entered gets its exit.
    hover(nullptr);
    _touched = _pressed = _dragged = {};
}

void EventSystem::hover(Object* hit)
{
    std::erase_if(_entered, [&](const Handle<Object>& entered) {
        // An object stays entered while the hit is the object itself or something below it.
        const bool left = !entered || !hit || !hit->isWithin(*entered);
        if (left)
            sendEnding(entered.get(), &PointerHandler::OnPointerExit);
        return left;
    });
    for (Object* object = nearestHandler(hit); object; object = nearestHandler(object->parent())) {
        if (std::ranges::find(_entered, object, &Handle<Object>::get) == _entered.end()) {
            _entered.emplace_back(object);
            send(object, &PointerHandler::OnPointerEnter);
        }
    }
}

void EventSystem::send(const Object* object, Message message) const
{
    if (!object || app().isSuspended(*object))
        return;
    // Goes by index and reads the size afresh, because a handler may add components, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        if (auto* handler = dynamic_cast<PointerHandler*>(component); handler && component->isLive())
            (handler->*message)(_event);
    }
}

/// What ends a press also reaches hidden and suspended objects, which would otherwise stay pressed.
void EventSystem::sendEnding(const Object* object, Message message) const
{
    for (std::size_t i = 0; object && i < object->components().size(); ++i)
        if (auto* handler = dynamic_cast<PointerHandler*>(object->components()[i].get()))
            (handler->*message)(_event);
}

bool pointerOverUI()
{
    return app().service<EventSystem>().isPointerOverUI();
}

} // namespace engine
