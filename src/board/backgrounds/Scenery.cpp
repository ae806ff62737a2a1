/*
 * Puts a background together and keeps it moving. Pieces and particle systems take their sorting
 * order from one counter, so the order of the calls decides the depth, over a backdrop at 0. The
 * free functions start endless motions: drift() through a component that works every frame, the
 * others through tweens that begin at the object's present state, so a piece must be placed and
 * scaled first.
 */
#include "board/backgrounds/Scenery.h"

namespace {

class Drift : public Component {
public:
    explicit Drift(float speed) : _speed(speed) {}

    void update() override
    {
        constexpr float OUT_OF_SIGHT = 270;
        float& x = object().position.x;
        // Changes x alone, which lets a vertical bob run at the same time. At a speed of 22, a
        // piece that passes 270 reappears at -270; with a negative speed it is the other way
        // round.
        x += _speed * deltaTime();
        if (std::abs(x) > OUT_OF_SIGHT)
            x = std::copysign(OUT_OF_SIGHT, -_speed);
    }

private:
    float _speed;
};

// Yoyo plays the tween forward and then back, so callers give it half of their period.
void swing(Tween outward)
{
    outward.loops(ENDLESS, Loop::Yoyo);
}

} // namespace

Scenery::Scenery(Object& parent, std::string_view place)
    : root(parent.addChild("Background")),
      backdrop(addSprite(root, fmt::format("levels/{}/backdrop", place), {0, 0}, 0, SortingLayer::Background)),
      _folder(fmt::format("levels/{}/", place))
{
}

SpriteAnimation& Scenery::piece(std::string_view name, Vec2 at, float scale, int frameRate)
{
    SpriteAnimation& added = addAnimation(root, _folder + std::string(name), at, ++_order, SortingLayer::Background);
    added.object().scale = Vec2{scale};
    if (frameRate > 0 && added._spriteList.size() > 1) {
        added.frameRate = frameRate;
        added.play(ENDLESS);
        // A random first frame keeps copies of the same piece out of step.
        added.setCurFrameIdx(fxRng().index(added._spriteList));
    }
    return added;
}

ParticleSystem& Scenery::particles(std::string_view name, Vec2 at, ParticleSettings settings)
{
    settings.sprites = frames(_folder + std::string(name));
    settings.looping = settings.playOnShow = true;
    settings.sortingLayer = SortingLayer::Background;
    settings.sortingOrder = ++_order;
    ParticleSystem& system = addParticles(root, std::move(settings), at);
    // As if it had always been running
    constexpr float STEP = 0.1f;
    // Runs for the longest lifetime, after which old particles die as new ones come. A lifetime of
    // {7, 9} takes some ninety steps.
    for (float time = 0; time < system.settings.lifetime.y; time += STEP)
        system.simulate(STEP);
    return system;
}

void drift(Component& piece, float speed)
{
    piece.object().add<Drift>(speed);
}

void bob(Component& piece, Vec2 travel, float period)
{
    Object& object = piece.object();
    // An axis at a time, so that a piece can drift along the other.
    if (travel.x != 0)
        swing(tween::moveLocalX(object, object.position.x + travel.x, period / 2));
    if (travel.y != 0)
        swing(tween::moveLocalY(object, object.position.y + travel.y, period / 2));
}

void sway(Component& piece, float degrees, float period)
{
    Object& object = piece.object();
    // Turned back first, so that the swing of twice the angle is centred: 4 degrees round 0 runs
    // from -4 to 4.
    object.rotation -= degrees;
    swing(tween::rotate(object, object.rotation + 2 * degrees, period / 2));
}

void pulse(Component& piece, float factor, float period)
{
    swing(tween::scale(piece.object(), piece.object().scale * factor, period / 2));
}

void spin(Component& piece, float degreesPerSecond)
{
    Object& object = piece.object();
    // The speed must not be 0, since it divides: 25 degrees a second gives a turn of 14.4 seconds.
    tween::rotate(object, object.rotation + std::copysign(360.0f, degreesPerSecond), 360 / std::abs(degreesPerSecond))
        .ease(Ease::Linear)
        .loops(ENDLESS);
}
