#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Engine.h"

/// Draws the particle system on its object as part of the canvas, and keeps it moving during a pause. Add it after
/// the system.
class UIParticleSystem : public Graphic {
public:
    /// The picture is a sheet of tiles, which each particle steps through in its life.
    struct SheetAnimation {
        enum class Kind { WholeSheet, SingleRow };

        Vec2i tiles{1, 1};
        Kind kind = Kind::WholeSheet;
        int rowIndex = 0;
        int cycleCount = 1;

        /// The tile's part of the sheet, for a particle that has lived this share of its life.
        Rect tileAt(float progress) const;
    };

    // With neither of these, each particle shows its own sprite.
    std::shared_ptr<Texture> particleTexture;
    const Sprite* particleSprite = nullptr;
    std::optional<SheetAnimation> textureSheetAnimation;

    /// False when the object has no particle system.
    bool Initialize();
    Texture* mainTexture() const;

    void awake() override;
    void update() override;
    void draw(DrawContext& context) override;

private:
    void addParticle(const DrawContext& context, const Particle& particle) const;

    ParticleSystem* _particleSystem = nullptr;
};
