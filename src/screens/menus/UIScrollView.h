#pragma once

#include "framework/EventTriggerListener.h"
#include "framework/TimerManager.h"

/// A window onto a larger content, which follows a drag and glides on afterwards. Its own object is the window unless
/// another is set before it is added; that object needs a graphic that catches touches.
class UIScrollView : public Component, public common::ITimerEvent {
public:
    bool isVertical = true;
    bool isHorizon = false;
    bool lockDirection = false; ///< Each step of a drag moves along one axis only.
    float inerTime = 0.5f;      ///< A throw covers what its speed would in this time.

    Object* viewRect() const { return _viewRect; }
    void setViewRect(Object& window);
    Object* content() const { return _content; }
    /// The content hangs from the window's top left corner.
    void setContent(Object* content);

    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void setWidth(float width);
    void setHeight(float height);
    float contentWidth() const { return _contentSize.x; }
    float contentHeight() const { return _contentSize.y; }
    void setContentWidth(float width);
    void setContentHeight(float height);

    /// How far it is scrolled. Both stay within the content.
    float disFromTop() const { return _disFromTop; }
    float disFromLeft() const { return _disFromLeft; }
    void setDisFromTop(float distance);
    void setDisFromLeft(float distance);

    void scrollX(float deltaX) { setDisFromLeft(_disFromLeft - deltaX); }
    void scrollY(float deltaY) { setDisFromTop(_disFromTop + deltaY); }
    void scrollToTop();
    void scrollToBottle();

    void onDown(Object& obj, const PointerEvent& eventData);
    void onDrag(Object& obj, const PointerEvent& eventData);
    void onUp(Object& obj, const PointerEvent& eventData);

    void awake() override;
    void start() override;
    void onUpdate() override;

private:
    void stopGliding();
    /// One frame along the x (0) or y (1) axis. True once it has arrived.
    bool glide(int axis);

    Object* _viewRect = nullptr;
    Object* _content = nullptr;
    common::EventTriggerListener* _listener = nullptr;
    Vec2 _size{0};
    Vec2 _contentSize{0};
    float _disFromTop = 0;
    float _disFromLeft = 0;
    int _lastDragId = 0;
    Vec2 _lastSpeed{0};
    Vec2 _target{0};
};
