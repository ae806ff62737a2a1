#pragma once

#include <map>
#include <string>

namespace engine {

/// Integers by key, kept in a JSON file that is replaced at every change. A file that can't be read counts as empty;
/// a write that fails is logged, and the next change tries again.
class Preferences {
public:
    explicit Preferences(std::string path);

    int getInt(std::string_view key) const; ///< 0 when absent.
    bool hasKey(std::string_view key) const { return _values.contains(key); }
    void setInt(std::string_view key, int value);
    void deleteAll();

private:
    void save();

    std::string _path;
    std::map<std::string, int, std::less<>> _values;
    bool _unsaved = false;
};

Preferences& prefs();

} // namespace engine
