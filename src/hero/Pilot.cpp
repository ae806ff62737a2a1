/*
 * Hangs a small sprite of the hero's first idle frame on the hero's body, one step above the plane
 * in drawing order. Each update it copies the plane's look, or destroys itself once the body shows
 * no plane frame.
 */
#include "hero/Pilot.h"

#include "framework/GlobalController.h"
#include "framework/PrefabSetting.h"

#include <algorithm>

namespace {

constexpr Vec2 SEAT{0, 9};
constexpr float PILOT_SCALE = 0.55f;

class Pilot : public Component {
public:
    Pilot(const SpriteRenderer& plane, SpriteRenderer& figure) : _plane(plane), _figure(figure) {}

    void awake() override { matchPlane(); }

    void update() override
    {
        const Frames& planes = global().prefabSetting->planes;
        if (std::ranges::find(planes, _plane.sprite) == planes.end())
            object().destroy();
        else
            matchPlane();
    }

private:
    void matchPlane()
    {
        _figure.color = _plane.color;
        _figure.material = _plane.material;
        _figure.sortingLayer = _plane.sortingLayer;
        _figure.sortingOrder = _plane.sortingOrder + 1;
    }

    const SpriteRenderer& _plane;
    SpriteRenderer& _figure;
};

} // namespace

void seatPilot(CharacterAnimation& hero)
{
    Object& seat = hero.spr().object().addChild("pilot", SEAT);
    seat.scale = Vec2{PILOT_SCALE};
    // The body must show a plane frame by the first update, or the figure is gone again.
    seat.add<Pilot>(hero.spr(), seat.add<SpriteRenderer>(hero.idle[0]));
}
