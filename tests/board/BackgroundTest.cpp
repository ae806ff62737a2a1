/*
 * Checks that a piece on an ellipse and one on a circle each make a quarter turn in a second, in
 * opposite directions, and stay where they are once `clear` has been called.
 */
#include "board/backgrounds/StarRotation.h"
#include "support/GameTest.h"

namespace {

using Backgrounds = GameTest;

constexpr int ONE_SECOND = 60;

TEST_F(Backgrounds, AnEllipseRunsClockwiseFromWhereItsPieceStandsAndACircleAnticlockwise)
{
    Object& high = scene().addChild("high", {10, 30});
    orbit(high.add<SpriteRenderer>(), {10, 10}, {40, 20}, PI / 2);
    StarRotation& ellipse = *high.get<StarRotation>();

    Object& wheel = scene().addChild("wheel", {20, 0});
    auto& circle = wheel.add<StarRotation>();
    // The centre counts from where the piece starts: (20, 0) and this offset give a circle of
    // radius 20 around the origin.
    circle.center = {-20, 0};
    circle.speed = 90;

    for (StarRotation* motion : {&ellipse, &circle})
        motion->init();
    tick();
    EXPECT_NEAR(high.position.y, 30, 0.1f); // straight above the centre: it starts at a quarter turn
    tick(ONE_SECOND - 1);
    EXPECT_NEAR(distance(high.position, {50, 10}), 0, 0.1f);
    EXPECT_NEAR(distance(wheel.position, {0, 20}), 0, 0.1f);
    EXPECT_NEAR(wheel.rotation, 90, 0.1f);

    for (StarRotation* motion : {&ellipse, &circle})
        motion->clear();
    tick(ONE_SECOND);
    EXPECT_NEAR(distance(high.position, {50, 10}), 0, 0.1f);
    EXPECT_NEAR(distance(wheel.position, {0, 20}), 0, 0.1f);
}

} // namespace
