#pragma once

#include "framework/Engine.h"

#include <any>

/// A batch of resources to load behind the loading screen. Make it with std::make_shared.
class LoadResource : public std::enable_shared_from_this<LoadResource> {
public:
    static constexpr int maxRequsetNum = 3; ///< Loads at a time.

    /// Queues a load. `onLoadComplete` runs after the caller's scene is gone, so it must not point into it. A resource
    /// that is missing or is no T logs an error instead.
    template <class T>
    void request(std::string path, std::function<void(const T&)> onLoadComplete)
    {
        _requestsToBeDone.push_back({std::move(path), [handler = std::move(onLoadComplete)](const std::any* asset) {
                                         const T* loaded = std::any_cast<T>(asset);
                                         if (loaded)
                                             fire(handler, *loaded);
                                         return loaded != nullptr;
                                     }});
    }

    /// Starts the batch, from the last request to the first. Only the first call does anything.
    void dealRequest();

    int amount() const { return _amount; }
    int completeCount() const { return _completeCount; }
    bool complete() const { return _started && _requestsDoing == 0 && _requestsToBeDone.empty(); }

private:
    struct LoadRequest {
        std::string path;
        std::function<bool(const std::any*)> completeHandler; ///< False when the asset is not what was asked for.
    };

    static Routine load(std::shared_ptr<LoadResource> batch, LoadRequest request);
    void startQueued();

    std::vector<LoadRequest> _requestsToBeDone;
    int _requestsDoing = 0;
    int _amount = 0;
    int _completeCount = 0;
    bool _started = false;
};
