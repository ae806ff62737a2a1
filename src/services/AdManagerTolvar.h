#pragma once

#include "services/Bridge.h"

/// The bridge to the rewarded-video service. Requests go out by name, and answers come back as messages on a later
/// frame. Any handler may be empty; each is kept until the next request of its kind, or the end of the scene.
class AdManagerTolvar : public Component {
public:
    static constexpr const char* OBJECT_NAME = "AdManagerTolvar";

    static AdManagerTolvar& instance();

    void initialize() { requestInit(); }
    /// One of `onFail`, `onComplete` and `onSkip` answers. The first two handlers are for silencing the game, and are
    /// not called: the service suspends the game and its sound by itself.
    void playAD(Action onStartView, Action onRemoveView, Action onFail, Action onComplete, Action onSkip = {});
    void isAdReady(Action onReady, Action onUnready);

    static void requestInit();
    static void requestPlayAd();
    static void requestIsReady();
    void requestPlayAdInter();

    // The service's answers
    void onAdStartJo();
    void onAdSkipJo();
    void onAdCompleteJo();
    void onAdFailJo();
    void onReadyJo();
    void onUnreadyJo();
    void onAdsClick();

    void onMessage(std::string_view name, std::string_view text) override;

private:
    static inline Handle<AdManagerTolvar> _instance;

    SceneAction onPlayStartHandler;
    SceneAction onPlayFinishHandler;
    SceneAction onPlaySkipHandler;
    SceneAction onPlayFailHandler;
    SceneAction onViewRemoveHandler;
    SceneAction onUnreadyHander;
    SceneAction onReadyHander;
};
