/*
 * Drives three motion effects frame by frame and checks where they leave positions, colours and
 * materials. A component under the persistent root passes each frame on to the shared
 * TimerManager, whose listener list the effects join while they run. Frame counts serve as time,
 * with 60 ticks to a second.
 */
#include "effects/FraExplode.h"
#include "effects/ShakeCamera.h"
#include "effects/ToHSL.h"
#include "support/EngineTest.h"

namespace {

class MotionEffects : public EngineTest {
protected:
    struct Heartbeat : Component {
        void update() override { common::TimerManager::instance().Update(); }
    };

    MotionEffects() { application.persistentRoot().addChild().add<Heartbeat>(); }

    common::TimerManager& timer = common::TimerManager::instance();
    Object& thing = scene().addChild("thing", {100, 50});
};

TEST_F(MotionEffects, PiecesRestThenFlyOutwardsAndFadeAtTheEnd)
{
    auto& left = thing.addChild("left", {-3, 0}).add<SpriteRenderer>();
    auto& middle = thing.addChild("middle").add<SpriteRenderer>();
    auto& explosion = thing.add<FraExplode>();
    explosion.speed = 2;
    explosion.duration = 1;
    // The step to 0 just before half of the one-second flight stops the pieces early, so the last
    // 31 ticks must not move them.
    explosion.curve = [](float flown) { return flown < 0.49f ? 1.0f : 0.0f; };

    tick(180);
    EXPECT_EQ(left.object().position, Vec2(-3, 0));
    tick(30);
    const Vec2 landed = left.object().position;
    EXPECT_LE(landed.x, -3 - 30);
    // Only x changes, since the left piece lies straight left of the centre; the middle piece has
    // no direction and stays put.
    EXPECT_GE(landed.x, -3 - 60);
    EXPECT_EQ(landed.y, 0);
    EXPECT_NEAR(middle.material->color.a, 1, 0.01);
    tick(31);
    EXPECT_EQ(left.object().position, landed);
    EXPECT_EQ(middle.object().position, Vec2(0));
    EXPECT_EQ(thing.position, Vec2(100, 50));
    EXPECT_EQ(middle.material->color.a, 0);
    EXPECT_FALSE(timer.listeners.contains(&explosion));
}

TEST_F(MotionEffects, JitterStaysInItsSquareAndEndsWhereItFirstBegan)
{
    auto& shake = thing.add<ShakeCamera>();
    shake.startShaking(1);
    tick(10);
    // The second call replaces the time left: 50 ticks remained, yet the shake ends after 30, and
    // at the place held before the first call.
    shake.startShaking(0.5f);
    // Offsets from (100, 50) run from -0.3 to 29.7 on both axes.
    const Rect square{{99.7f, 49.7f}, {129.7f, 79.7f}};
    for (int i = 0; i < 29; ++i) {
        const Vec2 before = thing.position;
        tick();
        EXPECT_NE(thing.position, before);
        EXPECT_TRUE(square.contains(thing.position));
    }
    tick();
    EXPECT_EQ(thing.position, Vec2(100, 50));
    EXPECT_FALSE(timer.listeners.contains(&shake));
}

TEST_F(MotionEffects, DestroyedEffectsLeaveTheTimer)
{
    // Counted first, because only the difference matters: two objects with two effects each add 4.
    const int others = timer.listeners.size();
    for (Object* each : {&thing, &scene().addChild()}) {
        each->add<FraExplode>();
        each->add<ShakeCamera>().startShaking(9);
    }
    tick();
    EXPECT_EQ(timer.listeners.size(), others + 4);
    thing.destroy();
    EXPECT_EQ(timer.listeners.size(), others + 2);
    changeScene();
    EXPECT_EQ(timer.listeners.size(), others);
}

TEST_F(MotionEffects, HueSwingsForItsLegsOnAMaterialOfItsOwn)
{
    const MaterialPtr shared = makeMaterial("hue");
    const auto cycled = [&](int legs) -> SpriteRenderer& {
        auto& sprite = scene().addChild().add<SpriteRenderer>();
        sprite.material = shared;
        auto& hue = sprite.object().add<ToHSL>();
        hue.minVal = 20;
        hue.maxVal = 100;
        hue.duration = 1;
        hue.loop = legs;
        return sprite;
    };
    const SpriteRenderer& once = cycled(1);
    const SpriteRenderer& endless = cycled(0);

    tick(15);
    // A quarter of the leg gives an eighth of the range, 20 + 80 / 8 = 30, where a linear swing
    // would give 40.
    EXPECT_NEAR(once.material->getFloat("_Hue"), 30, 0.1);
    // Now 600 ticks, or ten legs, have passed: an even number brings the endless swing back to 20.
    tick(585);
    EXPECT_FLOAT_EQ(once.material->getFloat("_Hue"), 100);
    EXPECT_NEAR(endless.material->getFloat("_Hue"), 20, 0.1);
    EXPECT_FALSE(shared->has("_Hue"));
}

} // namespace
