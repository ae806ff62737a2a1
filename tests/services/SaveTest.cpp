/*
 * Checks what becomes of the player's record and preferences on disk through restarts, damage,
 * failed writes and a kill. The record is one encrypted file, written whole by way of a .tmp file,
 * with the previous one kept as .bak; a damaged one is moved to .damaged-N. Preferences live apart
 * in preferences.json and are written in the background. Tests put files in place, restart the
 * game and compare what it then holds; errors they expect must be taken, since a leftover one
 * fails the test.
 */
#include "engine/core/Files.h"
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "services/IOHelper.h"
#include "services/UserDataController.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public GameTest {
protected:
    static std::string encrypted(std::string_view json) { return IOHelper::RijndaelEncrypt(json, IOHelper::haha); }

    // Runs the command-line tool with way as -e or -d, for a check independent of our own code. -a
    // -A means Base64 on a single line, and -K wants the key in hex, hence two digits a byte.
    std::string openssl(std::string_view way, const std::string& input)
    {
        writeFileAtomically(folder / "in", input);
        const std::string command = fmt::format("openssl enc {} -aes-256-ecb -a -A -K {:02x} -in {} -out {}", way,
                                                fmt::join(IOHelper::haha, ""), folder / "in", folder / "out");
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(folder / "out");
    }

    // The save may be replaced while the game runs, since quitting does not write it again;
    // preferences need a quit() first.
    void restartWith(std::string_view saveText)
    {
        writeFileAtomically(save, saveText);
        restart();
    }

    const std::string save = folder / "Save/GameData.sav";
};

TEST_F(SaveTest, OpensslReadsOurSaveAndWeReadItsSave)
{
    // The fields stand in the order in which the game writes them, because the text is compared
    // whole further down.
    const std::string json = R"({"roleBought":[1,3],"sevenDayRewards":[],"bonusLevel":[1,0,0,2,0,0,0],"best":40,)"
                             R"("coin":-7,"infiniteBest":9,"passedIdx":13,"lastDateDay":-1,"lastDailyDay":4,)"
                             R"("backupID":2147483646})";
    restartWith(openssl("-e", json));
    EXPECT_EQ(userData().passedIdx(), 13);
    EXPECT_EQ(global().bonusSetting->getBonusData(BonusType::Box)->level, 2);

    fs::remove(save);
    userData().refreshDataOnLocal();
    EXPECT_EQ(readFile(save).find('\n'), std::string::npos);
    EXPECT_EQ(openssl("-d", readFile(save)), json);
    // Block padding turns 15, 16 and 32 bytes into 16, 32 and 48, and Base64 ends these in two,
    // one and no equals signs.
    for (const std::size_t length : {15, 16, 32}) // each length of Base64's padding
        EXPECT_EQ(IOHelper::RijndaelDecrypt(openssl("-e", std::string(length, 'x')), IOHelper::haha).size(), length);
    EXPECT_THAT(log, testing::Each(testing::Not(HasSubstr(IOHelper::haha))));
}

/// Older versions wrote -1 for a reward never taken, which is the day number of 31 December 1969; an absent preference
/// reads as 0, the day number of 1 January 1970. On both days, a new player and an old save are due both rewards.
TEST_F(SaveTest, NeverIsNoDayOfTheCalendar)
{
    const auto rewardsDue = [] {
        return std::pair{userData().shouldGiveContinusReward(), userData().getLastDailyDay() != now().dayNumber()};
    };
    const std::string oldSave =
        R"({"roleBought":[1],"sevenDayRewards":[],"bonusLevel":[0,0,0,0,0,0,0],"best":0,"coin":0,"infiniteBest":0,)"
        R"("passedIdx":0,"lastDateDay":-1,"lastDailyDay":-1,"backupID":7})";
    for (const auto& [year, month, day] : {std::array{1969, 12, 31}, std::array{1970, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{}-{:02}-{:02}", year, month, day));
        setDate(year, month, day);
        fs::remove(save);
        restart();
        EXPECT_EQ(rewardsDue(), std::pair(true, true)) << "a new player";

        restartWith(encrypted(oldSave));
        EXPECT_EQ(rewardsDue(), std::pair(true, true)) << "an old save";
        ASSERT_TRUE(userData().onGetSevenDaysReward());
        userData().onGetDailyReward();
        restart();
        EXPECT_EQ(rewardsDue(), std::pair(false, false)) << "both taken today";

        // Counters kept without a day beside them are not today's.
        quit();
        // The missing day reads as 0, which is today's number on 1 January 1970, and the counter
        // must still go.
        writeFileAtomically(folder / "preferences.json", R"({"todayCoinWatchAndroid":3})");
        restart();
        EXPECT_EQ(prefs().getInt("todayCoinWatchAndroid"), 0);
    }
}

TEST_F(SaveTest, AMissingOrEmptySaveGivesANewRecordAndErasesThePreferences)
{
    for (const bool missing : {true, false}) {
        userData().onGetCoin(5);
        // The second save makes a .bak, which must not come back when the save is missing or
        // empty.
        userData().onGetCoin(5);
        userData().setFirst(false);
        missing ? void(fs::remove(save)) : writeFileAtomically(save, "");
        restart();
        const DataOnDisk record = *IOHelper::GetData(save);
        EXPECT_EQ(record,
                  (DataOnDisk{.roleBought = {1}, .bonusLevel = std::vector(7, 0), .backupID = record.backupID}));
        EXPECT_GT(record.backupID, 0);
        EXPECT_FALSE(prefs().hasKey("FirstTime") || prefs().hasKey("language"));
        EXPECT_EQ(prefs().getInt("RoleIdx"), 1);
        EXPECT_EQ(userData().roleIdx(), 0);
    }
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndThePreviousOneGoesOn)
{
    const std::string good = readFile(save);
    // From unreadable text to well-formed JSON with wrong contents. Of the two cuts, 36 characters
    // decode to 27 bytes, not a whole number of 16-byte blocks; 64 decode to 48, three whole
    // blocks without the final padding. 99999999999 does not fit an int, and the 40,000 brackets
    // try the depth of nesting.
    const std::string damages[] = {"not Base64!",
                                   " \n",
                                   "====",
                                   good.substr(0, 36),
                                   good.substr(0, 64),
                                   IOHelper::RijndaelEncrypt(R"({"roleBought":[1]})", std::string(32, 'k')),
                                   encrypted("\xff\xfe"),
                                   encrypted("[1]"),
                                   encrypted("{}"),
                                   encrypted(R"({"roleBought":1})"),
                                   encrypted(R"({"roleBought":[1],"coin":"many"})"),
                                   encrypted(R"({"roleBought":[1],"coin":99999999999})"),
                                   encrypted(std::string(40'000, '[')),
                                   std::string(3 << 20, 'A')};
    // A recovery keeps the preferences, while a missing save erases them.
    userData().setOperation(1);
    for (int number = 1; const std::string& damage : damages) {
        SCOPED_TRACE(number);
        // Saved first, this record moves to .bak when 1000 is saved, so number is the amount the
        // recovery must bring back.
        userData().setCoin(number);
        userData().setCoin(1000);
        restartWith(damage);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("the previous save")));
        restart(); // it has been mended on disk too
        EXPECT_EQ(userData().coin(), number++);
        EXPECT_EQ(userData().operation(), 1);
    }
    // Each damaged file is kept byte for byte, numbered 1 to 14. EXPECT_TRUE keeps a mismatch from
    // printing megabytes.
    for (int number = 1; const std::string& damage : damages)
        EXPECT_TRUE(readFile(fmt::format("{}.damaged-{}", save, number++)) == damage);
}

TEST_F(SaveTest, WithoutAGoodPreviousSaveANewRecordStarts)
{
    userData().onGetCoin(5);
    writeFileAtomically(save + ".bak", "also damaged");
    fs::remove(save);
    fs::create_directory(save);
    restart();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("a new record")));
    EXPECT_EQ(IOHelper::GetData(save)->coin, 0);
    EXPECT_TRUE(fs::is_directory(save + ".damaged-1"));
}

TEST_F(SaveTest, BadPreferencesLeaveAPlayableGameAndTheSaveAlone)
{
    userData().onGetCoin(5);
    const std::string before = readFile(save);
    // Broken JSON, wrong types, values out of range and, last, a role not owned. None may log an
    // error, as TearDown() expects none.
    for (const char* text :
         {"", "{", "[1]", R"({"language":"ja","RoleIdx":1e99})", R"({"language":9,"RoleIdx":10,"Operation":2})",
          R"({"language":-1,"RoleIdx":-1,"Operation":-1})", R"({"RoleIdx":3})"}) {
        SCOPED_TRACE(text);
        quit(); // a running game writes its preferences over whatever else was put there
        writeFileAtomically(folder / "preferences.json", text);
        restart();
        EXPECT_EQ(userData().language(), 1);
        EXPECT_EQ(userData().operation(), 0);
        EXPECT_EQ(global().roleSetting->curRoleData().uID, 1);
        EXPECT_EQ(readFile(save), before);
    }
}

TEST_F(SaveTest, PreferencesAreWrittenBehindTheGameAndAFailureIsLoggedByTheEnd)
{
    const fs::path file = folder / "preferences.json";
    for (int operation : {1, 0, 1})
        prefs().setInt("Operation", operation); // the writer may skip all but the last
    restart();
    EXPECT_EQ(userData().operation(), 1);

    quit();
    fs::create_directory(file.string() + ".tmp"); // in the way of every write
    restart();
    prefs().setInt("Operation", 0);
    // Ends the background writing, so the errors are complete before they are taken.
    quit();
    const std::vector<std::string> failures = takeErrors();
    EXPECT_FALSE(failures.empty());
    EXPECT_THAT(failures, testing::Each(HasSubstr("can't write")));
    EXPECT_THAT(readFile(file), HasSubstr(R"("Operation": 1)"));
}

TEST_F(SaveTest, ARecordIsMadeToFitTheContent)
{
    // Too high, too low and too short: 99 drops to the top level, -3 rises to 0, and the five
    // absent levels become 0.
    restartWith(encrypted(R"({"roleBought":[],"bonusLevel":[99,-3],"coin":500})"));
    EXPECT_TRUE(userData().hadRoleUnlocked(1));
    const auto& bonuses = global().bonusSetting->bonusList;
    EXPECT_EQ(bonuses[0].level, bonuses[0].topLevel());
    EXPECT_EQ(bonuses[1].level, 0);
    EXPECT_TRUE(userData().onBonusUpgrade(3));
    EXPECT_THAT(IOHelper::GetData(save)->bonusLevel, ElementsAre(bonuses[0].topLevel(), 0, 0, 1, 0, 0, 0));
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldFileAndTheNextOneCatchesUp)
{
    userData().onGetCoin(5);
    // Writes through this link fail as on a full disk.
    fs::create_symlink("/dev/full", save + ".tmp");
    EXPECT_EQ(userData().onGetCoin(10), 15);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(IOHelper::GetData(save)->coin, 5);
    // Saves the whole record, so the 15 coins held in memory reach the disk along with the score.
    userData().onScore(3);
    EXPECT_EQ(IOHelper::GetData(save)->coin, 15);
}

// The child saves in a loop and sends a byte through the pipe after each save; the parent kills it
// at a random moment, counts the bytes and compares them with the coins found after a restart.
TEST_F(SaveTest, AKillDuringARunOfSavesLeavesTheOldOrTheNewRecord)
{
    Random moments{7};
    for (int round = 0; round < 30; ++round) {
        const int before = userData().coin();
        int receipts[2]; // a byte for each save that has returned
        ASSERT_EQ(pipe(receipts), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(receipts[0]);
            do
                userData().onGetCoin(1);
            while (write(receipts[1], "x", 1) == 1);
            // Leaves without running destructors, which would remove the folder the parent still
            // uses.
            _exit(1);
        }
        // The count below stops at end of file, which comes only when no write end is open any
        // more.
        close(receipts[1]);
        char receipt = 0;
        int saved = int(read(receipts[0], &receipt, 1));
        usleep(moments.range(0, 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(receipts[0], &receipt, 1) == 1)
            ++saved;
        close(receipts[0]);

        restart();
        // One more if the kill came between a finished save and its byte: after 3 bytes, 3 or 4
        // coins.
        EXPECT_THAT(userData().coin() - before, testing::AnyOf(saved, saved + 1));
        EXPECT_NO_THROW(IOHelper::GetData(save + ".bak"));
    }
}

} // namespace
