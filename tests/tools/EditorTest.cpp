/*
 * Runs the level editor as a separate program on a private copy of the level data, then checks the
 * files, or boots the game on them. The fixture builds that copy and points config.assetFolder at
 * it before a test starts the game, so edit() and the game work on the same files. The last test
 * instead uses the MapEditor component directly, inside a scene.
 */
#include "board/GameController.h"
#include "board/editor/MapEditor.h"
#include "engine/core/Files.h"
#include "hero/Prince.h"
#include "services/UserDataController.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// Edits a copy of the baked data, which the game can then be started on.
class EditorTest : public GameTest {
protected:
    // Only Data is copied, since the editor writes there; the other entries are links to the baked
    // assets.
    EditorTest()
    {
        fs::create_directory(folder / "assets");
        for (const auto& entry : fs::directory_iterator(config.assetFolder))
            if (entry.path().filename() != "Data")
                fs::create_symlink(entry, folder / "assets" / entry.path().filename());
        fs::copy(config.assetFolder + "/Data", data, fs::copy_options::recursive);
        // This comes last because both steps above still read the original folder from the config.
        config.assetFolder = folder / "assets";
    }

    ShellResult edit(const std::string& steps) const
    {
        return runShell(fmt::format("'{}/starstep-editor' --data '{}' {}", buildFolder(), data, steps));
    }

    // Keyed by path and parsed, so two snapshots differ when a file is added, lost or given other
    // values, but not when only its spacing changes.
    nlohmann::json allFiles() const
    {
        nlohmann::json all;
        for (const auto& entry : fs::recursive_directory_iterator(data))
            if (entry.is_regular_file())
                all[entry.path()] = nlohmann::json::parse(readFile(entry.path()));
        return all;
    }

    const std::string data = folder / "assets/Data";
};

TEST_F(EditorTest, SavingALevelUnchangedGivesTheSameLevel)
{
    const auto before = allFiles();
    for (const int level : {0, 1, 2, 3, 4, 10, 11, 12})
        EXPECT_EQ(edit(fmt::format("{} save", level)).err, "");
    // The difference is a list of patch steps, so an empty array means that nothing changed.
    EXPECT_EQ(nlohmann::json::diff(before, allFiles()), nlohmann::json::array());
}

TEST_F(EditorTest, AnEditedLevelPlays)
{
    const std::string picture = folder / "preview.png";
    // 5 by 4 gives 20 tiles; one is removed, one is moved and one is placed on a free cell, which
    // makes 20 again.
    ASSERT_EQ(edit("0 blank 5x4 remove 1,1 move 4,3 2,4 place 0,4:1 start 1,0 preview '" + picture + "' save").exitCode,
              0);
    EXPECT_GT(fs::file_size(picture), 10'000u);

    prefs().setInt(UserDataController::CACHE_GUIDE_FIRST, 1);
    GameController::_curMapIdx = 0;
    changeScene("main");
    ASSERT_GT(ticksUntil([] { return hero().takesInput(); }), 0);
    EXPECT_EQ(board().sortedMapList.size(), 20u);
    EXPECT_EQ(board().getGridData({0, 4})->tile->sprite, sprite("levels/island/tile-1"));
    EXPECT_TRUE(board().checkMovable({2, 4}) && !board().checkMovable({4, 3}));
    // The hero starts on 1,0. Top leads to the hole at 1,1 and must leave it there, so that Right
    // then ends on 2,0; had the first move counted, the end would be another cell.
    for (const Direction direction : {Direction::Top, Direction::Right}) { // the hole, then a tile
        hero().move(direction);
        tick(20);
    }
    EXPECT_EQ(hero().curPos(), Cell(2, 0));
}

TEST_F(EditorTest, BadInputGivesAClearErrorAndChangesNothing)
{
    // One case saves before its bad step, so the comparison at the end also demands that a save
    // earlier in a failing command leaves no trace.
    const auto before = allFiles();
    const std::pair<const char*, const char*> cases[] = {
        {"7 save", "no level 7"},
        {"99 save", "no level 99"},
        {"1 remove 0,0 save remove 2,2", "no tile on 2,2"},
        {"1 place 3,x save", "two numbers"},
        {"1 place 40,0 save", "cells run from"},
        {"1 place 0,0:7 save", "numbered 0 to 1"},
        {"1 remove 1,1 save", "startPoint"},
        {"10 remove 0,0 save", "square without holes"},
        {"1 move 0,0", "needs more"},
        {"1 remove 0,0 preview /proc/nowhere/a.png save", "/proc/nowhere"},
    };
    for (const auto& [steps, message] : cases) {
        const ShellResult result = edit(steps);
        EXPECT_EQ(result.exitCode, 1) << steps;
        EXPECT_THAT(result.err, testing::HasSubstr(message));
    }
    EXPECT_EQ(allFiles(), before);
}

TEST_F(EditorTest, SortingSnapsTilesKeepsTheLatestAndShiftsNegativeCells)
{
    // Three tiles go in and two cells come out, so two of the tiles have to share a cell. Some
    // positions are negative, yet the lowest x and y in the result are 0.
    auto& editor = scene().addChild().add<MapEditor>(loadLevelList());
    const Frames palette = frames("levels/island/tile");
    editor.addTile({}, palette[0]).object().position = {19, 0};
    editor.addTile({}, palette[1]).object().position = {-30, 0};
    editor.addTile({}, palette[0]).object().position = {21, -70};
    editor.sort();
    EXPECT_EQ(editor.eCurTileList, (std::vector<Cell>{{1, 0}, {0, 1}}));
    EXPECT_EQ(editor.eCurSprList, (std::vector{palette[0], palette[1]}));
    // The largest x and the largest y are taken separately: no tile of the list stands on 1,1.
    EXPECT_EQ(editor.emax, Cell(1, 1));
    EXPECT_FALSE(editor.Root->child(0).isActive());
}

} // namespace
