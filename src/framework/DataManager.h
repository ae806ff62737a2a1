#pragma once

#include <map>
#include <string>

namespace common {

/// Holds the texts of the current language.
class DataManager {
public:
    using Document = std::map<std::string, std::string, std::less<>>;

    DataManager();
    static DataManager& instance();

    /// Reads a language document, such as "Data/DocEn". Nothing is cached.
    static Document getData(std::string_view fileName);
    /// The document of one of Config's language codes; English for any other.
    static std::string_view documentOf(int language);
    void loadLanguage(int language);

    /// A key that is missing logs an error, and gives the English text or else the key itself.
    std::string getDoc(std::string_view idx);

    Document doc;

private:
    Document _english; ///< Read when it is first needed.
};

} // namespace common

/// The text of a key in the current language.
inline std::string getDoc(std::string_view key)
{
    return common::DataManager::instance().getDoc(key);
}
