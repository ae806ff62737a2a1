/*
 * Switches an animator's flag on and off by timer: startPlay sets it after a delay, while pause
 * clears it and sets it again after the gap.
 */
#include "framework/PlayAnimationOnTimer.h"

#include "engine/motion/Animator.h"

void PlayAnimationOnTimer::start()
{
    if (isPlayOnStart)
        startPlay();
}

void PlayAnimationOnTimer::startPlay()
{
    stop();
    go->show();
    after(delayOnStart, [this] { setPlaying(true); });
}

void PlayAnimationOnTimer::pause()
{
    setPlaying(false);
    after(gap, [this] { setPlaying(true); });
}

void PlayAnimationOnTimer::setPlaying(bool playing)
{
    // Looked up on first use, so an animator assigned earlier is kept.
    if (!ani)
        ani = object().get<Animator>();
    if (ani)
        ani->setBool("isPlaying", playing);
}
