/*
 * Works through a queue of loads with at most three running. Each load is a routine that polls its
 * request, hands the asset to the handler, then frees its slot and starts the next.
 */
#include "framework/LoadResource.h"

#include "engine/core/Resources.h"
#include "framework/GlobalController.h"

void LoadResource::dealRequest()
{
    if (std::exchange(_started, true))
        return;
    // Counted before startQueued begins to empty the queue.
    _amount = int(_requestsToBeDone.size());
    startQueued();
}

void LoadResource::startQueued()
{
    while (_requestsDoing < maxRequsetNum && !_requestsToBeDone.empty()) {
        LoadRequest next = std::move(_requestsToBeDone.back());
        _requestsToBeDone.pop_back();
        ++_requestsDoing;
        global().startRoutine(load(shared_from_this(), std::move(next)));
    }
}

Routine LoadResource::load(std::shared_ptr<LoadResource> batch, LoadRequest request)
{
    const Resources::Request loading = resources().loadAsync(request.path);
    while (!loading.isDone())
        co_await nextFrame();
    if (!request.completeHandler(loading.asset()))
        logError("Resource: '{}' is null", request.path);
    ++batch->_completeCount;
    // The slot must be free before startQueued looks, or a full batch would start nothing more.
    --batch->_requestsDoing;
    batch->startQueued();
}
