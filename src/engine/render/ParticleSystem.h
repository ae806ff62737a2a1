#pragma once

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// Pairs are ranges that each particle draws its value from.
struct ParticleSettings {
    Frames sprites; ///< Each particle takes one at random.
    int burst = 0;  ///< Particles at every play().
    float rate = 0; ///< Particles a second, for `duration`.
    float duration = 0;
    bool looping = false; ///< Emits until it is stopped.
    bool playOnShow = false;
    Vec2 lifetime{0.4f, 0.6f};
    Vec2 speed{40, 80};
    Vec2 direction{0, 360}; ///< Degrees.
    Vec2 area{0};           ///< The box that particles start in.
    Vec2 gravity{0};
    float drag = 0;    ///< The share of its speed that a particle loses in a second.
    Vec2 size{6, 10};  ///< Width.
    float endSize = 1; ///< As a share of the first size.
    Vec2 rotation{0};
    Vec2 spin{0};                ///< Degrees a second.
    std::vector<Color> colors{}; ///< Each particle takes one at random, tinted by the system's own colour.
    float fadeIn = 0;            ///< Shares of the lifetime.
    float fadeOut = 0.5f;
    bool worldSpace = false; ///< Particles stay behind when the object moves.
    int maxParticles = 64;
    SortingLayer sortingLayer = SortingLayer::Effect;
    int sortingOrder = 0;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float startSize;
    float size;
    Color startColor;
    Color color;
    float age;
    float lifetime;
    const Sprite* sprite;
};

/// Its `color` is the colour of new particles. Hiding the object stops it and removes its particles.
class ParticleSystem : public Tinted {
public:
    explicit ParticleSystem(ParticleSettings initial);

    ParticleSettings settings;
    /// Someone else calls simulate() and draws the particles.
    bool drivenByOwner = false;

    void play();
    /// Emits no more; the live particles play out.
    void stop() { _emitting = false; }
    void clear() { _particles.clear(); }
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    void simulate(float time);
    const std::vector<Particle>& particles() const { return _particles; }

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void draw(DrawContext& context) override;

private:
    void emit();
    void age(Particle& particle, float time) const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _elapsed = 0;
    float _owed = 0;
};

ParticleSystem& addParticles(Object& parent, ParticleSettings settings, Vec2 at = {0, 0});

} // namespace engine
