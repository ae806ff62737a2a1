#pragma once

#include "playtest/Arguments.h"
#include "playtest/Playtest.h"

/// Runs the command that the first word names. An empty line does nothing.
void runCommand(Playtest& playtest, Arguments arguments);

inline constexpr int ONE_MINUTE = 60 * engine::TICKS_PER_SECOND;
inline constexpr int TEN_MINUTES = 10 * ONE_MINUTE;

/// Reads `CONDITION [FRAMES]` and runs frames until it holds, calling `play` before each.
void playUntil(Playtest& playtest, Arguments& arguments, int usualLimit, const engine::Action& play);

/// To add a command, declare it here and give it a row in Commands.cpp and in docs/playtest.md.
namespace commands {

// Controls.cpp: what a player can do
void press(Playtest& playtest, Arguments& arguments);
void swipe(Playtest& playtest, Arguments& arguments);
void tap(Playtest& playtest, Arguments& arguments);
void click(Playtest& playtest, Arguments& arguments);
void focus(Playtest& playtest, Arguments& arguments);

// Watching.cpp: waiting and looking
void wait(Playtest& playtest, Arguments& arguments);
void expect(Playtest& playtest, Arguments& arguments);
void until(Playtest& playtest, Arguments& arguments);
void state(Playtest& playtest, Arguments& arguments);
void shot(Playtest& playtest, Arguments& arguments);

// Autopilot.cpp, Dodge.cpp, Monkey.cpp: playing by itself
void chase(Playtest& playtest, Arguments& arguments);
void dodge(Playtest& playtest, Arguments& arguments);
void monkey(Playtest& playtest, Arguments& arguments);

// Shortcuts.cpp: the only commands that reach past the player's controls
void level(Playtest& playtest, Arguments& arguments);
void endure(Playtest& playtest, Arguments& arguments);
void hurt(Playtest& playtest, Arguments& arguments);
void wound(Playtest& playtest, Arguments& arguments);

} // namespace commands
