#pragma once

#include "playtest/Playtest.h"

// A player's moves, for commands to build on. Each runs the frames that it takes.

/// The release is seen in the frame after.
void pressKey(Playtest& playtest, engine::Key key, int frames = 1);
void swipeTowards(Playtest& playtest, engine::Key direction);
/// The position is in pixels from the bottom left, as in Input.
void tapAt(Playtest& playtest, engine::Vec2 position);
void changeFocus(Playtest& playtest, bool focused);
