#pragma once

#include "services/ADConfig.h"
#include "services/Bridge.h"

/// A service that picks among several ad networks.
class AdMediation {
public:
    enum class Kind { Interstitial, Rewarded };
    using Listener = std::function<void(std::string_view adState, std::string_view adTag)>;

    virtual ~AdMediation() = default;
    virtual void fetch(Kind kind) = 0;
    virtual void setDisplayListener(Kind kind, Listener listener) = 0;
    virtual bool isAvailable(Kind kind) const = 0;
    virtual void show(Kind kind) = 0;
    virtual void showTestScreen() = 0;
};

/// A bridge to videos through a mediation service. The game itself uses AdManagerTolvar.
class MediatedAdManager : public Component {
public:
    explicit MediatedAdManager(AdMediation& mediation) : _mediation(mediation) {}
    /// The first one made, or null.
    static MediatedAdManager* instance() { return _instance.get(); }

    void init();
    bool isAdReady(ADConfig::ADType adType) const;
    /// False when no such video is available.
    bool playAD(ADConfig::ADType adType, Action onStartView, Action onRemoveView, Action onFail, Action onComplete,
                Action onSkip);
    void videoCallback(std::string_view adState, std::string_view adTag);
    void showSetttingView() { _mediation.showTestScreen(); }

    void awake() override;

private:
    static inline Handle<MediatedAdManager> _instance;

    AdMediation& _mediation;
    SceneAction onPlayStartHandler;
    SceneAction onPlayFinishHandler;
    SceneAction onPlaySkipHandler;
    SceneAction onPlayFailHandler;
    SceneAction onViewRemoveHandler;
};
