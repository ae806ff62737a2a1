#pragma once

#include "services/Bridge.h"
#include "services/desktop/ShareService.h"

/// The bridge to the sharing service.
class ShareManager : public Component {
public:
    using State = ShareService::State;
    using Platform = ShareService::Platform;
    using Result = ShareService::Result;

    /// The picture that is shared, in the data folder. The play scene takes it.
    static constexpr const char* SCREENSHOT = "NewRecord.png";

    static ShareManager& instance() { return *_instance; }

    void init();
    /// Opens the share dialog. `callback` runs only after a successful share.
    void share(Action callback = {}, bool isPassed = false);

    void ShareResultHandler(int requestId, State state, Platform platform, Result result);
    static void AuthResultHandler(int requestId, State state, Platform platform, Result result);
    static void GetUserInfoResultHandler(int requestId, State state, Platform platform, Result result);

    void awake() override { _instance = this; }

private:
    static inline Handle<ShareManager> _instance;

    ShareService* sharingComponent = nullptr;
    SceneAction shareHandler;
};
