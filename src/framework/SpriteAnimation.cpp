/*
 * The play overloads settle the range and the callbacks, then hand over to the shared begin.
 * addAnimation builds a sprite child and gives it the frames of the same name.
 */
#include "framework/SpriteAnimation.h"

void SpriteAnimation::play(int loop, bool backwards, OnComplete onComplete, int eventIdx, Action onEvent)
{
    play(wholeList(), loop, backwards, std::move(onComplete), eventIdx, std::move(onEvent));
}

void SpriteAnimation::play(Range range, int loop, bool backwards, OnComplete onComplete, int eventIdx, Action onEvent)
{
    Action withObject;
    // Wrapped only when set: a wrapper around an empty callback would look set itself and throw
    // when called.
    if (onComplete)
        withObject = [this, report = std::move(onComplete)] { report(object()); };
    begin(range, loop, backwards, std::move(withObject), eventIdx, std::move(onEvent));
}

void SpriteAnimation::play(Frames list, int loop, Action onComplete, int eventIdx, Action onEvent)
{
    // The list must be replaced first, so that wholeList covers the new frames.
    _spriteList = std::move(list);
    begin(wholeList(), loop, false, std::move(onComplete), eventIdx, std::move(onEvent));
}

SpriteAnimation& addAnimation(Object& parent, std::string_view name, Vec2 at, int order, SortingLayer layer)
{
    auto& animation = addSprite(parent, name, at, order, layer).object().add<SpriteAnimation>();
    animation.init(frames(name));
    return animation;
}
