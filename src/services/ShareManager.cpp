/*
 * Opens the share dialog and handles the sharing service's answers about shares, authorizations
 * and user details. init must run before share, since it finds the service and connects the
 * handlers. share keeps the caller's callback in shareHandler until ShareResultHandler hears of a
 * success; the other two result handlers are static and only log.
 */
#include "services/ShareManager.h"

#include "engine/core/App.h"
#include "framework/DataManager.h"
#include "services/Publishing.h"

#include <nlohmann/json.hpp>

namespace {

void logResult(std::string_view heading, const ShareManager::Result& result)
{
    logDebug("{}", heading);
    // This gives one compact line. The replace handler keeps invalid UTF-8 in a result from
    // throwing out of dump.
    logDebug("{}", nlohmann::json(result).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void logRefusal(ShareManager::State state, ShareManager::Result& result)
{
    if (state == ShareManager::State::Fail)
        logDebug("fail! error code = {}; error msg = {}", result["error_code"], result["error_msg"]);
    else if (state == ShareManager::State::Cancel)
        logDebug("cancel !");
}

} // namespace

void ShareManager::init()
{
    // The service is looked up on this component's own object, so it must be there before init
    // runs.
    sharingComponent = object().get<ShareService>();
    // Bound to a bare this, so the manager must last as long as the service may report a share.
    sharingComponent->shareHandler = std::bind_front(&ShareManager::ShareResultHandler, this);
    sharingComponent->authHandler = AuthResultHandler;
    sharingComponent->showUserHandler = GetUserInfoResultHandler;
}

void ShareManager::share(Action callback, bool /*isPassed*/)
{
    // One callback is kept at a time: a second share replaces the first one's.
    shareHandler = std::move(callback);
    sharingComponent->showPlatformList({.text = getDoc("shareText"),
                                        .imagePath = app().config.dataFolder + "/" + SCREENSHOT,
                                        .titleUrl = std::string(publishing::GAME_PAGE),
                                        .url = std::string(publishing::GAME_PAGE),
                                        .title = getDoc("shareTitle"),
                                        .type = ShareContent::Type::WebPage});
}

void ShareManager::ShareResultHandler(int /*requestId*/, State state, Platform /*platform*/, Result result)
{
    if (state == State::Success) {
        logResult("share result :", result);
        shareHandler();
    } else if (state == State::Fail) {
        // A failed share is read by the keys stack and msg, whereas logRefusal reads error_code
        // and error_msg.
        logDebug("fail! throwable stack = {}; error msg = {}", result["stack"], result["msg"]);
    } else {
        logRefusal(state, result);
    }
}

void ShareManager::AuthResultHandler(int /*requestId*/, State state, Platform /*platform*/, Result result)
{
    if (state == State::Success)
        logDebug("authorize success !");
    else
        logRefusal(state, result);
}

void ShareManager::GetUserInfoResultHandler(int /*requestId*/, State state, Platform /*platform*/, Result result)
{
    if (state == State::Success)
        logResult("get user info result :", result);
    else
        logRefusal(state, result);
}
