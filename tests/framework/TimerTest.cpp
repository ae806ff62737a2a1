/*
 * Checks the order in which the timer serves its listeners and the sprite animations that run on
 * it. The small listener writes a letter for each call and can run one action from inside the
 * pass, which lets a test change the list while it is being walked. The animations are watched by
 * collecting the number of the shown frame at regular steps.
 */
#include "framework/SpriteAnimation.h"
#include "support/GameTest.h"

using common::TimerManager;

namespace {

struct Listener : common::ITimerEvent {
    Listener(std::string& into, char name) : diary(into), letter(name)
    {
        TimerManager::instance().addEventListeners(this);
    }
    void onUpdate() override
    {
        diary += letter;
        // Emptied before it runs, so the action happens only once.
        fire(std::exchange(once, {}));
    }

    std::string& diary;
    char letter;
    Action once;
};

class TimerTest : public GameTest {
protected:
    SpriteAnimation& makeAnimation() { return addAnimation(scene(), "roles/pip/idle"); } // four frames

    /// The frame shown in each of the next steps at 8 frames a second.
    std::string watch(const SpriteAnimation& animation, int steps)
    {
        // Each frame is read before its ticks pass, so the first digit is the frame that play
        // itself has set. Only the last character is taken, which suits names ending in a single
        // digit.
        std::string shown;
        for (int i = 0; i < steps; ++i, tick(7))
            shown += animation.spr().sprite->name.back();
        return shown;
    }
};

TEST_F(TimerTest, ServesTheLastAddedFirstWhileListenersComeAndGo)
{
    TimerManager& timer = TimerManager::instance();
    std::string diary;
    Listener a(diary, 'a'), b(diary, 'b'), c(diary, 'c');
    std::optional<Listener> d;
    // In this first pass c is served, b is dropped, and a still gets its turn. The new d waits for
    // the next pass, where it comes first. There a still follows c, so being removed and added
    // again within a pass kept its place.
    c.once = [&] {
        timer.removeEventListeners(&b);
        timer.removeEventListeners(&a);
        timer.addEventListeners(&a);
        d.emplace(diary, 'd');
    };
    tick(2);
    d.reset();
    tick();
    timer.paused = true;
    tick();
    EXPECT_EQ(diary, "ca"
                     "dca"
                     "ca");
    EXPECT_THROW(TimerManager{}, std::logic_error);
}

TEST_F(TimerTest, AnAnimationPlaysItsPassesInBothDirections)
{
    SpriteAnimation& animation = makeAnimation();
    int completions = 0, events = 0;
    const auto complete = [&](Object& object) { completions += &object == &animation.object(); };
    animation.play(2, false, complete, 0, [&] { ++events; });
    // Two passes of four frames, after which the last frame stays. The backward pass below rests
    // on frame 0 instead.
    EXPECT_EQ(watch(animation, 10), "0123012333");
    animation.play(1, true, complete);
    EXPECT_EQ(watch(animation, 5), "32100");
    animation.play({1, 2}, ENDLESS, false, complete);
    EXPECT_EQ(watch(animation, 5), "12121");
    EXPECT_EQ(Vec2i(completions, events), Vec2i(2, 1));
}

TEST_F(TimerTest, AnAnimationHoldsInAPauseAndFollowsOtherTimeScalesOnlyIfAsked)
{
    SpriteAnimation &plain = makeAnimation(), &scaled = makeAnimation();
    scaled.isScale = true;
    plain.play(ENDLESS);
    scaled.play(ENDLESS);
    gameTime().scale = 0;
    tick(100);
    gameTime().scale = 0.5f;
    tick(15);
    // After the pause, 15 ticks are 0.25 s, or two frames at 8 a second. At half scale they count
    // as 0.125 s, or one frame.
    EXPECT_EQ(Vec2i(plain.curFrameIdx(), scaled.curFrameIdx()), Vec2i(2, 1));
}

TEST_F(TimerTest, AnAnimationStoppedTwiceAndPlayedAgainInOnePassKeepsPlaying)
{
    SpriteAnimation& animation = makeAnimation();
    animation.play(1, false, [&](Object&) {
        animation.stop();
        animation.play(ENDLESS);
    });
    // Frame 0 follows 3 directly, without the hold of a finished animation, so the play inside the
    // callback has taken effect.
    EXPECT_EQ(watch(animation, 7), "0123012");
}

} // namespace
