/*
 * Builds the circus, whose parts then move by themselves. circusBackground() places the beams,
 * trapeze, balloons and bunting. Each balloon climbs in a routine of its own, while addStars()
 * gives its stars to a CircusBg, which drifts them in update() between the bounds that start()
 * works out.
 */
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/CircusBg.h"
#include "board/backgrounds/Scenery.h"
#include "framework/GlobalController.h"

namespace {

constexpr float STAR_MARGIN = 60;

Routine rise(Object* balloon)
{
    constexpr float SPEED = 14, OUT_OF_SIGHT = 390;
    for (;;) {
        float& y = balloon->position.y;
        // Past the top it jumps to the same distance below the middle and climbs again.
        y = y < OUT_OF_SIGHT ? y + SPEED * deltaTime() : -OUT_OF_SIGHT;
        co_await nextFrame();
    }
}

void addStars(Object& root)
{
    auto& sky = root.add<CircusBg>();
    sky.speed = 10;
    for (const Vec2 at : {Vec2{-170, 70}, {-110, 150}, {-45, 95}, {20, 175}, {85, 60}, {140, 130}, {200, 100}}) {
        SpriteRenderer& star = addSprite(root, "levels/circus/drifting-star", at, 1, SortingLayer::Background);
        star.object().scale = Vec2{fxRng().range(0.5f, 0.9f)};
        sky.stars.push_back(&star.object());
    }
}

} // namespace

void CircusBg::start()
{
    // The margin lets a star leave the screen before it wraps. A screen 400 wide gives bounds of
    // -260 and 260.
    min = setting()._screenWidth * -0.5f - STAR_MARGIN;
    max = -min;
}

void CircusBg::update()
{
    const Vec2 delta{speed * deltaTime(), 0};
    for (Object* star : stars) {
        const Vec2 at = star->worldPosition() - delta;
        star->setWorldPosition({at.x < min ? max : at.x, at.y});
    }
}

Object& circusBackground(Object& parent)
{
    Scenery circus(parent, "circus");
    addStars(circus.root);
    for (const float side : {-1.0f, 1.0f}) {
        SpriteAnimation& beam = circus.piece("beam", {150 * side, 215});
        // The sign turns the two beams into mirror images: 28 on the left, -28 on the right.
        beam.object().rotation = -28 * side;
        sway(beam, 12 * side, 5);
    }
    sway(circus.piece("trapeze", {-105, 360}), 5, 3);

    int colour = 0;
    for (const Vec2 at : {Vec2{118, -220}, {134, 40}, {-130, -90}}) {
        SpriteAnimation& balloon = circus.piece("balloon", at, 1, 0);
        balloon.setCurFrameIdx(colour++);
        // `colour` has already moved on, so the last argument is 2.8, 3.2 and 3.6, and the
        // balloons don't sway in step.
        sway(balloon, 6, 2.4f + float(colour) * 0.4f);
        balloon.startRoutine(rise(&balloon.object()));
    }
    for (float x = -240; x <= 240; x += 120)
        circus.piece("bunting", {x, 208}, 1, 4);
    return circus.root;
}
