#include "framework/FrameAnimation.h"

#include <algorithm>
#include <climits>
#include <utility>

void FrameAnimation::start()
{
    if (playOnStart)
        begin(wholeList(), ENDLESS, false, {}, -1, {});
}

void FrameAnimation::begin(Range range, int loop, bool backwards, Action onComplete, int eventIdx, Action onEvent)
{
    ++_started;
    _curRange = range;
    _targetLoop = loop == ENDLESS ? INT_MAX : loop;
    _loopCount = 0;
    _backwards = backwards;
    _onComplete = std::move(onComplete);
    _eventIdx = eventIdx;
    _onEvent = std::move(onEvent);
    restartClock();
    setCurFrameIdx(firstFrame());
    _isPlaying = !object().isDestroyed();
    common::TimerManager::instance().addEventListeners(this);
}

void FrameAnimation::stop(bool callBack)
{
    common::TimerManager::instance().removeEventListeners(this);
    _isPlaying = false;
    if (callBack) // once for each play; moved, since a copy may allocate
        fire(std::exchange(_onComplete, {}));
}

void FrameAnimation::setCurFrameIdx(int index)
{
    const bool exists = index >= 0 && index < _spriteList.size();
    _curFrameIdx = exists || _spriteList.empty() ? index : 0;
    if (exists)
        showSprite(_spriteList[index]);
    else if (_spriteList.empty())
        showSprite(nullptr);
}

int FrameAnimation::ticksPerFrame(bool scaled) const
{
    const Time& time = gameTime();
    const float ticks = float(time.targetFrameRate) / (scaled ? time.scale : 1) / float(std::max(frameRate, 1));
    return ticks < float(INT_MAX) ? std::max(int(ticks), 1) : INT_MAX;
}

void FrameAnimation::onUpdate()
{
    // Many frames hurt the hero when they show, so nothing moves on behind the pause panel.
    if (gameTime().scale == 0 || !isStepDue())
        return;
    int next = _curFrameIdx + (_backwards ? -1 : 1);
    if (_backwards ? next < _curRange.x : next > _curRange.y) {
        if (++_loopCount >= _targetLoop)
            return stop(true);
        next = firstFrame();
        restartClock();
    }
    setCurFrameIdx(next);
    if (_curFrameIdx == _eventIdx) {
        // Run in place, since a copy may allocate. It stays for the next loop unless it began another play.
        const int started = _started;
        Action running = std::move(_onEvent);
        if (running)
            running();
        if (_started == started)
            _onEvent = std::move(running);
    }
}
