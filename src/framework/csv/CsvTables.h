#pragma once

#include "framework/csv/CsvRecords.h"

#include <map>

namespace common {

/// A table that DataManager::loadCsvData can fill.
class ICsvBase {
public:
    virtual ~ICsvBase() = default;

    virtual CsvRecordType getUnitType() const = 0;
    /// `obj` is of the unit type. Throws CsvError when the key is taken.
    virtual void addObj(std::string_view idx, const CsvRecord& obj) = 0;
};

/// Records by the text of their first cell.
template <class Unit>
class CsvTable : public ICsvBase {
public:
    explicit CsvTable(std::string name) : _name(std::move(name)) {}

    std::map<std::string, Unit, std::less<>> units;

    CsvRecordType getUnitType() const override { return makeCsvRecord<Unit>; }

    void addObj(std::string_view idx, const CsvRecord& obj) override
    {
        if (!units.emplace(idx, dynamic_cast<const Unit&>(obj)).second)
            throw CsvError("a second row has the key \"" + std::string(idx) + '"');
    }

    /// Throws CsvError when there is no such row.
    const Unit& getObj(std::string_view idx) const
    {
        const auto found = units.find(idx);
        if (found == units.end())
            throw CsvError(_name + " 不存在 idx = " + std::string(idx));
        return found->second;
    }

private:
    std::string _name;
};

struct CsvLevel : CsvTable<CsvLevelUnit> {
    CsvLevel() : CsvTable("CsvLevel") {}
};

struct CsvPrefabList : CsvTable<CsvPrefabListUnit> {
    CsvPrefabList() : CsvTable("CsvPrefabList") {}
};

} // namespace common
