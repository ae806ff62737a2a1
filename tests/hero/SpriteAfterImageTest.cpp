/*
 * Makes a trail produce four copies of a sprite, one at a time, and follows the last until it has
 * faded out. The copies must take the tints in turn, and a later one must reuse a faded object
 * instead of adding a fifth.
 */
#include "hero/SpriteAfterImage.h"

#include "support/GameTest.h"

namespace {

using SpriteAfterImageTest = GameTest;

TEST_F(SpriteAfterImageTest, CopiesFadeOutInTheirLifeAndTakeTheTintsInTurn)
{
    Object& hero = scene().addChild("hero", {40, 80});
    SpriteRenderer& body = hero.add<SpriteRenderer>(sprite("play/star-glow"));
    auto& trail = scene().addChild("trail").add<SpriteAfterImage>(body);
    trail.life = 0.3f;
    trail.startAlpha = 0.6f;
    tick();

    const auto copies = [&] { return trail.object().getAll<ImageData>(true); };
    for (int move = 0; move < 4; ++move) {
        trail.startGenerate();
        tick();
        trail.stopGenerate();
        ASSERT_EQ(copies().size(), std::size_t(move + 1)); // each copy is still fading, so none is reused
        const ImageData& copy = *copies().back();
        EXPECT_EQ(withAlpha(copy.color, 1), trail.colors[std::size_t(move) % trail.colors.size()]);
        EXPECT_EQ(copy.object().worldPosition(), hero.worldPosition());
    }

    const ImageData& last = *copies().back();
    // Nine ticks are 0.15 s, half of the life, so half of the starting alpha 0.6 is left.
    tick(9);
    EXPECT_NEAR(last.color.a, 0.3f, 1e-4f);
    tick(9);
    EXPECT_TRUE(last.object().isActive());
    // The life of 0.3 s is 18 ticks; the copy is switched off on the tick after them.
    tick();
    EXPECT_FALSE(last.object().isActive());

    body.sprite = sprite("play/dot");
    trail.startGenerate();
    tick();
    EXPECT_EQ(copies().size(), 4u);
    // The first copy is used again and must show the body's present sprite, not the one it was
    // made with.
    EXPECT_EQ(copies().front()->sprite, body.sprite);
}

} // namespace
