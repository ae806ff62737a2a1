#pragma once

#include "framework/TimerManager.h"

/// Steps through a list of frames on the timer's ticks, so also while its object is hidden.
class FrameAnimation : public Component, public common::ITimerEvent {
public:
    /// First and last frame, both included.
    using Range = Vec2i;

    Frames _spriteList; ///< May be swapped while it plays.
    int frameRate = 8;
    bool playOnStart = false;

    void init(Frames spriteList) { _spriteList = std::move(spriteList); }
    /// The shown frame stays.
    void stop(bool callBack = false);
    bool isPlaying() const { return _isPlaying; }
    int startedSoFar() const { return _started; }
    int curFrameIdx() const { return _curFrameIdx; }
    void setCurFrameIdx(int index);

    void start() override;
    void onUpdate() override;

protected:
    void begin(Range range, int loop, bool backwards, Action onComplete, int eventIdx, Action onEvent);
    Range wholeList() const { return {0, _spriteList.size() - 1}; }
    int ticksPerFrame(bool scaled) const;

    virtual void showSprite(const Sprite* shown) = 0;
    virtual void restartClock() = 0;
    /// Asked once a tick.
    virtual bool isStepDue() = 0;

private:
    int firstFrame() const { return _backwards ? _curRange.y : _curRange.x; }

    Action _onComplete;
    Action _onEvent;
    Range _curRange{0};
    int _eventIdx = -1;
    int _targetLoop = 0;
    int _loopCount = 0;
    int _started = 0;
    int _curFrameIdx = 0;
    bool _backwards = false;
    bool _isPlaying = false;
};
