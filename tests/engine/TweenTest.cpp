/*
 * Runs tweens and sequences by whole ticks, 60 to the second, and compares positions, callbacks
 * and playing states with values worked out by hand. Each test gets its own child of the scene to
 * move. A handle is kept only where the test later questions or kills the tween, since a tween
 * runs on without one.
 */
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    Object& object = scene().addChild();
};

TEST_F(TweenTest, ATenthOfASecondIsSixTicksAndEndsExactly)
{
    int completions = 0;
    const Tween step = tween::moveLocal(object, {40, 0}, 0.1f).onComplete([&] { ++completions; });
    tick(3);
    EXPECT_NEAR(object.position.x, 20, 0.01f);
    tick(2);
    EXPECT_TRUE(step.isPlaying());
    tick();
    EXPECT_EQ(object.position, Vec2(40, 0));
    tick(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(step.isPlaying());
    step.delay(1).kill(); // harmless
}

TEST_F(TweenTest, TakesItsStartAndItsSpeedWhenTheDelayEnds)
{
    const Tween flight = tween::moveLocalX(object, 100, 60).speedBased().ease(Ease::Linear).delay(0.5f);
    tick(10);
    // The delay lasts 30 ticks, so this change at tick 10 still moves the start. From 70 there are
    // 30 units left, which take 30 ticks at 60 a second; 15 ticks into them x is 85. Hiding the
    // object must not halt the flight.
    object.position.x = 70;
    object.hide();
    tick(20 + 15);
    EXPECT_NEAR(object.position.x, 85, 0.01f);
    tick(15);
    EXPECT_FALSE(flight.isPlaying());
}

TEST_F(TweenTest, YoyoEndsWhereItsLastPassDoesAndOnlyUnscaledTweensRunInAPause)
{
    float even = 1, odd = 1, unscaled = 0;
    tween::value(object, even, 0, 0.1f).loops(4, Loop::Yoyo);
    tween::value(object, odd, 0, 0.1f).loops(3, Loop::Yoyo);
    tween::value(object, unscaled, 1, 0.1f).unscaled();
    gameTime().scale = 0;
    tick(30);
    EXPECT_EQ(Vec2(odd, unscaled), Vec2(1, 1));
    gameTime().scale = 1;
    tick(24);
    EXPECT_EQ(Vec2(even, odd), Vec2(1, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsTimelineInEveryPassAndStopsWhenKilledFromInside)
{
    std::vector<int> frames;
    const Sequence both = tween::sequence(object);
    // One pass takes 30 ticks: x for 6 with y beside it for 12, a gap up to 18, the callback, then
    // 12 more. The second callback comes at 30 + 18 = 48, and its kill keeps the move to 50 from
    // starting again, so x stays at 10.
    both.append(tween::moveLocalX(object, 10, 0.1f))
        .join(tween::moveLocalY(object, 10, 0.2f))
        .appendInterval(0.1f)
        .appendCallback([&] {
            frames.push_back(gameTime().frameCount);
            if (frames.size() == 2)
                both.kill();
        })
        .append(tween::moveLocalX(object, 50, 0.2f))
        .loops(ENDLESS);
    tick(30 + 3);
    EXPECT_NEAR(object.position.x, 5, 0.1f);
    tick(100);
    EXPECT_EQ(frames, (std::vector{18, 48}));
    EXPECT_EQ(object.position, Vec2(10, 10));
}

TEST_F(TweenTest, ShakesMoveOnlyThePictureHoweverTheyEnd)
{
    const Tween first = tween::shake(object, 1, 10, 50, 90);
    tween::shake(object, 0.3f, 10, 50, 90);
    tick(4);
    EXPECT_NE(object.shakeOffset(), Vec2(0));
    EXPECT_EQ(object.worldPosition(), Vec2(0));
    // The second shake runs until tick 18, so the offset must return to zero although one shake
    // was cut short and the other ended by itself.
    first.kill();
    tick(20);
    EXPECT_EQ(object.shakeOffset(), Vec2(0));
}

TEST_F(TweenTest, DiesWithItsObjectAndWithItsScene)
{
    int calls = 0;
    Object& doomed = scene().addChild();
    Object& lasting = application.persistentRoot().addChild();
    tween::moveLocalX(doomed, 1, 0.1f).onUpdate([&] { doomed.destroy(); }).onComplete([&] { ++calls; });
    const Tween ofTheScene = tween::moveLocalX(object, 1, 0.5f).onComplete([&] { ++calls; });
    // The first step moves an object that dies with the scene; the sequence belongs to the lasting
    // object and must still reach its second step.
    tween::sequence(lasting).append(tween::moveLocalY(object, 1, 0.5f)).append(tween::moveLocalX(lasting, 7, 0.1f));
    tick(10);
    changeScene();
    tick(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ofTheScene.isPlaying());
    EXPECT_EQ(lasting.position.x, 7);
}

} // namespace
