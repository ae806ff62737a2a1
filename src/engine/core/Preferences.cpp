#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t LARGEST_FILE = 64 << 10;

bool fitsInt(const nlohmann::json& value)
{
    return value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
}

} // namespace

Preferences::Preferences(std::string path) : _path(std::move(path))
{
    if (std::error_code ignored; !std::filesystem::exists(_path, ignored))
        return;
    try {
        const auto document = nlohmann::json::parse(readFile(_path, LARGEST_FILE));
        if (!document.is_object())
            throw std::runtime_error("not an object");
        for (const auto& [key, value] : document.items())
            if (fitsInt(value))
                _values[key] = value.get<int>();
    } catch (const std::exception&) {
        logWarning("{} can't be read; the settings start afresh", _path);
    }
}

int Preferences::getInt(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? 0 : found->second;
}

void Preferences::setInt(std::string_view key, int value)
{
    if (hasKey(key) && getInt(key) == value && !_unsaved)
        return;
    _values.insert_or_assign(std::string(key), value);
    save();
}

void Preferences::deleteAll()
{
    _values.clear();
    save();
}

void Preferences::save()
{
    try {
        writeFileAtomically(_path, nlohmann::json(_values).dump(2) + "\n");
        _unsaved = false;
    } catch (const std::exception& error) {
        _unsaved = true;
        logError("{}", error.what());
    }
}

} // namespace engine
