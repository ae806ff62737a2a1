/*
 * Gives one barrier sprite two looks by swapping its material: show() flickers it in, and play()
 * runs a heat wave. The wave's two tweens only change member floats; onUpdate(), called while the
 * wall listens to the game's events, copies them into the material. awake() must come first, since
 * it fetches the renderer and the effect that the rest uses.
 */
#include "board/hazards/Wall.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "effects/TvEffectTest.h"

namespace {

constexpr int WALL_ORDER = 910;
constexpr Vec2 FROM_CELL_ABOVE{0, -5};
constexpr float WAVE_TIME = 1;
constexpr Vec2 HEAT_TIME{0.001f, 0.3f};
constexpr Vec2 HEAT_FORCE{0, 0.5f};

} // namespace

Wall& addWall(Object& parent)
{
    return addSprite(parent, "play/wall-barrier").object().add<Wall>();
}

void Wall::awake()
{
    spr = object().get<SpriteRenderer>();
    effect = &object().add<TvEffectTest>();
    effect->render = {spr};
    effect->duration = 0.35f;
    effect->rest = 0.05f;
    effect->onComplete = [this] { isShowing = false; };
}

void Wall::placeAbove(Cell cell)
{
    // Measured from the cell one row up, yet sorted with the row of `cell` itself.
    object().position = cellPosition(cell + Cell{0, 1}) + FROM_CELL_ABOVE;
    spr->sortingOrder = rowOrder(WALL_ORDER, cell.y);
}

void Wall::show()
{
    isShowing = true;
    spr->material = showMat;
    effect->time = 1;
    effect->play();
}

void Wall::play()
{
    spr->material = waveMat;
    _HeatTime = HEAT_TIME.x;
    _HeatForce = HEAT_FORCE.x;
    onUpdate();
    // A new hit restarts the wave; left alive, the old tweens would go on writing the same floats.
    t1.kill();
    t2.kill();
    game().addEventsListener(this);
    t1 = tween::value(object(), _HeatTime, HEAT_TIME.y, WAVE_TIME).ease(Ease::OutQuad).onComplete([this] {
        onUpdate(); // the wave must not stay half done when the game stopped meanwhile
        game().removeEventsListener(this);
    });
    t2 = tween::value(object(), _HeatForce, HEAT_FORCE.y, WAVE_TIME).ease(Ease::InQuad);
}

void Wall::onUpdate()
{
    waveMat->setFloat("_HeatTime", _HeatTime);
    waveMat->setFloat("_HeatForce", _HeatForce);
}
