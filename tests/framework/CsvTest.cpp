/*
 * Writes small tables to a temporary file and reads them back through the data manager, as keyed
 * tables, as drama rows and as single values. Every table in a test goes to the same file and so
 * has the same resource name. That makes the cache visible: a name that loaded well is not read
 * again, while one that failed is.
 */
#include "engine/core/Files.h"
#include "framework/DataManager.h"
#include "framework/csv/CsvTables.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace common;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Csv : public EngineTest {
protected:
    /// Returns the file's name as a resource.
    std::string write(std::string_view text)
    {
        engine::writeFileAtomically(folder / "table.csv", text);
        return std::filesystem::relative(folder / "table", application.config.assetFolder);
    }

    DataManager& data = DataManager::instance();
};

TEST_F(Csv, ReadsRowsByTheirHeaderUpToTheEndAndOnlyOnce)
{
    // The two notes are skipped, the cell beyond the header is ignored and the end mark counts in
    // any mix of case, so row 4 is never read. Spaces inside a cell are kept.
    const std::string name = write("// note\r\nId,Remark,Path\r\n1,x, a\r\n// 3,x,c\r\n2,y,b,spare\r\nEnD\r\n4,z,d");
    data.loadCsvData<CsvPrefabList>(name);
    // The name is already loaded, so this new text must leave the table as it was.
    data.loadCsvData<CsvPrefabList>(write("Id,Path\r\n9,new"));

    const auto& table = data.getCsvData<CsvPrefabList>(name);
    EXPECT_EQ(table.units.size(), 2u);
    EXPECT_EQ(table.getObj("1").Path, " a");
    EXPECT_EQ(table.getObj("2").Id, 2);
    EXPECT_THAT([&] { table.getObj("4"); }, ThrowsMessage<CsvError>("CsvPrefabList 不存在 idx = 4"));
    EXPECT_THROW(data.getCsvData<CsvLevel>(name), std::bad_cast);
}

TEST_F(Csv, AMalformedTableGivesItsErrorAndIsNotKept)
{
    // Lines are counted from 1 with the header included. The eleven-digit id is made of digits
    // only but does not fit an int, so it gets the same message as 1.5.
    const std::pair<const char*, const char*> cases[] = {
        {"", "table.csv: there is no header"},
        {"// only a note", "there is no header"},
        {"Id,PlanetGap\r\n1,2\r\n2", "line 3: the header has 2 cells"},
        {"Id,PlanetGap\r\n1.5,2", "line 2: \"1.5\" is not a whole number"},
        {"Id,PlanetGap\r\n99999999999,2", "is not a whole number"},
        {"Id,PlanetGap\r\n1,", "\"\" is not a number"},
        {"Id,PlanetGap\r\n1,2\r\n1,3", "line 3: a second row"},
    };
    for (const auto& [text, message] : cases) {
        const std::string name = write(text);
        EXPECT_THAT([&] { data.loadCsvData<CsvLevel>(name); }, ThrowsMessage<CsvError>(HasSubstr(message)));
        EXPECT_THROW(data.getCsvData<CsvLevel>(name), CsvError) << text;
    }
}

TEST_F(Csv, DramaRowsKeepTheirOrderAndAreReadOnce)
{
    // The bad second row discards the good first one too, and the failure is not remembered: the
    // next call reads the same name afresh.
    EXPECT_THROW(data.getDramaData(write("ID,Time\r\n1,1\r\n2,soon")), CsvError);
    const auto& rows = data.getDramaData(write("ID,Time\r\n7,0.25\r\n7,2"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Time, 0.25f);
    EXPECT_EQ(rows[1].ComID, -1);
    // The file is empty by now, so only rows kept from the earlier call can give the same address.
    EXPECT_EQ(&data.getDramaData(write("")), &rows);
}

TEST_F(Csv, ListsAndSampleRecords)
{
    EXPECT_EQ(CsvConfig::stringToIntArray("3,-4"), (std::vector{3, -4}));
    EXPECT_TRUE(CsvConfig::stringToIntArray("").empty());
    // A comma at the end leaves an empty last item, which is an error, whereas a wholly empty text
    // is an empty list.
    EXPECT_THROW(CsvConfig::stringToIntArray("3,"), CsvError);

    const auto sample = DataManager::analyseData<DramaData>("5,5,5");
    EXPECT_EQ(std::tuple(sample.ComID, sample.Time, sample.Param2), std::tuple(1, 1.0f, "1"));
}

} // namespace
