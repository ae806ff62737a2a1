#pragma once

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "hero/Prince.h"
#include "playtest/Playtest.h"

#include <gtest/gtest.h>

/// The real game, driven by playtest lines, with its insides in reach through game(), hero() and board().
class PlayTest : public testing::Test {
protected:
    /// Runs lines that are separated by semicolons. One that fails throws, with the line and the state.
    void run(std::string_view lines);
    void tick(int frames = 1) { playtest->tick(frames); }
    bool holds(std::string_view condition) const { return playtest->holds(condition); }
    /// The ticks until it holds, or -1 if `limit` of them were not enough.
    int ticksUntil(const std::function<bool()>& condition, int limit = 3600);
    /// Starts the application afresh.
    void restart(PlaytestOptions options = {});

    /// Plays that level until its boss's entrance is over. The hero can't be hurt meanwhile, and can afterwards.
    void startFight(int level);
    /// Kills the hero whatever shields it.
    void killHero();
    /// Waits for the revive offer and takes it.
    void revive();

    void TearDown() override { EXPECT_EQ(logger().errorCount, 0); }

    std::optional<Playtest> playtest{std::in_place};
};
