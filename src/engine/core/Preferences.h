#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Integers by key, kept in a JSON file that is replaced at every change. A file that can't be read counts as empty;
/// a write that fails is logged, and the next change tries again. The file is written on a thread of its own, since
/// making it safe on the disk can take longer than a frame; the last change is written before this ends.
class Preferences {
public:
    explicit Preferences(std::string path);
    Preferences(const Preferences&) = delete;
    ~Preferences();

    int getInt(std::string_view key, int absent = 0) const; ///< `absent` when the key is.
    bool hasKey(std::string_view key) const { return _values.contains(key); }
    void setInt(std::string_view key, int value);
    void deleteAll();

private:
    class Writer;

    void save();
    /// Logs a failure of the writer's, on the game's thread.
    void collectFailure();

    std::string _path;
    std::unique_ptr<Writer> _writer;
    std::map<std::string, int, std::less<>> _values;
    bool _unsaved = false;
};

Preferences& prefs();

} // namespace engine
