/*
 * Drives the game that `playtest` holds in two ways: semicolon-separated text goes to its
 * interpreter line by line, while the other helpers act on hero() directly or tick until a
 * condition holds.
 */
#include "support/PlayTest.h"

#include <nlohmann/json.hpp>

void PlayTest::run(std::string_view lines)
{
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find(';'));
        // The last line has no semicolon after it, so the count is capped at what is left.
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        try {
            playtest->run(line);
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("{}: {}\n{}", line, failure.what(), playtest->state().dump()));
        }
    }
}

int PlayTest::ticksUntil(const std::function<bool()>& condition, int limit)
{
    // The condition is checked before the first tick, so 0 means it held already, and a limit of 3
    // allows four checks.
    for (int count = 0; count <= limit; ++count, tick())
        if (condition())
            return count;
    return -1;
}

void PlayTest::restart(PlaytestOptions options)
{
    EXPECT_EQ(logger().errorCount, 0);
    playtest.reset();
    playtest.emplace(std::move(options));
}

void PlayTest::startFight(int level)
{
    run(fmt::format("level {} boss", level));
    hero().becameUnbreakable();
    run("chase boss != null; until boss.fighting == true");
    hero().cancelUnbreakable();
}

void PlayTest::killHero()
{
    ticksUntil([] { return !hero().isHurting(); });
    hero().cancelUnbreakable();
    hero().hurt(hero().life(), HurtType::NONE);
}

void PlayTest::revive()
{
    run("until panels has Continue; wait 20; click Continue.onClickVideo; until hero.life > 0 10");
}
