/*
 * Scrolls a content by drag and lets it glide after release. A press installs onDrag() as a
 * listener; the release takes it away, sets a target from the last speed and registers with the
 * TimerManager, after which onUpdate() steps the glide until the axes in use have arrived. Drags
 * and glides alike move the content through setDisFromTop() and setDisFromLeft(), which clamp
 * against the window and content sizes, so those must be set first.
 */
#include "screens/menus/UIScrollView.h"

#include "engine/canvas/Canvas.h"
#include "screens/menus/MenuKit.h"

#include <algorithm>

namespace {

constexpr float SIDEWAYS_ANGLE = 40;
/// A damped glide only ever approaches its target; this near counts as there.
constexpr float AT_REST = 0.05f;

/// One step of a critically damped spring.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float step)
{
    // The step solves the spring exactly instead of adding up small moves, so it stays stable over
    // a long frame. smoothTime must not be 0; at 0.5, omega is 4.
    const float omega = 2 / smoothTime;
    const float offset = current - target;
    const float push = (velocity + omega * offset) * step;
    const float decay = std::exp(-omega * step);
    velocity = (velocity - omega * push) * decay;
    return target + (offset + push) * decay;
}

} // namespace

void UIScrollView::awake()
{
    if (!_viewRect)
        setViewRect(object());
    _listener = &common::EventTriggerListener::Get(*_viewRect);
    _listener->onDown = std::bind_front(&UIScrollView::onDown, this);
    _listener->onUp = _listener->onExit = std::bind_front(&UIScrollView::onUp, this);
    // A button in the content takes the press for itself, so the window only hears the pointer enter and then drag.
    _listener->onEnter = [this](Object&, const PointerEvent&) { stopGliding(); };
    _listener->onBeginDrag = _listener->onDown;
}

void UIScrollView::start()
{
    object().getOrAdd<ClipRect>().setEnabled(true);
}

void UIScrollView::setViewRect(Object& window)
{
    _viewRect = &window;
    // An axis that already has a size keeps it, so setWidth() or setHeight() may come first.
    for (int axis : {0, 1})
        if (_size[axis] == 0)
            _size[axis] = window.rect().size()[axis];
}

void UIScrollView::setContent(Object* content)
{
    _content = content;
    // Anchored top left, the content has the scroll offset as its position: y rises and x falls as
    // it scrolls. Call this before setting content sizes and offsets, which reach the content only
    // at the moment they are set.
    if (content)
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
}

void UIScrollView::setWidth(float width)
{
    _size.x = width;
    if (_viewRect)
        _viewRect->size = _size;
}

void UIScrollView::setHeight(float height)
{
    _size.y = height;
    if (_viewRect)
        _viewRect->size = _size;
}

void UIScrollView::setContentWidth(float width)
{
    _contentSize.x = width;
    if (_content)
        _content->size.x = width;
}

void UIScrollView::setContentHeight(float height)
{
    _contentSize.y = height;
    if (_content)
        _content->size.y = height;
}

void UIScrollView::setDisFromTop(float distance)
{
    // The max must come last. Content of 300 in a window of 100 stops at 200, but content of 80
    // gives -20, which becomes 0.
    _disFromTop = std::max(std::min(distance, contentHeight() - height()), 0.0f);
    if (_content)
        _content->position.y = _disFromTop;
}

void UIScrollView::setDisFromLeft(float distance)
{
    _disFromLeft = std::max(std::min(distance, contentWidth() - width()), 0.0f);
    if (_content)
        _content->position.x = -_disFromLeft;
}

void UIScrollView::scrollToTop()
{
    stopGliding();
    setDisFromTop(0);
}

void UIScrollView::scrollToBottle()
{
    stopGliding();
    setDisFromTop(contentHeight() - height());
}

void UIScrollView::onDown(Object&, const PointerEvent&)
{
    stopGliding();
    _lastSpeed = Vec2{0}; // or a press without a drag would throw the content again
    _listener->onDrag = std::bind_front(&UIScrollView::onDrag, this);
}

void UIScrollView::onDrag(Object&, const PointerEvent& eventData)
{
    const Vec2 delta = menu::toCanvasUnits(eventData.delta);
    const float angle = std::abs(angleOf(delta));
    // Both ends of the horizontal count: a step of (10, 5) lies at about 27 degrees and (-10, 5)
    // at 153, while (5, 10), at 63, is upright.
    const bool sideways = angle < SIDEWAYS_ANGLE || angle > 180 - SIDEWAYS_ANGLE;
    if (isHorizon && (!lockDirection || sideways))
        scrollX(delta.x);
    if (isVertical && (!lockDirection || !sideways))
        scrollY(delta.y);
    // Lets onUp() ignore the release of another finger.
    _lastDragId = eventData.pointerId;
    _lastSpeed = delta / TICK;
}

void UIScrollView::onUp(Object&, const PointerEvent& eventData)
{
    if (eventData.pointerId != _lastDragId || !_listener->onDrag || !_content)
        return;
    _listener->onDrag = {};
    // A speed of 200 and an inerTime of 0.5 aim 100 units ahead. The target may lie past the edge,
    // which glide() detects.
    _target = _content->position + _lastSpeed * inerTime;
    common::TimerManager::instance().addEventListeners(this);
}

void UIScrollView::onUpdate()
{
    // Both axes are stepped before the results are joined, because a short-circuit would hold y
    // back until x had arrived.
    const bool xArrived = !isHorizon || glide(0);
    const bool yArrived = !isVertical || glide(1);
    if (xArrived && yArrived)
        stopGliding();
}

bool UIScrollView::glide(int axis)
{
    const float before = _content->position[axis];
    const float step = smoothDamp(before, _target[axis], _lastSpeed[axis], inerTime, deltaTime()) - before;
    if (axis == 0)
        scrollX(step);
    else
        scrollY(step);
    const float after = _content->position[axis];
    // Held at an edge, it would strain towards a target past it for ever.
    const bool atEdge = std::abs(after - (before + step)) > AT_REST;
    const float left = std::abs(_target[axis] - after);
    // Near enough means less than one frame's travel: at 60 units a second and 60 frames a second,
    // that is 1 unit.
    return atEdge || left < std::max(std::abs(_lastSpeed[axis] * deltaTime()), AT_REST);
}

void UIScrollView::stopGliding()
{
    common::TimerManager::instance().removeEventListeners(this);
}
