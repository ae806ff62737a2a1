/*
 * Loads tables from the assets and keeps them by file name, so that each is parsed once. Keyed
 * tables go into csvs and drama rows into dramas, and a file that fails to parse is kept in
 * neither, so the next call reads it again.
 */
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "framework/DataManager.h"
#include "framework/csv/CsvTables.h"

#include <fmt/core.h>

namespace common {
namespace {

void readResource(const std::string& fileName, CsvRecordType type, const CsvRowHandler& onRow)
{
    const std::string file = fileName + ".csv";
    try {
        readCsv(engine::readFile(engine::assets().path(file)), type, onRow);
    } catch (const CsvError& error) {
        throw CsvError(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace

void DataManager::loadCsvData(const std::string& fileName, std::shared_ptr<ICsvBase> table)
{
    // The first table under a name stays; a later one is dropped unfilled.
    if (csvs.contains(fileName))
        return;
    readResource(fileName, table->getUnitType(),
                 [&](std::string_view key, const CsvRecord& row) { table->addObj(key, row); });
    csvs[fileName] = std::move(table);
}

const ICsvBase& DataManager::keptTable(const std::string& idx) const
{
    const auto found = csvs.find(idx);
    if (found == csvs.end())
        throw CsvError(fmt::format("the table \"{}\" has not been loaded", idx));
    return *found->second;
}

const std::vector<DramaData>& DataManager::getDramaData(const std::string& fileName)
{
    if (!dramas.contains(fileName)) {
        auto rows = std::make_shared<std::vector<DramaData>>();
        readResource(fileName, makeCsvRecord<DramaData>, [&](std::string_view, const CsvRecord& row) {
            // The cast holds because readCsv makes each row with the function passed here.
            rows->push_back(static_cast<const DramaData&>(row));
        });
        dramas[fileName] = std::move(rows);
    }
    return *dramas[fileName];
}

} // namespace common
