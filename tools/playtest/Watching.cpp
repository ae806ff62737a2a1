/*
 * Script commands that let frames pass, test a condition or output the game's state. They read
 * their arguments in order and call finish() before acting on the playtest. A condition that fails
 * is reported by throwing PlaytestFailure, which stops the script.
 */
#include "playtest/Commands.h"
#include "playtest/Condition.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <ostream>

void commands::wait(Playtest& playtest, Arguments& arguments)
{
    const int frames = arguments.number();
    arguments.finish();
    playtest.tick(frames);
}

void commands::expect(Playtest& playtest, Arguments& arguments)
{
    const Condition condition(arguments);
    arguments.finish();
    if (!playtest.holds(condition))
        throw PlaytestFailure("it does not hold");
}

void playUntil(Playtest& playtest, Arguments& arguments, int usualLimit, const engine::Action& play)
{
    const Condition condition(arguments);
    const int limit = arguments.number(usualLimit);
    arguments.finish();
    // The test comes before the frame, so a condition that already holds costs no frames and never
    // calls play. With a limit of 2 it is tested three times, with two frames between, before the
    // throw.
    for (int waited = 0; !playtest.holds(condition); ++waited) {
        if (waited == limit)
            throw PlaytestFailure(fmt::format("it still does not hold after {} frames", limit));
        play();
        playtest.tick();
    }
}

void commands::until(Playtest& playtest, Arguments& arguments)
{
    playUntil(playtest, arguments, ONE_MINUTE, [] {});
}

void commands::state(Playtest& playtest, Arguments& arguments)
{
    arguments.finish();
    *playtest.output << playtest.state().dump() << std::endl;
}

void commands::shot(Playtest& playtest, Arguments& arguments)
{
    const std::string file = arguments.word();
    arguments.finish();
    playtest.saveShot(file);
}
