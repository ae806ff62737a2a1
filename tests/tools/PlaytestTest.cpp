/*
 * Checks the playtest language at three levels: conditions against a hand-written state, lines run
 * on a game within the test, and a whole script piped into the separate program. Frame numbers
 * serve as the measure throughout, since they show how far a line let the game advance.
 */
#include "playtest/Playtest.h"

#include "engine/core/Files.h"
#include "playtest/Condition.h"
#include "support/Folders.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(Playtest, Conditions)
{
    const auto state = nlohmann::ordered_json::parse(R"({"scene": "main", "running": true, "boss": null,
        "hero": {"life": 2}, "roles": [1, 4], "texts": ["23", "New record"]})");
    const auto holds = [&](const char* text) {
        Arguments words(text);
        return Condition(words).holds(state);
    };
    // boss is null, so boss.hp reads as null too. It equals null, but it is neither below 1 nor
    // equal to 0, as the false cases below show. `has` compares whole elements: 23 finds the text
    // "23", while 2 does not.
    for (const char* text : {"scene == main", "running != false", "hero.life == 2.0", "hero.life <= 2",
                             "hero.life > -1", "boss.hp == null", "roles has 4", "roles.1 == 4", "texts has 23",
                             "texts has \"New record\"", "panels lacks PauseView"})
        EXPECT_TRUE(holds(text)) << text;
    for (const char* text : {"scene != main", "hero.life < 2", "hero.life >= 3", "hero.life == null", "boss.hp < 1",
                             "boss.hp == 0", "roles lacks 1", "texts has 2", "scene.x == main"})
        EXPECT_FALSE(holds(text)) << text;
}

TEST(Playtest, RefusesBadLinesBeforeActing)
{
    Playtest game;
    for (const char* line : {"jump", "wait", "wait -1", "wait 3x", "wait 1 2", "press sideways", "tap 1",
                             "expect frame = 0", "expect frame == 1", "until frame > soon"})
        EXPECT_THROW(game.run(line), PlaytestFailure) << line;
    game.run("  # nothing");
    // Still at frame 0, so none of the refused lines ticked the game before it threw.
    EXPECT_TRUE(game.holds("frame == 0"));

    // The last number is the limit in ticks. From frame 0, three ticks reach frame 3 and miss 4;
    // three more reach 6 exactly.
    EXPECT_THROW(game.run("until frame == 4 3"), PlaytestFailure);
    EXPECT_NO_THROW(game.run("until frame == 6 3"));
}

TEST(Playtest, ControlsReachTheGame)
{
    Playtest game;
    int presses = 0, heldFrames = 0;
    std::vector<Vec2> touches;
    game.afterTick = [&] {
        presses += input().wasPressed(Key::Left);
        heldFrames += input().isHeld(Key::Left);
        if (input().touch())
            touches.push_back(input().touch()->position);
    };
    for (const char* line : {"press left 3", "press left", "tap 10 60", "swipe down"})
        game.run(line);
    // Held for 3 frames and then for 1, the key counts 4 held frames but 2 presses, so it has to
    // be released between the two lines.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(heldFrames, 4);
    // A tap at 60 arrives as y 900, because the line counts down from the top of a screen 960 high
    // and input counts up from the bottom. The swipe starts at the middle, 270,480, and ends 135
    // lower.
    EXPECT_EQ(touches, (std::vector<Vec2>{{10, 900}, {10, 900}, {270, 480}, {270, 345}, {270, 345}}));
}

TEST(Playtest, TheProgramPrintsOnlyTheStateAndStopsAtAFailure)
{
    const TempFolder folder;
    writeFileAtomically(folder / "script", "wait 5\nshot a.png\nstate\nexpect frame == 6\nstate\n");
    const auto result = runShell(fmt::format("cd '{}'; '{}/starstep-playtest' <script", folder.path(), buildFolder()));
    EXPECT_EQ(result.exitCode, 1);
    // Parsing fails on a second document, so this also shows that the state after the failing line
    // was not printed and that `shot` put nothing into the output.
    EXPECT_EQ(nlohmann::json::parse(result.out)["frame"], 5);
    EXPECT_THAT(result.err, StartsWith("line 4: expect frame == 6"));
    EXPECT_THAT(result.err, HasSubstr(result.out));
    EXPECT_THAT(readFile(folder / "a.png"), StartsWith("\x89PNG"));
}

} // namespace
