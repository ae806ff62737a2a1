/*
 * Plays a tearing and blinking effect on two sprites and records it frame by frame. Tearing is
 * read from the material's _Amount, where 0 means calm, and blinking from the colour's alpha. The
 * completion callback counts its calls, so tests can tell a finished run from a stopped one.
 */
#include "effects/TvEffectTest.h"

#include "support/EngineTest.h"

namespace {

class TvEffect : public EngineTest {
protected:
    TvEffect()
    {
        effect.render = {&first, &second};
        effect.onComplete = [this] { ++completions; };
    }

    static float tearOf(const SpriteRenderer& sprite) { return sprite.material->getFloat("_Amount"); }

    SpriteRenderer& first = scene().addChild().add<SpriteRenderer>();
    SpriteRenderer& second = scene().addChild().add<SpriteRenderer>();
    TvEffectTest& effect = scene().addChild().add<TvEffectTest>();
    int completions = 0;
};

TEST_F(TvEffect, PlaysItsBurstsWithCalmBetweenAndThenFadesIn)
{
    effect.time = 2;
    effect.play();
    EXPECT_EQ(first.color.a, 0);
    EXPECT_NE(tearOf(first), tearOf(second));

    std::string frames;
    // The cap of 200 frames makes an effect that never completes fail instead of hanging.
    for (; completions == 0 && frames.size() < 200; tick()) {
        frames += tearOf(first) != 0 ? '~' : '-';
        EXPECT_LE(std::abs(tearOf(first)), effect.range);
        EXPECT_LE(first.color.a, 0.8f);
    }
    // A burst tears for 30 frames and rests for 12, so a time of 2 completes after 84.
    const std::string burstAndCalm = std::string(30, '~') + std::string(12, '-');
    EXPECT_EQ(frames, burstAndCalm + burstAndCalm);
    EXPECT_EQ(effect.time, -1);
    tick(12);
    EXPECT_EQ(second.color.a, 1);
}

TEST_F(TvEffect, WithoutBurstsCompletesAtOnceAndStaysOpaque)
{
    effect.time = 0;
    effect.play();
    EXPECT_EQ(completions, 1);
    tick(60);
    EXPECT_EQ(first.color.a, 1);
}

TEST_F(TvEffect, StopEndsTheTearingButNotTheBlink)
{
    effect.time = 3;
    effect.play();
    tick(5);
    effect.stop();
    EXPECT_EQ(tearOf(first), 0);
    tick(200);
    EXPECT_EQ(tearOf(first), 0);
    // Alpha stays at 0.8, since the final fade to 1 belongs to a completed run.
    EXPECT_FLOAT_EQ(first.color.a, 0.8f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TvEffect, LeavesAHitFlashAloneAndIsCalmWhenItsMaterialComesBack)
{
    effect.play();
    const MaterialPtr flash = makeMaterial("white");
    // The effect must calm the material taken away without writing its parameter into the flash.
    const MaterialPtr before = std::exchange(first.material, flash);
    tick(60);
    EXPECT_EQ(first.material, flash);
    EXPECT_FALSE(flash->has("_Amount"));
    EXPECT_EQ(before->getFloat("_Amount"), 0);
}

} // namespace
