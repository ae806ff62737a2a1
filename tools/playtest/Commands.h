#pragma once

#include "playtest/Arguments.h"
#include "playtest/Playtest.h"

/// Runs the command that the first word names. An empty line does nothing.
void runCommand(Playtest& playtest, Arguments arguments);

/// To add a command, declare it here and give it a row in Commands.cpp and in docs/playtest.md.
namespace commands {

// Controls.cpp: what a player can do
void press(Playtest& playtest, Arguments& arguments);
void swipe(Playtest& playtest, Arguments& arguments);
void tap(Playtest& playtest, Arguments& arguments);
void focus(Playtest& playtest, Arguments& arguments);

// Watching.cpp: waiting and looking
void wait(Playtest& playtest, Arguments& arguments);
void expect(Playtest& playtest, Arguments& arguments);
void until(Playtest& playtest, Arguments& arguments);
void state(Playtest& playtest, Arguments& arguments);
void shot(Playtest& playtest, Arguments& arguments);

} // namespace commands
