#pragma once

#include "framework/Engine.h"

/// The tangle's darkness over the whole screen, and the spotlight around this object.
class RadioLight : public Component {
public:
    void awake() override;
    /// While the spot is off, the dark has no hole.
    void setSpotOn(bool on) { spot->object().setActive(on); }
    void draw(DrawContext& context) override;

private:
    const Sprite* shadow = nullptr;
    const Sprite* mask = nullptr; ///< A square of shadow with the hole in it.
    SpriteRenderer* spot = nullptr;
};
