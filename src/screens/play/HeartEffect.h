#pragma once

#include "framework/Engine.h"

/// One life on the HUD. A lost one leaves its empty outline.
class HeartEffect : public Component {
public:
    Object* go = nullptr;
    Object* content = nullptr;
    ParticleSystem* particle = nullptr;

    bool isActive() const { return _isActive; }
    void init();
    /// Only a full heart bursts.
    void explode();
    void hide();

    void awake() override;

private:
    bool _isActive = false;
};
