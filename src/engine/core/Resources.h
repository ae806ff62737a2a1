#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

namespace engine {

/// Things that the game defines under a path and makes on first use: templates, a level's art, a role's frames.
/// Once loaded, a resource stays at its address until the application ends.
class Resources {
public:
    using Loader = std::function<std::any()>;

    /// A load in the background. It takes a frame, so that the loading screen keeps moving.
    class Request {
    public:
        explicit Request(std::string path);
        bool isDone() const;
        /// Null when nothing is defined under the path.
        const std::any* asset() const;

    private:
        std::string _path;
        int _requestedAt;
    };

    void define(std::string path, Loader loader);
    /// Null when nothing is defined under the path.
    const std::any* load(std::string_view path);
    Request loadAsync(std::string path) { return Request{std::move(path)}; }

    /// Null also when the resource is not a T.
    template <class T>
    const T* load(std::string_view path)
    {
        return std::any_cast<T>(load(path));
    }

private:
    struct Entry {
        Loader loader;
        std::any asset;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

Resources& resources();

} // namespace engine
