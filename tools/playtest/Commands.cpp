/*
 * Runs one script line: the first word picks a function from the table, and that function reads
 * the words left in the same Arguments. A name that is not in the table raises PlaytestFailure.
 */
#include "playtest/Commands.h"

namespace {

struct Command {
    std::string_view name;
    void (*run)(Playtest&, Arguments&);
};

constexpr Command COMMANDS[] = {
    {"press", commands::press},   // left|right|up|down [FRAMES]
    {"swipe", commands::swipe},   // left|right|up|down
    {"tap", commands::tap},       // X Y
    {"focus", commands::focus},   // off|on
    {"wait", commands::wait},     // FRAMES
    {"expect", commands::expect}, // CONDITION
    {"until", commands::until},   // CONDITION [FRAMES]
    {"state", commands::state},   //
    {"shot", commands::shot},     // FILE
    {"click", commands::click},   // BUTTON
    {"chase", commands::chase},   // CONDITION [FRAMES]
    {"dodge", commands::dodge},   // CONDITION [FRAMES]
    {"monkey", commands::monkey}, // FRAMES
    {"level", commands::level},   // INDEX [boss]
    {"endure", commands::endure}, // off|on
    {"hurt", commands::hurt},     // HEARTS
    {"wound", commands::wound},   //
};

} // namespace

void runCommand(Playtest& playtest, Arguments arguments)
{
    // Tested before a word is taken, so that a blank line is not looked up as a command.
    if (arguments.atEnd())
        return;
    // Taking the name moves `arguments` on, so the command finds its own first word next.
    const std::string name = arguments.word();
    for (const Command& command : COMMANDS)
        if (command.name == name)
            return command.run(playtest, arguments);
    throw PlaytestFailure("there is no command \"" + name + "\"");
}
