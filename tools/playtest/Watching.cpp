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
    if (!condition.holds(playtest.state()))
        throw PlaytestFailure("it does not hold");
}

void commands::until(Playtest& playtest, Arguments& arguments)
{
    constexpr int ONE_MINUTE = 60 * engine::TICKS_PER_SECOND;
    const Condition condition(arguments);
    const int limit = arguments.number(ONE_MINUTE);
    arguments.finish();
    for (int waited = 0; !condition.holds(playtest.state()); ++waited) {
        if (waited == limit)
            throw PlaytestFailure(fmt::format("it still does not hold after {} frames", limit));
        playtest.tick();
    }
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
