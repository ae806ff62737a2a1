/*
 * Loads the texts of a language and looks them up by key. loadLanguage() replaces the current
 * document and sets the matching font face; getDoc() searches that document, then the English one,
 * then falls back to the key.
 */
#include "framework/DataManager.h"

#include "engine/canvas/Fonts.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "framework/Config.h"
#include "framework/Data.h"

#include <nlohmann/json.hpp>

namespace common {
namespace {

// Languages without a case here, English among them, get the Simplified face.
CjkFace cjkFaceOf(int language)
{
    switch (language) {
    case Config::Language_CNF: return CjkFace::Traditional;
    case Config::Language_JA: return CjkFace::Japanese;
    case Config::Language_KO: return CjkFace::Korean;
    default: return CjkFace::Simplified;
    }
}

} // namespace

DataManager::DataManager()
{
    // Once the app holds its instance, constructing a second one throws.
    if (app().hasService<DataManager>())
        throw std::logic_error("datamanager is a singleton");
}

DataManager& DataManager::instance()
{
    return app().service<DataManager>();
}

DataManager::Document DataManager::getData(std::string_view fileName)
{
    const std::string file = fmt::format("{}.json", fileName);
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // fails the check below as well.
    const auto json = nlohmann::json::parse(readFile(assets().path(file)), nullptr, false);
    if (!json.is_object())
        throw DataError(file + ": must be a JSON object of texts");
    Document texts;
    // Values that are not strings are kept as their JSON text, so 12 becomes "12".
    for (const auto& [key, value] : json.items())
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return texts;
}

std::string_view DataManager::documentOf(int language)
{
    switch (language) {
    case Config::Language_CN: return "Data/Doc";
    case Config::Language_CNF: return "Data/DocTr";
    case Config::Language_JA: return "Data/DocJa";
    case Config::Language_KO: return "Data/DocKo";
    default: return "Data/DocEn";
    }
}

void DataManager::loadLanguage(int language)
{
    // If reading throws, the assignment does not happen, and the old texts and font face both
    // stay.
    doc = getData(documentOf(language));
    fonts().preferredCjk = cjkFaceOf(language);
}

std::string DataManager::getDoc(std::string_view idx)
{
    if (const auto found = doc.find(idx); found != doc.end())
        return found->second;
    logError("there is no text \"{}\" in the current language", idx);
    // English is read at the first missing key, so a complete language never loads it.
    if (_english.empty())
        _english = getData(documentOf(Config::Language_EN));
    const auto found = _english.find(idx);
    return found == _english.end() ? std::string(idx) : found->second;
}

} // namespace common
