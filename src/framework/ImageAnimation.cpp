/*
 * Offers three ways to start playback, all ending in begin() with a range of frames.
 */
#include "framework/ImageAnimation.h"

void ImageAnimation::play(int loop, bool backwards, Action onComplete, int eventIdx, OnEvent onEvent)
{
    play(wholeList(), loop, backwards, std::move(onComplete), eventIdx, std::move(onEvent));
}

void ImageAnimation::play(Range range, int loop, bool backwards, Action onComplete, int eventIdx, OnEvent onEvent)
{
    // Stays empty without a handler; otherwise it binds the frame index, as begin() takes an
    // action without arguments.
    Action withIndex;
    if (onEvent)
        withIndex = [eventIdx, report = std::move(onEvent)] { report(eventIdx); };
    begin(range, loop, backwards, std::move(onComplete), eventIdx, std::move(withIndex));
}

void ImageAnimation::play(Frames list, int loop, Action onComplete, int eventIdx, OnEvent onEvent)
{
    // Must come first, since wholeList() takes its range from this list: 6 frames give 0 to 5.
    _spriteList = std::move(list);
    play(loop, false, std::move(onComplete), eventIdx, std::move(onEvent));
}
