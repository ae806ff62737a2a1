/*
 * Tests the interface helpers on a canvas: buttons, pointer listeners, animations, fades, bars and
 * particles. Pointer steps are given in canvas positions and followed by checks of tints, sounds
 * and callbacks; the timed helpers are run by ticks, several with the time scale at zero. Tests of
 * widgets with sound build the boot scene first, while the others do without the global object.
 */
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "framework/Bar.h"
#include "framework/ColorUtil.h"
#include "framework/EventTriggerListener.h"
#include "framework/GlobalController.h"
#include "framework/PlayAnimationOnTimer.h"
#include "framework/SoundButton.h"
#include "framework/UIParticleSystem.h"
#include "scenes/Scenes.h"
#include "screens/Widgets.h"
#include "support/CanvasTest.h"

#include <algorithm>

namespace {

using UiHelpersTest = CanvasTest;

/// With the global object, which has the sounds and runs the timer, but without the boot sequence.
class WidgetTest : public CanvasTest {
protected:
    WidgetTest()
    {
        buildBootScene(scene());
        global().setEnabled(false);
    }

    static long sounding(std::string_view name)
    {
        // Counts sources rather than calls, so a sound that was started twice at once would give
        // two.
        return std::ranges::count_if(scene().getAll<AudioSource>(), [&](const AudioSource* source) {
            return source->isPlaying() && source->clip == clip(name);
        });
    }
};

} // namespace

TEST_F(WidgetTest, APushButtonDipsClicksAndActsOnRelease)
{
    int clicks = 0;
    auto& button = ui::textButton(canvas, "Play", {0, 0}, ui::LARGE_BUTTON, ui::Hue::Green, "play", [&] { ++clicks; });
    const Vec2 topEdge{0, 11.5f}; // which the face leaves when it dips
    button.setting->hasSound = false;
    // The face has left this point by the time of the release, so the click depends on an area
    // that does not dip with it.
    tap(topEdge);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounding("audio/ui/click"), 0);

    button.setting->hasSound = true;
    press(topEdge);
    EXPECT_LT(button.face->object().position.y, 0);
    EXPECT_EQ(sounding("audio/ui/click"), 1);
    // Letting go far outside lifts the face again but must not count as a second click.
    release({0, 60});
    EXPECT_EQ(button.face->object().position.y, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADoubleButtonTintsItsSecondGraphicAndComplainsWithoutOne)
{
    Object& object = addImage(canvas, {0, 0}, {20, 20});
    Image& second = ui::image(object, "ui/coin");
    // Goes on before the button, which looks for its setting while it is being added; the lonely
    // one below reports its error at that moment.
    object.add<SoundButtonSetting>(&second);
    auto& button = object.add<SoundButtonDouble>();
    button.downAudio = clip("audio/ui/page");
    press({0, 0});
    EXPECT_EQ(second.tint, button.pressedColor);
    EXPECT_EQ(sounding("audio/ui/page"), 1);
    moveTo({50, 0});
    EXPECT_EQ(second.tint, button.normalColor);

    const int errors = logger().errorCount;
    canvas.addChild("lonely").add<SoundButtonDouble>();
    EXPECT_EQ(logger().errorCount, errors + 1);
}

TEST_F(UiHelpersTest, AListenerCanTakeUpDraggingWhenItIsPressed)
{
    Object& window = addImage(canvas, {0, 0}, {100, 100});
    auto& listener = common::EventTriggerListener::Get(window);
    EXPECT_EQ(&common::EventTriggerListener::Get(window), &listener);
    Vec2 dragged{0};
    int selections = 0;
    listener.onSelect = [&](Object&, const PointerEvent&) { ++selections; };
    listener.onDown = [&](Object&, const PointerEvent&) {
        // Set only during the press, yet it must receive the drag that grows out of that same
        // press.
        listener.onDrag = [&](Object&, const PointerEvent& event) { dragged += event.delta; };
    };
    tap({0, 0});
    press({0, 0});
    moveTo({0, 8});
    moveTo({0, 16});
    EXPECT_NEAR(dragged.y, 60, 0.01f);
    // The tap has already selected the window, so the second press causes no new selection.
    EXPECT_EQ(selections, 1);
}

TEST_F(UiHelpersTest, AnImageAnimationFollowsTheTimeScale)
{
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            tick();
            // Called by hand because this fixture has no global object to run the timer.
            common::TimerManager::instance().Update();
        }
    };
    ImageAnimation& animation = ui::animation(canvas, "ui/coin-spin", {0, 0}, 10);
    int event = -1;
    bool done = false;
    animation.play(
        {0, 2}, 1, false, [&] { done = true; }, 1, [&](int index) { event = index; });
    gameTime().scale = 0.5f;
    // At 10 frames a second a frame lasts 6 ticks, and 12 at half scale. Tick 12 therefore brings
    // frame 1 with its event, and tick 36 ends the third frame and the pass.
    run(11);
    EXPECT_EQ(event, -1);
    run(1);
    EXPECT_EQ(event, 1);
    run(24);
    EXPECT_TRUE(done);
    EXPECT_EQ(animation.spr().sprite, sprite("ui/coin-spin-2"));
}

TEST_F(UiHelpersTest, AFadeEndsOnTheColourOfItsStartAndReachesOnlyShownChildren)
{
    SpriteRenderer& root = addSprite(scene(), "ui/star");
    SpriteRenderer& shown = addSprite(root.object(), "ui/star");
    SpriteRenderer& hidden = addSprite(root.object(), "ui/star");
    hidden.object().hide();
    root.color = {1, 0, 0, 1};

    ColorUtil::doFade(root, 0, 0.5f);
    tick(10);
    root.color.r = 0.2f; // someone tints it on the way
    tick(20);
    // The red is that of the start, not the 0.2 set on the way: the fade works from the whole
    // colour it began with and overwrites changes to the other channels.
    EXPECT_EQ(root.color, Color(1, 0, 0, 0));

    ColorUtil::toAlphaWithChildren(root, 0.5f);
    // A hidden child keeps its alpha here, and in the fade below as well.
    EXPECT_EQ(Vec2(shown.color.a, hidden.color.a), Vec2(0.5f, 1));
    ColorUtil::doFadeWithChildrenSpr(root.object(), 0, 0.5f);
    tick(30);
    EXPECT_EQ(Vec2(shown.color.a, hidden.color.a), Vec2(0, 1));
}

TEST_F(UiHelpersTest, ABarClampsLabelsAndTweensDuringAPause)
{
    Object& content = addImage(canvas, {0, 0}, {50, 8});
    auto& text = canvas.addChild().add<Text>();
    auto& bar = canvas.add<Bar>(content, &text.object(), true);
    bar.maxVal = 10;
    bar.isShowMax = true;
    // Clamped to the maximum, so 12 is shown as 10.
    bar.setVal(12);
    EXPECT_EQ(text.text(), "10/10");

    std::vector<float> told;
    bar.onSetPercent = [&](float percent) { told.push_back(percent); };
    gameTime().scale = 0;
    // The bar already stands at 10, so this call reports nothing. The one after it reports 3 / 10
    // at once, before the bar has moved.
    bar.tweenVal(10);
    bar.tweenVal(3);
    EXPECT_EQ(told, std::vector{0.3f});
    tick(15);
    // Half of the 30 ticks have passed, so the width is midway between 50 and 15. The value itself
    // changes only at the end.
    EXPECT_NEAR(content.size.x, 32.5f, 0.1f);
    EXPECT_EQ(bar.val(), 10);
    tick(15);
    EXPECT_EQ(text.text(), "3/10");
    EXPECT_FLOAT_EQ(content.size.x, 15);
}

TEST_F(UiHelpersTest, AnAnimationOnATimerWaitsPlaysAndRests)
{
    auto& animator = canvas.add<Animator>();
    auto& timer = canvas.add<PlayAnimationOnTimer>();
    timer.delayOnStart = 0.5f;
    timer.gap = 1;
    timer.startPlay();
    const auto playsAfter = [&](int ticks) {
        tick(ticks);
        return animator.getBool("isPlaying");
    };
    // The delay is 30 ticks, so 28 are too few and 32 enough. After a pause the gap of 60 ticks
    // runs in the same way, bracketed by 58 and 62.
    EXPECT_FALSE(playsAfter(28));
    EXPECT_TRUE(playsAfter(4));
    timer.pause();
    EXPECT_FALSE(playsAfter(58));
    EXPECT_TRUE(playsAfter(4));
    timer.pause();
    timer.stop();
    EXPECT_FALSE(playsAfter(90));
}

TEST_F(UiHelpersTest, CanvasParticlesStepThroughTheirSheetDuringAPause)
{
    // Without a particle system on its object the component switches itself off.
    EXPECT_FALSE(canvas.addChild().add<UIParticleSystem>().isEnabled());

    auto& system = addParticles(
        canvas, {.sprites = frames("ui/spark"), .burst = 1, .lifetime = {1, 1}, .speed = {0, 0}, .size = {8, 8}});
    auto& graphic = system.object().add<UIParticleSystem>();
    graphic.particleTexture = std::make_shared<Texture>();
    graphic.textureSheetAnimation = {.tiles = {2, 2}};
    gameTime().scale = 0;
    system.play();
    // At 36 of 60 ticks the particle has lived 0.6 of its life, and 0.6 * 4 = 2.4 selects tile 2.
    // That is the first tile of the second row: u from 0 to 0.5, v from 0.5 to 1.
    tick(36);

    const DrawList list = quads();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].sorting.layer, SortingLayer::Interface);
    EXPECT_EQ(list[0].uv.min, Vec2(0, 0.5f));
    EXPECT_EQ(list[0].uv.max, Vec2(0.5f, 1));
    // It does not move, so a corner lies half its size of 8 from the centre.
    EXPECT_NEAR(canvas.toLocal(list[0].corners[2]).x, 4, 0.01f);
}
