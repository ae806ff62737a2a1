/*
 * Runs a small two-state machine and a particle burst for fixed numbers of ticks. State events
 * append letters to one string, so its content shows which events fired and in what order.
 */
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        animator.state("Idle", 0.5f).loop().when("isPlaying", true, "Jump").event(0.25f, [this] { events += "i"; });
        animator.state("Jump", 1)
            .position(body, {{0, {0, 0}}, {1, {0, 60}, Ease::Linear}})
            .event(0.5f, [this] { events += "j"; })
            .event(1, [this] { animator.setBool("isPlaying", false); })
            .then("Idle");
    }

    Object& body = scene().addChild("body", {3, 0});
    Animator& animator = body.add<Animator>();
    std::string events;
};

TEST_F(AnimatorTest, PlaysItsFirstStateAndFollowsItsParameter)
{
    tick(60);
    EXPECT_EQ(events, "ii");
    animator.setBool("isPlaying", true);
    tick(30);
    EXPECT_NEAR(body.position.y, 30, 0.01f);
    tick(30);
    EXPECT_EQ(events, "iij");
    EXPECT_EQ(animator.currentState(), "Idle");
    // Idle has no position track, so the body is back where it stood before the jump.
    EXPECT_EQ(body.position, Vec2(3, 0));
}

TEST_F(AnimatorTest, PlayingAgainRestartsAndPlayingAnotherStateDropsEvents)
{
    // Jump's event is due at tick 30, so runs of 25 never reach it if each play starts over.
    // Idle's, due at tick 15, does come within its two runs of 10.
    for (int i = 0; i < 3; ++i) {
        animator.play("Jump");
        tick(25);
    }
    for (int i = 0; i < 2; ++i) {
        animator.play("Idle");
        tick(10);
    }
    EXPECT_EQ(events, "i");
    EXPECT_THROW(animator.play("Fly"), std::invalid_argument);
}

TEST_F(AnimatorTest, ParticlesPlayOutAndLeaveTheGamesRandomNumbersAlone)
{
    // A copy of the generator: equal next values show that the particles drew none from the
    // game's.
    Random untouched = rng();
    auto& burst = addParticles(body, {.sprites = frames("play/spark"), .burst = 5, .lifetime = {0.5f, 0.5f}});
    burst.play();
    tick(25);
    EXPECT_EQ(burst.particles().size(), 5u);
    tick(10);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(rng().value(), untouched.value());
}

} // namespace
