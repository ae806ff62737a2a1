#pragma once

#include "services/Bridge.h"
#include "services/Publishing.h"

/// The bridge to the store, which is only ever asked to invite a rating.
class IAP : public Component {
public:
    static inline Handle<IAP> Instance;

    static void requestEvaluate(std::string_view appId = publishing::STORE_ID)
    {
        Safety();
        PBRequestEvaluate(appId);
    }

    /// Makes sure that the messenger exists.
    static void Safety()
    {
        if (!Instance)
            addMessenger("PobrinIAPMessenger").add<IAP>();
    }

    static void PBRequestEvaluate(std::string_view appID) { logDebug("{}", appID); }

    void awake() override { Instance = this; }
};
