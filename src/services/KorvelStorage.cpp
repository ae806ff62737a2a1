/*
 * Sends upload and status requests to the cloud bridge and carries the answers back to their
 * callbacks. A request stores its callback, wrapped by whileSceneLasts, before it calls the
 * bridge, because the bridge answers within that call and uses what is stored then. The callback
 * itself runs a frame later, from a routine.
 */
#include "services/KorvelStorage.h"

#include "services/Bridge.h"

namespace {

// Both parameters are taken by value: the caller's text may be gone by the next frame.
Routine answerNextFrame(KorvelStorage::Callback callback, std::string text)
{
    co_await nextFrame();
    fire(callback, text);
}

KorvelStorage::Callback whileSceneLasts(KorvelStorage::Callback callback)
{
    // The handle is to the scene that asked. Once that scene is destroyed the handle tests false,
    // and the answer is dropped.
    return [callback = std::move(callback), caller = Handle<Object>{&scene()}](std::string_view text) {
        if (caller)
            fire(callback, text);
    };
}

} // namespace

KorvelStorage& KorvelStorage::instance()
{
    if (!_instance)
        _instance = &addMessenger("KorvelStorageMessenger").add<KorvelStorage>();
    return *_instance;
}

void KorvelStorage::Upload(std::string_view icloudName, std::string_view localName, Callback callback)
{
    UploadCallback = whileSceneLasts(std::move(callback));
    KorvelUpload(icloudName, localName);
}

void KorvelStorage::CheckStatus(std::string_view icloudName, Callback callback)
{
    CheckStatusCallback = whileSceneLasts(std::move(callback));
    KorvelCheckStatus(icloudName);
}

void KorvelStorage::answer(Callback callback, std::string_view text)
{
    startRoutine(answerNextFrame(std::move(callback), std::string(text)));
}

void KorvelStorage::onMessage(std::string_view name, std::string_view text)
{
    if (name == "KorvelUploadFinish")
        KorvelUploadFinish(text);
    else if (name == "KorvelCheckStatusFinish")
        KorvelCheckStatusFinish(text);
    else if (name == "KorvelRequestFinish")
        KorvelRequestFinish(text);
}
