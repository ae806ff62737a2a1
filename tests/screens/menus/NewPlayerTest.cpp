/*
 * Plays a scripted first session, then starts a second game on the same data folder and checks
 * that language, roles, coins, upgrades and controls are all found again. The script's lines run
 * one by one, so a failure names its line.
 */
#include "playtest/Playtest.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

TEST(NewPlayer, FindsEverythingKeptAfterARestart)
{
    const TempFolder folder;
    const PlaytestOptions options{.dataFolder = folder.path()};
    // Optional, so that emplace() below ends the first game before it builds the second on the
    // same folder.
    std::optional<Playtest> game(options);
    std::ifstream script(sourceFolder() + "/tests/play/new-player.play");
    for (std::string line; std::getline(script, line);)
        ASSERT_NO_THROW(game->run(line)) << line;
    // Kept as text, because it is later joined into a condition for the second game.
    const std::string coins = game->state()["coins"].dump();

    game.emplace(options);
    for (const char* line : {"until scene == home", "wait 70", "tap 270 480", "until scene == secondScene", "wait 5",
                             "expect language == 5", "expect roles has 2", "expect panels lacks SevenDayReward",
                             "expect panels lacks UIGuide", "click SecondView.onClickUpgrade", "expect texts has 300",
                             "click BonusUpgradeView.onClickQuit", "click SecondView.onClickSetting"})
        ASSERT_NO_THROW(game->run(line)) << line;
    const auto texts = game->state()["texts"];
    EXPECT_NE(std::ranges::find(texts, "화면 화살표\n버튼만"), texts.end()) << texts.dump();
    EXPECT_TRUE(game->holds("coins == " + coins));
    EXPECT_EQ(engine::prefs().getInt("RoleIdx"), 1);
}
