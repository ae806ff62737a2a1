/*
 * Draws a particle system as part of the canvas. Each update advances the simulation by one tick,
 * and draw then gives every particle its own transform and emits one quad or sprite for it.
 */
#include "framework/UIParticleSystem.h"

Rect UIParticleSystem::SheetAnimation::tileAt(float progress) const
{
    const int count = tiles.x * tiles.y;
    // The phase wraps to 0 at the end of each cycle. With 4 by 2 tiles, two cycles and progress
    // 0.6 it is 0.2, so the whole sheet shows frame 1 and row 1 alone shows frame 4.
    const float phase = std::fmod(progress * float(cycleCount), 1.0f);
    const int frame =
        kind == Kind::SingleRow ? int(phase * float(tiles.x)) + rowIndex * tiles.x : int(phase * float(count));
    const Vec2 tile{frame % tiles.x, frame % count / tiles.x};
    return {tile / Vec2{tiles}, (tile + 1.0f) / Vec2{tiles}};
}

bool UIParticleSystem::Initialize()
{
    if (!_particleSystem)
        _particleSystem = object().get<ParticleSystem>();
    if (_particleSystem)
        _particleSystem->drivenByOwner = true;
    return _particleSystem != nullptr;
}

Texture* UIParticleSystem::mainTexture() const
{
    // The texture takes precedence over the sprite; with neither, addParticle draws the particle's
    // own sprite.
    return particleTexture ? particleTexture.get() : particleSprite ? particleSprite->texture : nullptr;
}

void UIParticleSystem::awake()
{
    raycastTarget = false;
    if (!Initialize())
        setEnabled(false);
}

void UIParticleSystem::update()
{
    if (_particleSystem)
        _particleSystem->simulate(TICK);
}

void UIParticleSystem::draw(DrawContext& context)
{
    if (!_particleSystem)
        return;
    DrawContext own = context;
    for (const Particle& particle : _particleSystem->particles()) {
        // The context's transform applies to local positions, so world positions are converted
        // first.
        const Vec2 at = _particleSystem->settings.worldSpace ? object().toLocal(particle.position) : particle.position;
        own.transform = context.transform * Affine::from(at, -particle.rotation, Vec2{particle.size});
        addParticle(own, particle);
    }
}

/// In the context's space the particle is one unit wide.
void UIParticleSystem::addParticle(const DrawContext& context, const Particle& particle) const
{
    const Color shown = particle.color * shownColor();
    if (!mainTexture()) {
        const Sprite& own = *particle.sprite;
        // Both axes are divided by the width, which keeps the proportions: a 40 by 20 sprite
        // becomes 1 by 0.5.
        return context.addSprite(own, {own.box.min / own.size().x, own.box.max / own.size().x}, shown, material.get());
    }
    Rect uv = particleTexture ? Rect{{0, 0}, {1, 1}} : particleSprite->uv;
    if (textureSheetAnimation) {
        const Rect tile = textureSheetAnimation->tileAt(particle.age / particle.lifetime);
        // The tile is a fraction of the picture's own area: for u from 0.5 to 1, a tile from 0 to
        // 0.25 becomes 0.5 to 0.625.
        uv = {uv.min + uv.size() * tile.min, uv.min + uv.size() * tile.max};
    }
    context.addQuad({Vec2{-0.5f}, Vec2{0.5f}}, uv, mainTexture(), shown, material.get());
}
