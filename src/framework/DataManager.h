#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace common {

class ICsvBase;
struct DramaData;

/// Holds the texts of the current language, and the CSV tables that have been read.
class DataManager {
public:
    using Document = std::map<std::string, std::string, std::less<>>;

    DataManager();
    static DataManager& instance();

    /// Reads a language document, such as "Data/DocEn". Nothing is cached.
    static Document getData(std::string_view fileName);
    /// The document of one of Config's language codes; English for any other.
    static std::string_view documentOf(int language);
    /// Takes that language's texts, and its way of drawing the characters that several languages share.
    void loadLanguage(int language);

    /// A key that is missing logs an error, and gives the English text or else the key itself.
    std::string getDoc(std::string_view idx);

    // CSV files, named without ".csv", with the types of csv/CsvTables.h. Each is read once. A malformed one throws
    // CsvError, and nothing of it is kept.

    template <class Table>
    void loadCsvData(const std::string& fileName)
    {
        loadCsvData(fileName, std::make_shared<Table>());
    }

    /// Throws CsvError when it has not been loaded, and std::bad_cast when it was loaded as another kind of table.
    template <class Table>
    const Table& getCsvData(const std::string& idx) const
    {
        return dynamic_cast<const Table&>(keptTable(idx));
    }

    const std::vector<DramaData>& getDramaData(const std::string& fileName);

    /// A sample record with 1 in every field, whatever the row holds.
    template <class Record>
    static Record analyseData(std::string_view /*row*/)
    {
        Record record;
        for (const auto& property : record.properties())
            property.set("1");
        return record;
    }

    Document doc;

private:
    void loadCsvData(const std::string& fileName, std::shared_ptr<ICsvBase> table);
    const ICsvBase& keptTable(const std::string& idx) const;

    std::map<std::string, std::shared_ptr<const ICsvBase>> csvs;
    std::map<std::string, std::shared_ptr<const std::vector<DramaData>>> dramas;
    Document _english; ///< Read when it is first needed.
};

} // namespace common

/// The text of a key in the current language.
inline std::string getDoc(std::string_view key)
{
    return common::DataManager::instance().getDoc(key);
}
