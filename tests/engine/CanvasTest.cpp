/*
 * Sends pointer input and drawing through a canvas and checks that both agree on what is visible.
 * Recorders write down the pointer events they receive, and the tests compare whole sequences, so
 * order matters as much as content. Further tests cover the helpers that list reachable buttons
 * and visible texts, and a slider's layout. Positions are in canvas units, with the canvas 144 by
 * 256 and its centre at (0, 0).
 */
#include "support/CanvasTest.h"

#include "engine/canvas/Inspect.h"
#include "engine/canvas/Slider.h"

using namespace engine;

namespace {

class Recorder : public Component, public PointerHandler {
public:
    bool drags = false;

    // Empties the record as it returns it, so each check sees only the events since the last one.
    std::string take() { return std::exchange(_heard, {}); }

    bool handlesDrag() const override { return drags; }
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { _heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }
    void OnBeginDrag(const PointerEvent&) override { _heard += "begin "; }
    void OnDrag(const PointerEvent&) override { _heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { _heard += "end "; }

private:
    std::string _heard;
};

// Lets touches through inside its own rectangle and blocks them outside, the reverse of an
// ordinary image.
class Opening : public Component, public RaycastFilter {
public:
    bool isRaycastLocationValid(Vec2 world) const override { return !worldRect(object()).contains(world); }
};

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

} // namespace

TEST_F(CanvasTest, FillsTheViewAndMovesWithTheCamerasShake)
{
    addImage(canvas, {0, 0}, {144, 256});
    const Quad quad = quads({3, 0}).at(0);
    // The image fills a view of 315 by 560 world units, so its top right corner is half of that,
    // moved by the shake of 3.
    expectNear(quad.corners[2], {157.5f + 3, 280});
    EXPECT_EQ(quad.sorting.layer, SortingLayer::Interface);
}

TEST_F(CanvasTest, GroupsAndClipsHoldForWhatIsDrawnAndWhatIsTouched)
{
    Object& window = canvas.addChild();
    window.size = {20, 20};
    window.add<ClipRect>();
    auto& group = window.add<CanvasGroup>();
    group.alpha = 0.5f;
    addImage(window, {0, 0}, {100, 100});

    expectNear(canvas.toLocal(quads().at(0).corners[2]), {10, 10});
    EXPECT_EQ(quads().at(0).color.a, 0.5f);
    press({5, 0});
    EXPECT_TRUE(pointerOverUI());
    // Inside the image, which reaches to 50, but outside the clip, which ends at 10.
    moveTo({30, 0});
    EXPECT_FALSE(pointerOverUI());
    group.blocksRaycasts = false;
    moveTo({5, 0});
    EXPECT_FALSE(pointerOverUI());
}

TEST_F(CanvasTest, ATurnedImageIsCutAtTheClipsEdge)
{
    Object& window = canvas.addChild();
    window.size = {100, 20};
    window.add<ClipRect>();
    addImage(window, {0, 14}, {30, 30});
    window.child(0).rotation = 8;

    float top = -100, bottom = 100;
    for (const Quad& quad : quads())
        for (const Vec2 corner : quad.corners) {
            top = std::max(top, canvas.toLocal(corner).y);
            bottom = std::min(bottom, canvas.toLocal(corner).y);
        }
    EXPECT_NEAR(top, 10, 0.1f);
    // The turned image's lowest corner is at 14 - 15 * (sin 8° + cos 8°) = -2.94, inside the clip,
    // so only the top is cut.
    EXPECT_NEAR(bottom, -2.94f, 0.1f);
}

TEST_F(CanvasTest, APressBubblesUpAndClicksOnlyWhereItBegan)
{
    Object& owner = canvas.addChild();
    auto& heard = owner.add<Recorder>();
    addImage(owner, {0, 0}, {40, 40});

    // The image has no handler, so its events go up to the owner's recorder.
    press({-15, 0});
    moveTo({15, 0});
    release({15, 0});
    EXPECT_EQ(heard.take(), "enter down up click exit ") << "nothing handles the drag";

    press({0, 0});
    // Beyond the image's edge at 20, so the exit comes before the up and there is no click.
    release({50, 0});
    EXPECT_EQ(heard.take(), "enter down exit up ");

    press({0, 0});
    owner.hide();
    release({0, 0});
    EXPECT_EQ(heard.take(), "enter down exit up ") << "a hidden object is still released";
}

TEST_F(CanvasTest, ADragThatAnAncestorHandlesCancelsTheClick)
{
    Object& list = canvas.addChild();
    auto& listHeard = list.add<Recorder>();
    listHeard.drags = true;
    auto& itemHeard = addImage(list, {0, 0}, {40, 40}).add<Recorder>();

    press({0, 0});
    // One unit is too little to start a drag; the ten units further down are enough.
    moveTo({1, 0});
    release({1, 0});
    EXPECT_EQ(itemHeard.take(), "enter down up click exit ") << "a trembling finger is no drag";
    listHeard.take();

    press({0, 0});
    moveTo({10, 0});
    release({10, 0});
    EXPECT_EQ(itemHeard.take(), "enter down up exit ");
    // No down or up here: the item handled those, while the drag passed to the list.
    EXPECT_EQ(listHeard.take(), "enter begin drag end exit ");
}

TEST_F(CanvasTest, TheFrontCanvasTakesTheTouchUnlessItIsSuspended)
{
    Object& raised = canvas.addChild();
    raised.add<Canvas>().sorting.order = 1;
    auto& front = addImage(raised, {0, 0}, {40, 40}).add<Recorder>();
    auto& back = addImage(canvas, {0, 0}, {40, 40}).add<Recorder>();

    press({0, 0});
    // Suspending the front canvas in mid-press still gives it exit and up, so it isn't left
    // pressed, but no click.
    application.suspendAllBut(&back.object());
    release({0, 0});
    EXPECT_EQ(front.take(), "enter down exit up ");
    // Throws away what the back image heard so far, so that only the tap counts.
    back.take();
    tap({0, 0});
    EXPECT_EQ(front.take(), "");
    EXPECT_EQ(back.take(), "enter down up click exit ");
}

TEST_F(CanvasTest, AButtonTintsWhileHeldAndMayGoAwayAtAnyMoment)
{
    int clicks = 0;
    auto& button = addImage(canvas, {0, 0}, {40, 40}).add<Button>();
    button.onClick = [&] {
        ++clicks;
        // Destroys the button inside its own click, so the code that calls onClick must cope with
        // its owner going away.
        button.object().destroy();
    };
    button.setInteractable(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 0);

    button.setInteractable(true);
    press({0, 0});
    EXPECT_EQ(quads().at(0).color, button.pressedColor);
    moveTo({50, 0});
    EXPECT_EQ(quads().at(0).color, button.normalColor);
    // Leaving and coming back before the release still counts as a click.
    release({0, 0});
    EXPECT_EQ(clicks, 1);

    addImage(canvas, {0, 0}, {40, 40}).add<Button>();
    press({0, 0});
    // The scene goes while the button is held, so the release that follows has no button to reach.
    changeScene();
    application.input.pointerUp({0, 0});
    tick();
    EXPECT_FALSE(pointerOverUI());
}

TEST_F(CanvasTest, ToolsFindAButtonThroughASmallOpening)
{
    addImage(canvas, {-40, 0}, {20, 20}).add<Button>();
    auto& wide = addImage(canvas, {0, 0}, {144, 256}).add<Button>();
    // The wide button was added later and covers the small one, so only it is reachable, at the
    // screen's centre.
    ASSERT_EQ(reachableButtons().size(), 1u);
    expectNear(reachableButtons()[0].point, {270, 480});

    Object& opening = canvas.addChild({}, {41, 77});
    opening.size = {4, 4};
    opening.add<Opening>();
    // Covers the whole canvas except the 4 by 4 hole that its parent's filter leaves at (41, 77).
    addImage(opening, {0, 0}, {600, 600});
    ASSERT_EQ(reachableButtons().size(), 1u);
    EXPECT_EQ(reachableButtons()[0].button, &wide);
    expectNear(canvas.toLocal(camera.screenToWorld(reachableButtons()[0].point)), {41, 77});

    opening.size = {0, 0};
    // The cover now spans x from -200 to 400, still the whole canvas, and a hole without size lets
    // nothing through.
    opening.position = {100, 0};
    EXPECT_TRUE(reachableButtons().empty());
}

TEST_F(CanvasTest, ToolsSeeOnlyTheTextsOnScreen)
{
    canvas.addChild().add<Text>("<color=#ff0000>seen</color>");
    canvas.addChild({}, {200, 0}).add<Text>("outside");
    canvas.addChild().add<Text>("hidden").object().hide();
    canvas.addChild().add<Text>("faded").object().add<CanvasGroup>().alpha = 0;
    ASSERT_EQ(visibleTexts().size(), 1u);
    EXPECT_EQ(visibleTexts()[0]->plainText(), "seen");
}

TEST_F(CanvasTest, ASliderClampsAndPlacesItsFillAndHandle)
{
    Object& track = addImage(canvas, {0, 0}, {100, 8});
    Object &fill = track.addChild(), &handle = track.addChild();
    auto& slider = track.add<Slider>(&fill, &handle);
    slider.setMaxValue(8);
    slider.setValue(2);
    expectNear(fill.rect().size(), {25, 8});
    // A quarter of the track: 100 * 2 / 8 = 25 wide, which ends at -50 + 25 = -25.
    expectNear(canvas.toLocal(handle.worldPosition()), {-25, 0});
    slider.setValue(9);
    EXPECT_EQ(slider.value(), 8);
    // A maximum of 0 must give an empty fill, not a division by zero.
    slider.setMaxValue(0);
    expectNear(fill.rect().size(), {0, 8});
}
