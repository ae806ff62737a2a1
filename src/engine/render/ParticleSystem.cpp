/*
 * Emits particles, ages them and draws them as sprites. play() only arms the system; simulate()
 * does the work, from lateUpdate() or from an owner that drives it. Within a step, emission comes
 * first, then ageing, then the removal of particles whose lifetime is over.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial))
{
    _particles.reserve(std::size_t(settings.maxParticles));
}

void ParticleSystem::play()
{
    // The burst waits for the frame's end, so that the caller may still move or tint the system.
    _emitting = _burstDue = true;
    // Particles of an earlier play() stay alive; only the emission clock starts again.
    _elapsed = 0;
}

void ParticleSystem::onEnable()
{
    if (settings.playOnShow)
        play();
}

void ParticleSystem::onDisable()
{
    stop();
    clear();
}

void ParticleSystem::lateUpdate()
{
    if (!drivenByOwner && isPlaying())
        simulate(deltaTime());
}

void ParticleSystem::simulate(float time)
{
    if (_emitting) {
        // The fraction left over is carried along: a rate of 10 with steps of 0.05 seconds owes
        // half a particle a step, so one appears every second step. The exchange makes sure that a
        // burst is counted once.
        _owed += settings.rate * time + (std::exchange(_burstDue, false) ? float(settings.burst) : 0);
        for (; _owed >= 1; _owed -= 1)
            emit();
        _elapsed += time;
        // Tested after emitting, so a system with a duration of 0 still gives its burst in the
        // first step.
        _emitting = settings.looping || _elapsed < settings.duration;
    }
    // New particles are aged in the same step, which gives them the size and colour that emit()
    // leaves at zero.
    for (Particle& particle : _particles)
        age(particle, time);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emit()
{
    // A particle that finds the system full is dropped, not postponed, as simulate() has already
    // counted it.
    if (std::ssize(_particles) >= settings.maxParticles || settings.sprites.empty())
        return;
    Random& random = fxRng();
    Particle particle{};
    particle.position = settings.area * Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
    if (settings.worldSpace)
        particle.position = object().toWorld(particle.position);
    particle.velocity = directionOf(random.range(settings.direction));
    particle.velocity *= random.range(settings.speed);
    particle.rotation = random.range(settings.rotation);
    particle.spin = random.range(settings.spin);
    particle.startSize = random.range(settings.size);
    particle.startColor = color;
    if (!settings.colors.empty())
        particle.startColor *= settings.colors[std::size_t(random.index(settings.colors))];
    particle.lifetime = random.range(settings.lifetime);
    particle.sprite = settings.sprites[random.index(settings.sprites)];
    _particles.push_back(particle);
}

void ParticleSystem::age(Particle& particle, float time) const
{
    particle.age += time;
    particle.velocity += (settings.gravity - particle.velocity * settings.drag) * time;
    particle.position += particle.velocity * time;
    particle.rotation += particle.spin * time;

    // The last step may overshoot the lifetime; the cap keeps the fade from going below zero.
    const float progress = std::min(particle.age / particle.lifetime, 1.0f);
    particle.size = particle.startSize * blend(1.0f, settings.endSize, progress);
    particle.color = particle.startColor;
    // A share of 0 never passes this test or the next, so neither divides by zero. With a
    // `fadeOut` of 0.5, a particle at 0.75 of its life has half its alpha.
    if (progress < settings.fadeIn)
        particle.color.a *= progress / settings.fadeIn;
    if (1 - progress < settings.fadeOut)
        particle.color.a *= (1 - progress) / settings.fadeOut;
}

void ParticleSystem::draw(DrawContext& context)
{
    if (drivenByOwner)
        return;
    DrawContext own = context;
    own.sorting = {settings.sortingLayer, settings.sortingOrder};
    // World-space particles were placed in the world by emit(), so the object's transform must not
    // be applied again.
    const Affine space = settings.worldSpace ? Affine{} : context.transform;
    for (const Particle& particle : _particles) {
        const Sprite& shown = *particle.sprite;
        // The scale comes from the width alone and the height follows: size 10 with a sprite 40
        // wide gives 0.25.
        own.transform =
            space * Affine::from(particle.position, particle.rotation, Vec2{particle.size / shown.size().x});
        own.addSprite(shown, shown.box, particle.color, material.get());
    }
}

ParticleSystem& addParticles(Object& parent, ParticleSettings settings, Vec2 at)
{
    return parent.addChild("particles", at).add<ParticleSystem>(std::move(settings));
}

} // namespace engine
