/*
 * Settings live in a map that is read from the file once and written out whole on a change. The
 * game's thread only turns the map into text and hands it to the Writer, whose own thread replaces
 * the file. Failures come back as text, which the game's thread collects at the next setInt() or
 * at the end. It logs them and sets _unsaved, so that even setting an unchanged value writes
 * again.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t LARGEST_FILE = 64 << 10;

bool fitsInt(const nlohmann::json& value)
{
    // Compared as a double, which holds each int exactly, so that a 64-bit number can't wrap
    // around into the range.
    return value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
}

} // namespace

/// Writes the latest text it is given, one file at a time. A process forked from this one has no such thread, so
/// there each text is written at once.
class Preferences::Writer {
public:
    explicit Writer(std::string path) : _path(std::move(path)) {}
    Writer(const Writer&) = delete;

    ~Writer()
    {
        // Destroying a std::thread that can still be joined ends the process, and here there is
        // nothing to join, so the pointer is let go.
        if (_owner != ::getpid())
            (void)_thread.release(); // it runs in the process that this one was forked from
        else
            finish();
    }

    void write(std::string text)
    {
        // The mutex is left alone here: the fork may have copied it while locked, and no thread
        // would ever unlock it.
        if (_owner != ::getpid())
            return keep(attempt(text));
        {
            const std::lock_guard lock(_mutex);
            // Replaces a text that still waits, so three changes during one slow write cost only
            // one more write.
            _pending = std::move(text);
        }
        _wake.notify_one();
    }

    /// Writes what is waiting, and ends the thread.
    void finish()
    {
        if (!_thread || _owner != ::getpid())
            return;
        {
            const std::lock_guard lock(_mutex);
            _closing = true;
        }
        _wake.notify_one();
        _thread->join();
        _thread.reset();
    }

    /// The error of a write that failed since the last call, if any.
    std::string takeFailure()
    {
        if (_owner != ::getpid())
            return std::exchange(_failure, {});
        const std::lock_guard lock(_mutex);
        return std::exchange(_failure, {});
    }

private:
    void run()
    {
        std::unique_lock lock(_mutex);
        for (;;) {
            // Waiting text comes before closing: the thread ends only when nothing is pending, so
            // finish() returns after the last text was tried.
            _wake.wait(lock, [this] { return _pending || _closing; });
            if (!_pending)
                return;
            const std::string text = *std::exchange(_pending, std::nullopt);
            // Unlocked while the disk works, so that write() and takeFailure() don't wait for it.
            lock.unlock();
            std::string failure = attempt(text);
            lock.lock();
            keep(std::move(failure));
        }
    }

    std::string attempt(const std::string& text) const
    {
        try {
            writeFileAtomically(_path, text);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    /// A later success leaves a failure to be reported.
    void keep(std::string failure)
    {
        if (!failure.empty())
            _failure = std::move(failure);
    }

    std::string _path;
    pid_t _owner = ::getpid();
    std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<std::string> _pending;
    std::string _failure;
    bool _closing = false;
    // Declared last, since the thread starts at once and uses the members above, which must exist
    // by then.
    std::unique_ptr<std::thread> _thread = std::make_unique<std::thread>([this] { run(); });
};

Preferences::Preferences(std::string path) : _path(std::move(path)), _writer(std::make_unique<Writer>(_path))
{
    // Having no file yet is normal and gives no warning.
    if (std::error_code ignored; !std::filesystem::exists(_path, ignored))
        return;
    try {
        const auto document = nlohmann::json::parse(readFile(_path, LARGEST_FILE));
        if (!document.is_object())
            throw std::runtime_error("not an object");
        // Other values are skipped, and so are gone from the file after the next save.
        for (const auto& [key, value] : document.items())
            if (fitsInt(value))
                _values[key] = value.get<int>();
    } catch (const std::exception&) {
        logWarning("{} can't be read; the settings start afresh", _path);
    }
}

int Preferences::getInt(std::string_view key, int absent) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? absent : found->second;
}

Preferences::~Preferences()
{
    // Joins the thread first, so that a failure of the last write is logged too.
    _writer->finish();
    collectFailure();
}

void Preferences::setInt(std::string_view key, int value)
{
    // Comes before the test below, which must know whether the file lags behind the map.
    collectFailure();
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
    _writer->write(nlohmann::json(_values).dump(2) + "\n");
    // Cleared once the text is handed over, not once it is written; a failure sets it again when
    // collected.
    _unsaved = false;
}

void Preferences::collectFailure()
{
    if (const std::string failure = _writer->takeFailure(); !failure.empty()) {
        _unsaved = true;
        logError("{}", failure);
    }
}

} // namespace engine
