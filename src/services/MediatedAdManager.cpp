/*
 * Plays videos through the mediation service and passes its reports on to the caller's handlers.
 * init fetches both kinds of video and registers a listener for each; playAD stores the handlers
 * and shows a video; videoCallback then picks a handler by the reported state. Both kinds share
 * one set of handlers, so each playAD replaces the set before it.
 */
#include "services/MediatedAdManager.h"

namespace {

AdMediation::Kind kindOf(ADConfig::ADType adType)
{
    return adType == ADConfig::ADType::DoubleReward ? AdMediation::Kind::Rewarded : AdMediation::Kind::Interstitial;
}

} // namespace

void MediatedAdManager::awake()
{
    if (!_instance)
        _instance = this;
}

void MediatedAdManager::init()
{
    for (const auto kind : {AdMediation::Kind::Interstitial, AdMediation::Kind::Rewarded}) {
        _mediation.fetch(kind);
        // The listener holds a handle instead of a bare this, so a report that arrives after the
        // component is destroyed does nothing.
        _mediation.setDisplayListener(kind, [self = Handle{this}](std::string_view adState, std::string_view adTag) {
            if (self)
                self->videoCallback(adState, adTag);
        });
    }
}

bool MediatedAdManager::isAdReady(ADConfig::ADType adType) const
{
    return _mediation.isAvailable(kindOf(adType));
}

bool MediatedAdManager::playAD(ADConfig::ADType adType, Action onStartView, Action onRemoveView, Action onFail,
                               Action onComplete, Action onSkip)
{
    // The handlers are stored before show, so that a state reported during that call already finds
    // them.
    onPlayStartHandler = std::move(onStartView);
    onViewRemoveHandler = std::move(onRemoveView);
    onPlayFailHandler = std::move(onFail);
    onPlayFinishHandler = std::move(onComplete);
    onPlaySkipHandler = std::move(onSkip);
    if (!isAdReady(adType))
        return false;
    _mediation.show(kindOf(adType));
    return true;
}

void MediatedAdManager::videoCallback(std::string_view adState, std::string_view /*adTag*/)
{
    const auto on = [adState](std::string_view state, const SceneAction& handler, std::string_view line) {
        if (adState != state)
            return;
        handler();
        logDebug("{}", line);
    };
    // A state that matches none of these names calls nothing.
    on("show", onPlayStartHandler, "onPlayStartHandler");
    on("hide", onViewRemoveHandler, "onViewRemoveHandler");
    on("incentivized_result_complete", onPlayFinishHandler, adState);
    on("incentivized_result_incomplete", onPlaySkipHandler, adState);
    on("failed", onPlayFailHandler, "onPlayFailHandler");
}
