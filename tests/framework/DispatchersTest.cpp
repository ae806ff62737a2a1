/*
 * Checks how game events and touches reach their listeners, and how the tree setters reach hidden
 * objects. Events are sent straight through the dispatcher, while touches pass from the input
 * through a tick to the input manager's update, which looks for a collider under the point. Both
 * kinds of listener append to a text or list, so that one comparison shows order, repeats and
 * omissions.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "framework/EventDispatcher.h"
#include "framework/InputManager.h"
#include "framework/Util.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using namespace common;
using testing::ElementsAre;
using Dispatchers = EngineTest;
using TreeSetters = EngineTest;

struct Listener : IEvent {
    Listener(char letter, std::string& record) : name(letter), log(record) {}

    // The parameter must hold an int, or the cast throws. The entry is written before the action
    // runs, so a listener that changes the list is recorded first.
    void handler(std::string_view, const std::any& param) override
    {
        log += name + std::to_string(std::any_cast<int>(param));
        fire(then);
    }

    char name;
    std::string& log;
    Action then;
};

TEST_F(Dispatchers, EventsReachEachListenerOnceTheNewestFirst)
{
    auto& events = EventDispatcher::instance();
    std::string log;
    Listener a{'a', log}, b{'b', log};
    auto c = std::make_unique<Listener>('c', log);
    // The first listener is added twice but must be called once per event, and its removal from
    // another event below must not touch this one.
    for (Listener* each : {&a, &b, c.get(), &a})
        events.addEventListener(GameEventType::END_FIGHT, each);
    events.removeEventListener(GameEventType::TRIGGER_DRAMA, &a);

    events.dispatchEvent(GameEventType::TRIGGER_FIGHT, 0);
    events.dispatchEvent(GameEventType::END_FIGHT, 1);
    c.reset();
    events.dispatchEvent(GameEventType::END_FIGHT, 2);
    // The newest is served first, so b runs before a and takes it off the list in the middle of
    // the dispatch; the log ends with b3 and no a3.
    b.then = [&] { events.removeEventListener(GameEventType::END_FIGHT, &a); };
    events.dispatchEvent(GameEventType::END_FIGHT, 3);
    EXPECT_EQ(log, "c1b1a1b2a2b3");
}

TEST_F(Dispatchers, TouchesReportTheColliderThatTheyBeginAndEndOn)
{
    const Camera& camera = scene().addChild("camera", {500, 0}).add<Camera>();
    const Rect plank{{-40, -5}, {40, 5}};
    scene().addChild("lying", {500, 0}).add<Collider>(plank);
    scene().addChild("upright", {500, 0}).add<Collider>(plank).object().rotation = 90;
    scene().addChild("hidden", {500, 0}).add<Collider>(plank).object().hide();
    // A scale of zero leaves no area to hit and cannot be inverted, so this collider checks that
    // such a transform is passed over.
    scene().addChild("flat").add<Collider>(plank).object().scale = {0, 0};

    auto& touches = InputManager::instance();
    std::vector<std::string> log;
    const auto listener =
        std::make_shared<InputManager::OnInput::element_type>([&](InputEventType e, const RaycastHit& hit) {
            log.push_back((e == InputEventType::DOWN ? "down " : "up ") + hit.collider->object().name);
        });
    for (InputEventType e : {InputEventType::DOWN, InputEventType::DOWN, InputEventType::UP})
        touches.addEventListener(e, listener);

    const auto touch = [&](void (Input::*event)(Vec2), Vec2 world) {
        (input().*event)(camera.worldToScreen(world));
        // The second round brings no new input and must not report the touch again.
        for (int i = 0; i < 2; ++i) {
            tick();
            touches.onUpdate();
        }
    };
    // The lying plank covers y from -5 to 5 and the turned one x from 495 to 505. The press at x
    // 530 therefore meets only the first and the release at y 30 only the second. The next press
    // meets neither, and the last release, where both lie, reports the one added later.
    touch(&Input::pointerDown, {530, 0});
    touch(&Input::pointerMove, {500, 30});
    touch(&Input::pointerUp, {500, 30});
    touch(&Input::pointerDown, {530, 30});
    touch(&Input::pointerUp, {500, 0});
    EXPECT_THAT(log, ElementsAre("down lying", "up upright", "up upright"));
    EXPECT_THROW(InputManager{}, std::logic_error);
}

TEST_F(TreeSetters, ReachHiddenDescendantsOfTheirOwnKindOnly)
{
    Object& root = scene().addChild();
    Object& hidden = root.addChild();
    hidden.hide();
    const auto& sprite = hidden.addChild().add<SpriteRenderer>();
    const auto& image = hidden.addChild().add<Image>();

    Util::SetRecursively(root, 3);
    Util::SetRecursivelyAlpha(root, BLACK);
    // Each setter replaces the whole colour but leaves the other kind of graphic alone, so the
    // image is still white here.
    EXPECT_EQ(image.color, WHITE);
    Util::SetImgRecursivelyAlpha(root, rgb(0xff0000));
    EXPECT_EQ(sprite.color, BLACK);
    EXPECT_EQ(image.color, rgb(0xff0000));
    EXPECT_THAT((std::array{scene().layer, root.layer, image.object().layer}), ElementsAre(0, 3, 3));
}

} // namespace
