// Every reader of outside data is fed damaged copies of good files. It may refuse them with its own error, and do
// nothing worse. STARSTEP_FUZZ_SECONDS makes each case run for that long, on fresh numbers; use the sanitized build.

#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "engine/core/Files.h"
#include "framework/Data.h"
#include "framework/DataManager.h"
#include "framework/TextUtil.h"
#include "framework/csv/CsvTables.h"
#include "services/IOHelper.h"
#include "support/GameTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// Damages good samples with a seeded generator and feeds them to a reader. `random` decides the
// picks and the edits, and `sample` tells the reader which sample the input came from. An
// exception that a test does not allow through `mayRefuse` ends the run and prints the input.
class FuzzTest : public GameTest {
protected:
    /// Calls `read` with `usualCount` damaged copies of the samples.
    void fuzz(int usualCount, const std::vector<std::string>& samples,
              const std::function<void(const std::string&)>& read)
    {
        // Without the variable the deadline is now, so `usualCount` alone decides the length of
        // the loop, and seed 1 gives the same inputs on each run. With it, the loop goes on until
        // both the count and the time are reached.
        const char* asked = std::getenv("STARSTEP_FUZZ_SECONDS");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(asked ? std::atoi(asked) : 0);
        random = Random(asked ? std::uint64_t(std::time(nullptr)) : 1);
        int count = 0;
        for (; count < usualCount || std::chrono::steady_clock::now() < end; ++count) {
            sample = std::size_t(random.index(samples));
            const std::string input = damaged(samples[sample]);
            ASSERT_NO_THROW(read(input)) << input;
            log.clear();
            errors.clear();
        }
        if (asked)
            fmt::print("{} inputs\n", count);
    }

    std::string damaged(std::string text)
    {
        // Among these are numbers too large for a 32-bit integer or a float, values of the wrong
        // JSON type, a byte that is not valid UTF-8 and half a surrogate pair.
        constexpr std::string_view TOKENS[] = {
            "-1",    "0",    "1",    "7",  "13",   "99",      "2147483647", "-2147483648", "4294967296", "1e39",
            "0.001", "null", "true", "[]", "{}",   "\"\"",    "[[",         "\"",          ",",          ".",
            "#",     "\r\n", "end",  "//", "/%s/", "<color=", "</color>",   "\xff",        "\\ud800"};
        // Upper bounds are exclusive here, so a copy gets one to three edits. It gets fewer if it
        // runs empty, because picking a position needs at least one character.
        for (int edits = random.range(1, 4); edits > 0 && !text.empty(); --edits) {
            const auto at = std::size_t(random.index(text));
            const auto span = std::size_t(random.range(1, 24));
            const std::string_view token = TOKENS[random.range(0, int(std::size(TOKENS)))];
            // The first digit at or after `at`; with none left, the number edit changes nothing.
            // In `"coin":900` a position on `coin` leads to the 9, and the whole 900 is replaced.
            const std::size_t number = text.find_first_of("0123456789", at);
            switch (random.range(0, 8)) {
            case 0: text[at] = char(random.range(0, 256)); break;
            case 1: text.erase(at, span); break;
            case 2: text.insert(at, text.substr(at, span)); break;
            case 3: text.insert(at, token); break;
            default: // most often a number changes, which leaves a file that gets past the parser
                // For a number at the very end of the text the computed length runs past it, and
                // `replace` cuts it to what is there.
                if (number != std::string::npos)
                    text.replace(number, text.find_first_not_of("0123456789.", number) - number,
                                 random.coinToss() ? std::string(token) : std::to_string(random.range(-2, 20)));
            }
        }
        return text;
    }

    template <class Refusal>
    static void mayRefuse(const Action& read)
    {
        // Only the reader's own error type is swallowed. Any other exception passes through to the
        // assertion in `fuzz`.
        try {
            read();
        } catch (const Refusal&) {
        }
    }

    void bootWith(const std::string& file, const std::string& content)
    {
        quit();
        // Clearing the folder keeps files that an earlier input left there out of this start.
        std::filesystem::remove_all(folder / "Save");
        std::filesystem::create_directory(folder / "Save");
        // The good save goes in first and the tested file second, so a test of the save itself
        // overwrites it, while a test of another file boots with an undamaged save.
        std::ofstream(folder / "Save/GameData.sav") << IOHelper::RijndaelEncrypt(SAVE, IOHelper::haha);
        std::ofstream(folder / file) << content;
        restart();
        for (const char* name : {"secondScene", "main"}) {
            changeScene(name);
            tick(3);
        }
    }

    static std::string baked(const std::string& name) { return readFile(assets().path("Data/" + name + ".json")); }

    static constexpr const char* SAVE =
        R"({"roleBought":[1,2],"sevenDayRewards":[0,1],"bonusLevel":[1,0,2,0,0,0,0],"best":40,"coin":900,)"
        R"("infiniteBest":12,"passedIdx":3,"lastDateDay":4,"lastDailyDay":5,"backupID":77})";
    Random random{1};
    std::size_t sample = 0;
};

TEST_F(FuzzTest, Saves)
{
    // Two of the three samples are damaged before encryption, so the damage lies in the decrypted
    // text. The third is damaged as encrypted text, which puts decryption itself to the test.
    fuzz(30, {SAVE, SAVE, IOHelper::RijndaelEncrypt(SAVE, IOHelper::haha)}, [this](const std::string& input) {
        bootWith("Save/GameData.sav", sample == 2 ? input : IOHelper::RijndaelEncrypt(input, IOHelper::haha));
    });
}

TEST_F(FuzzTest, Preferences)
{
    const char* good =
        R"({"Operation":1,"RoleIdx":1,"language":4,"lastDay":5,"videoTime":2,"cacheMusicOn":1,"hasMeetBoss":1,)"
        R"("todayCoinWatchAndroid":2,"lastWatchSecAndroid":3600,"lastWatchDayAndroid":5})";
    fuzz(30, {good}, [this](const std::string& input) { bootWith("preferences.json", input); });
}

TEST_F(FuzzTest, LevelsAndBosses)
{
    const LevelList list = loadLevelList();
    std::vector<MapData> levels;
    std::vector<std::string> samples; // three for each level: its record, its resource and its boss
    for (const int index : {0, 1, 2, 3, 4, 11, 12}) {
        MapData& level = levels.emplace_back(list.mapList[std::size_t(index)]);
        level.copyFromResources(loadMapResourse(level));
        samples.push_back(baked(fmt::format("levels/{}", index)));
        samples.push_back(baked(level.resoursePath));
        samples.push_back(baked(fmt::format("bosses/{}", level.bossTf->kind.name)));
    }
    fuzz(1000, samples, [&](const std::string& input) {
        mayRefuse<DataError>([&] {
            // Samples come in threes, in the order of `levels`: sample 16 gives 16 / 3 = 5, the
            // entry for level 11, and 16 % 3 = 1, its resource. The readers get undamaged data for
            // the other parts they need.
            const MapData& level = levels[sample / 3];
            const Data data = Data::parse(input, "fuzzed.json");
            if (sample % 3 == 0)
                readMapResourse(Data::parse(samples[sample + 1], "resource.json"), readMapData(data));
            else if (sample % 3 == 1)
                readMapResourse(data, level);
            else
                readBoss(level.bossTf->kind, data, level);
        });
    });
}

TEST_F(FuzzTest, LanguageDocuments)
{
    // The documents are read by their path under the assets.
    const std::string name = std::filesystem::relative(folder / "Doc", config.assetFolder);
    auto& text = scene().addChild().add<Text>();
    text.object().size = {60, 30};
    const char* good = R"({"a": "Level /%n/: <color=#ff0000>/%s/ 12</color>", "b": "星は逃げない。3\n별 4", "c": 5})";
    fuzz(500, {good}, [&](const std::string& input) {
        std::ofstream(folder / "Doc.json") << input;
        mayRefuse<DataError>([&] {
            // Parsing is only the first step: each line that survives it also goes through colour
            // analysis, conversion to rich text and an overflow check.
            for (const auto& [key, line] : common::DataManager::getData(name)) {
                common::TextUtil::analyseColorText(line);
                text.setText(common::TextUtil::toRichText(line, key));
                text.overflows();
            }
        });
    });
}

TEST_F(FuzzTest, CsvTables)
{
    const char* good =
        "//levels\r\nId,BulletType,PlanetGap,Talks,Other\r\n1,2,0.5,hello,9\r\n//gap\r\n2,30,1.25,,8\r\nEND\r\n";
    fuzz(2000, {good, "3,4,15"}, [](const std::string& input) {
        using namespace common;
        mayRefuse<CsvError>(
            [&] { readCsv(input, makeCsvRecord<CsvLevelUnit>, [](std::string_view, const CsvRecord&) {}); });
        // A second guard, so that an input refused as a table is still tried as a list of
        // integers.
        mayRefuse<CsvError>([&] { CsvConfig::stringToIntArray(input); });
    });
}

} // namespace
