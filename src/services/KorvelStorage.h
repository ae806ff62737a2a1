#pragma once

#include "framework/Engine.h"

/// The bridge to cloud storage. None is connected, so it answers every request itself, a frame later, with a refusal.
class KorvelStorage : public Component {
public:
    using Callback = std::function<void(std::string_view)>;

    static KorvelStorage& instance();

    Callback requestCallback;

    void Upload(std::string_view icloudName, std::string_view localName, Callback callback);
    void CheckStatus(std::string_view icloudName, Callback callback);

    void KorvelUpload(std::string_view /*icloudName*/, std::string_view /*localName*/) { KorvelUploadFinish("false"); }
    void KorvelCheckStatus(std::string_view /*icloudName*/) { KorvelCheckStatusFinish("-1"); }
    void KorvelRequest(std::string_view /*icloud*/) { KorvelRequestFinish("null"); }

    // The service's answers
    void KorvelUploadFinish(std::string_view success) { answer(UploadCallback, success); }
    void KorvelCheckStatusFinish(std::string_view result) { answer(CheckStatusCallback, result); }
    void KorvelRequestFinish(std::string_view content) { answer(requestCallback, content); }

    void onMessage(std::string_view name, std::string_view text) override;

private:
    void answer(Callback callback, std::string_view text);

    static inline Handle<KorvelStorage> _instance;

    Callback UploadCallback;
    Callback CheckStatusCallback;
};
