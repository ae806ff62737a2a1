/*
 * Builds the island scene: twinkling lights, drifting clouds and gulls, a rocking boat, and a
 * whale whose animation is timed by a coroutine instead of looping.
 */
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/Scenery.h"
#include "board/backgrounds/StarRotation.h"

namespace {

Routine spout(SpriteAnimation* whale)
{
    for (;;) {
        co_await seconds(4);
        // Going back to frame 0 at the end gives the whale a fixed picture to rest on.
        whale->play(1, false, [whale](Object&) { whale->setCurFrameIdx(0); });
    }
}

} // namespace

Object& islandBackground(Object& parent)
{
    Scenery island(parent, "island");
    pulse(island.piece("twinkle", {60, 190}), 0.5f, 2.2f);
    pulse(island.piece("twinkle", {-110, 170}, 0.6f), 1.7f, 3);
    orbit(island.piece("twinkle", {0, 192}, 0.8f), {0, 170}, {130, 22}, 0.25f);
    drift(island.piece("cloud", {-70, 185}, 0.8f), 4);
    drift(island.piece("cloud", {120, 150}, 0.6f), 2.5f);
    drift(island.piece("gull", {-120, 80}), 22);
    drift(island.piece("gull", {-145, 92}, 0.7f), 22);

    SpriteAnimation& boat = island.piece("boat", {-136, -130});
    bob(boat, {0, 2}, 2.6f);
    sway(boat, 4, 3.4f);
    // Frame rate 0 keeps piece() from looping it, which leaves playback to spout().
    SpriteAnimation& whale = island.piece("whale", {112, -222}, 1, 0);
    whale.startRoutine(spout(&whale));
    return island.root;
}
