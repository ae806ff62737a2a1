/*
 * Pins down the lifetime rules of objects, components, routines, scenes and pooled copies.
 * Components write their callbacks into a string and routines count their rounds, so a test can
 * change visibility, time or scene and then read off what ran. It also checks that quick key
 * presses are spread over ticks.
 */
#include "engine/core/ObjectPool.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ObjectTest = EngineTest;

// Keeps a reference, so the string must outlive the component.
struct Diary : Component {
    explicit Diary(std::string& to) : text(to) {}
    void start() override { text += "start "; }
    void update() override { text += "update "; }
    void onDestroy() override { text += "destroy "; }
    void onMessage(std::string_view name, std::string_view) override { text += std::string(name) + " "; }
    std::string& text;
};

// Counts once at the start and again after every 0.1 seconds. With a handle given, it stops itself
// from within its third round.
Routine count(int* counter, const RoutineHandle* self = nullptr)
{
    const std::string owned(100, 'x'); // the sanitizers see whether the frame is freed, and freed once
    for (;;) {
        if (++*counter == 3 && self)
            self->stop();
        co_await seconds(0.1f);
    }
}

TEST_F(ObjectTest, AComponentStartsOnceAndOnlyWhenShown)
{
    std::string diary;
    Object& parent = scene().addChild();
    parent.addChild("reader").add<Diary>(diary);
    parent.hide();
    tick(2);
    EXPECT_EQ(diary, "");
    parent.show();
    tick();
    parent.hide();
    // Hiding and showing again before the next tick must not bring a second start.
    parent.show();
    application.sendMessage("reader", "hello");
    application.sendMessage("nobody", "lost");
    tick();
    parent.destroy();
    // Destroying twice must write only one destroy.
    parent.destroy();
    tick();
    EXPECT_EQ(diary, "start update hello update destroy ");
}

TEST_F(ObjectTest, PointersStaySafeUntilTheSceneUnloadsAndHandlesForEver)
{
    Object& doomed = scene().addChild("doomed");
    const Handle<Object> ofDoomed = &doomed, ofScene = &scene().addChild(), kept = &scene().addChild();
    application.keepAcrossScenes(*kept);
    doomed.destroy();
    tick();
    // The reference is still valid after a destroy and a tick, but showing the object has no
    // effect, and handles already read as empty.
    doomed.show();
    EXPECT_FALSE(doomed.isShown());
    EXPECT_FALSE(ofDoomed);
    EXPECT_EQ(scene().findChild("doomed"), nullptr);
    changeScene();
    EXPECT_FALSE(ofScene);
    EXPECT_TRUE(kept);
}

TEST_F(ObjectTest, ChangingTheParentKeepsTheWorldPositionUnlessToldOtherwise)
{
    Object& board = scene().addChild("board", {100, 0});
    board.scale = {2, 2};
    board.rotation = 90;
    Object &a = scene().addChild("a", {100, 20}), &b = scene().addChild("b", {5, 0});
    a.setParent(board);
    b.setParent(board, Keep::LocalPosition);
    // The offset (0, 20), turned back by 90 degrees and halved, is (10, 0).
    EXPECT_LT(distance(a.position, {10, 0}), 1e-4f);
    // The local (5, 0), doubled and turned by 90 degrees, is (0, 10) from the board.
    EXPECT_LT(distance(b.worldPosition(), {100, 10}), 1e-4f);
}

TEST_F(ObjectTest, ARoutineRunsAtOnceKeepsTimeAndEndsInEveryWay)
{
    const auto owner = [] { return &scene().addChild().add<Component>(); };
    Component *hidden = owner(), *destroyed = owner();
    int plain = 0, selfStopped = 0, ofHidden = 0, ofDestroyed = 0;
    RoutineHandle self;
    const RoutineHandle running = owner()->startRoutine(count(&plain));
    // The first round runs before startRoutine returns and self is assigned; the handle is not
    // used until the third.
    self = owner()->startRoutine(count(&selfStopped, &self));
    hidden->startRoutine(count(&ofHidden));
    destroyed->startRoutine(count(&ofDestroyed));
    EXPECT_EQ(plain, 1);

    hidden->object().hide();
    // Hiding ended the routine for good, so showing the object doesn't resume it.
    hidden->object().show();
    destroyed->object().destroy();
    // Routine waits follow game time, so these 20 ticks add nothing; the next 60 add 1 / 0.1 = 10
    // rounds to the first.
    gameTime().scale = 0;
    tick(20);
    gameTime().scale = 1;
    tick(60);
    EXPECT_EQ((std::vector{plain, selfStopped, ofHidden, ofDestroyed}), (std::vector{11, 3, 1, 1}));
    changeScene();
    tick(20);
    EXPECT_EQ(plain, 11);
    EXPECT_FALSE(running.isRunning());
    // Stopping a routine that has already ended must do no harm.
    running.stop();
}

TEST_F(ObjectTest, ABackgroundLoadWaitsUntilItIsAllowed)
{
    application.defineScene("next", [](Object&) {});
    const auto load = application.loadSceneAsync("next");
    load->allowActivation = false;
    tick(5);
    EXPECT_EQ(load->progress, App::SceneLoad::READY);
    EXPECT_NE(application.sceneName(), "next");
    load->allowActivation = true;
    tick();
    EXPECT_EQ(application.sceneName(), "next");
    EXPECT_THROW(application.loadScene("nowhere"), std::invalid_argument);
}

TEST_F(ObjectTest, ThePoolHandsOutEachCopyOnceUpToItsLimit)
{
    const Template thing = [](Object& parent) -> Object& { return parent.addChild("thing"); };
    auto& pool = scene().addChild().add<ObjectPool>();
    pool.addPool(thing, 1, 2);
    Object* first = pool.spawn(thing, scene());
    pool.despawn(*first);
    // If the second despawn listed the copy again, the next two spawns would both return it.
    pool.despawn(*first);
    EXPECT_EQ(pool.spawn(thing, scene()), first);
    EXPECT_TRUE(first->isShown());
    EXPECT_NE(pool.spawn(thing, scene()), first);
    // Both copies allowed by the limit of 2 are out, so there is none to give.
    EXPECT_EQ(pool.spawn(thing, scene()), nullptr);
}

TEST_F(ObjectTest, PressesBetweenTwoTicksAreAllSeenInTheirOrder)
{
    // Both keys go down and up before a single tick. Each tick shows one key's press and release,
    // so the second key waits for the next tick.
    for (const Key key : {Key::Left, Key::Up}) {
        input().keyEvent(key, true);
        input().keyEvent(key, false);
    }
    tick();
    EXPECT_TRUE(input().wasPressed(Key::Left) && input().wasReleased(Key::Left) && !input().wasPressed(Key::Up));
    tick();
    EXPECT_TRUE(input().wasPressed(Key::Up) && !input().isHeld(Key::Up));
}

} // namespace
