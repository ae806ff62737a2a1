/*
 * Checks which frame list a character shows for each action, and how landing, being hurt and dying
 * change its sprite over time. The fixture puts one character into an empty scene with the first
 * role's frames and keeps its own copy of them, so a test can compare the list on show with the
 * list it should come from. Timed effects are followed tick by tick, at 60 ticks a second.
 */
#include "hero/CharacterAnimation.h"

#include "engine/core/Resources.h"
#include "framework/GlobalController.h"
#include "hero/RoleSetting.h"
#include "support/GameTest.h"

namespace {

/// A character dressed in the first role's frames, and the second role's frames to change into.
class CharacterAnimationTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        const auto& roles = global().roleSetting->roleList;
        own = *resources().load<CharacterFrames>(roles[0].roleSprDataPath);
        own.walk = own.laugh; // the roles have none, and it must not be taken from another
        other = *resources().load<CharacterFrames>(roles[1].roleSprDataPath);
        character = &scene().addChild("character").add<CharacterAnimation>(own);
        tick();
    }

    const Frames& shown() const { return character->ani->_spriteList; }
    float alpha() const { return character->spr().color.a; }

    CharacterFrames own, other;
    CharacterAnimation* character = nullptr;
};

TEST_F(CharacterAnimationTest, ActionsPlayTheirListsAndARepeatRestartsNothing)
{
    using enum CharcterAction;
    character->play(Idle);
    // The count of starts shows a restart that the frame list would hide, since the list is the
    // same either way.
    const int starts = character->ani->startedSoFar();
    tick(5);
    character->play(Idle);
    EXPECT_EQ(character->ani->startedSoFar(), starts);

    character->play(Hit, 1);
    EXPECT_EQ(shown(), own.jumpEnd);
    character->play(Walk); // no entry: only remembered
    EXPECT_EQ(shown(), own.jumpEnd);

    character->move(Direction::Left);
    EXPECT_EQ(shown(), own.left);
    character->play(Idle);
    EXPECT_EQ(shown(), own.idle);

    character->copyFromAnother(other);
    character->play(Dead1, 1);
    // The lists count from one and the actions do not: Dead1 plays dead2, just as Dead plays dead1
    // in the death test.
    EXPECT_EQ(shown(), other.dead2);
    EXPECT_EQ(character->walk, own.walk);
    EXPECT_EQ(character->hit, own.hit);
}

TEST_F(CharacterAnimationTest, ALandingIdlesAndThenCallsBack)
{
    bool landed = false;
    character->land(Direction::Top, [&] { landed = true; });
    EXPECT_EQ(shown(), own.up2);
    EXPECT_GT(ticksUntil([&] { return landed; }), 0);
    EXPECT_EQ(shown(), own.idle);
    EXPECT_TRUE(character->ani->isPlaying());
}

TEST_F(CharacterAnimationTest, AHitFlashesThenBlinksBackToItsAlphaAndClearFreezesIt)
{
    character->spr().color.a = 0.3f;
    const Tween blinking = character->hurt(2, 1);
    EXPECT_EQ(character->spr().material, character->white);
    EXPECT_EQ(alpha(), 1);
    tick(7);
    EXPECT_EQ(character->spr().material, character->defaultMat);
    // Flash and blink take 7 + 119 = 126 ticks together, which fits 6 ticks of white and then the
    // two seconds that were asked for.
    EXPECT_EQ(ticksUntil([&] { return !blinking.isPlaying(); }), 2 * TICKS_PER_SECOND - 1);
    // The blink ends at the alpha passed to hurt, not at the 0.3 that the sprite had before.
    EXPECT_FLOAT_EQ(alpha(), 1);

    character->hurt(2, 0.6f);
    tick(30);
    character->clear();
    const float reached = alpha();
    EXPECT_LT(reached, 0.6f);
    // Longer than the 126 ticks of a whole hit, so a blink that had survived clear would have
    // changed the alpha by now.
    tick(150);
    EXPECT_EQ(alpha(), reached);
}

TEST_F(CharacterAnimationTest, DeathPlaysOnceAndThenFades)
{
    character->dead(CharcterAction::Dead);
    EXPECT_EQ(shown(), own.dead1);
    EXPECT_GT(ticksUntil([&] { return !character->ani->isPlaying(); }), 0);
    // The fade begins when the death frames have ended and is over within these 13 ticks.
    tick(13);
    EXPECT_EQ(alpha(), 0);
}

} // namespace
