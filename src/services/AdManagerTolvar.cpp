/*
 * Sends requests to the video service by name and turns its named answers into calls of the
 * handlers given with the last request. playAD() and isAdReady() store their handlers first and
 * then send; onMessage() later picks the method that runs the right one. The handlers are
 * SceneActions, so an answer that arrives after their scene has ended does nothing.
 */
#include "services/AdManagerTolvar.h"

#include "services/desktop/VideoService.h"

// Made on first use, under the object name to which the service answers. The handle doesn't keep
// the object alive; if it is gone, the next call makes a new one.
AdManagerTolvar& AdManagerTolvar::instance()
{
    if (!_instance)
        _instance = &addMessenger(OBJECT_NAME).add<AdManagerTolvar>();
    return *_instance;
}

void AdManagerTolvar::playAD(Action onStartView, Action onRemoveView, Action onFail, Action onComplete, Action onSkip)
{
    // All five are replaced before the request goes out, even by empty ones, so that no answer can
    // reach a handler of an earlier video.
    onPlayStartHandler = std::move(onStartView);
    onViewRemoveHandler = std::move(onRemoveView);
    onPlayFailHandler = std::move(onFail);
    onPlayFinishHandler = std::move(onComplete);
    onPlaySkipHandler = std::move(onSkip);
    requestPlayAd();
}

void AdManagerTolvar::isAdReady(Action onReady, Action onUnready)
{
    onReadyHander = std::move(onReady);
    onUnreadyHander = std::move(onUnready);
    requestIsReady();
}

void AdManagerTolvar::requestInit()
{
    VideoService::instance().call("initAd");
}

void AdManagerTolvar::requestPlayAd()
{
    VideoService::instance().call("playAd");
}

void AdManagerTolvar::requestIsReady()
{
    VideoService::instance().call("isAdReady");
}

// Stores no handlers: those of the last playAD() stay in place.
void AdManagerTolvar::requestPlayAdInter()
{
    VideoService::instance().call("playAdInter");
}

// Names must match exactly, and a name that isn't in the table is ignored. A new answer needs a
// row here as well as its method.
void AdManagerTolvar::onMessage(std::string_view name, std::string_view /*text*/)
{
    using Self = AdManagerTolvar;
    static constexpr std::pair<std::string_view, void (Self::*)()> ANSWERS[] = {
        {"onAdStartJo", &Self::onAdStartJo},       {"onAdSkipJo", &Self::onAdSkipJo},
        {"onAdCompleteJo", &Self::onAdCompleteJo}, {"onAdFailJo", &Self::onAdFailJo},
        {"onReadyJo", &Self::onReadyJo},           {"onUnreadyJo", &Self::onUnreadyJo},
        {"onAdsClick", &Self::onAdsClick},
    };
    for (const auto& [message, answer] : ANSWERS)
        if (message == name)
            (this->*answer)();
}

void AdManagerTolvar::onAdStartJo()
{
    logDebug("TolvaradStart");
}

void AdManagerTolvar::onAdSkipJo()
{
    logDebug("TolvaradSkip");
    onPlaySkipHandler();
}

void AdManagerTolvar::onAdCompleteJo()
{
    logDebug("TolvaradComplete");
    onPlayFinishHandler();
}

void AdManagerTolvar::onAdFailJo()
{
    logDebug("TolvaradFAIL");
    onPlayFailHandler();
}

void AdManagerTolvar::onReadyJo()
{
    logDebug("Tolvaradready:");
    onReadyHander();
}

void AdManagerTolvar::onUnreadyJo()
{
    logDebug("TolvaradUnready:");
    onUnreadyHander();
}

void AdManagerTolvar::onAdsClick()
{
    logDebug("Tolvaradclick");
}
