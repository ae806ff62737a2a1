/*
 * Starts the whole game and checks what the player meets first: the logo with its single sound,
 * the change to the home scene and the logical screen sizes. The tests read shared settings and
 * the current scene, so those that need another configuration change it first and then restart.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectPool.h"
#include "support/GameTest.h"

using BootTest = GameTest;

TEST_F(BootTest, BootsIntoTheLogoWhichSoundsOnceAndGoesHomeAfterThreeSeconds)
{
    quit();
    log.clear();
    startStarstep(application.emplace(config));
    tick(2);
    ASSERT_EQ(app().sceneName(), "logo");
    EXPECT_TRUE(logged("social fail"));
    EXPECT_TRUE(logged("statistics: start"));

    std::vector<int> soundStarts;
    int ticks = 0;
    // A time below one and a half ticks marks a sound that has just begun, so one that plays on is
    // recorded once. The bound of 600 ends the loop if the logo stays.
    for (; app().sceneName() == "logo" && ticks < 600; ++ticks, tick())
        if (const auto* source = scene().find<AudioSource>(); source && source->time() < 1.5f * TICK)
            soundStarts.push_back(ticks);
    EXPECT_EQ(app().sceneName(), "home");
    EXPECT_NEAR(ticks, 180, 1);
    EXPECT_EQ(soundStarts, std::vector{70}); // a second's wait, and two frames at 12 a second
}

TEST_F(BootTest, TheLogicalScreenFollowsTheWindowsShape)
{
    // A window narrower than 9:16 keeps the width and grows in height, 315 * 2340 / 1080 = 682.5.
    // A wider one keeps the height and grows in width, 560 * 1536 / 2048 = 420.
    const std::tuple<Vec2i, Vec2, Vec2> cases[] = {{{1080, 1920}, {315, 560}, {144, 256}},
                                                   {{1080, 2340}, {315, 682.5f}, {144, 312}},
                                                   {{1536, 2048}, {420, 560}, {192, 256}}};
    for (const auto& [device, world, canvas] : cases) {
        config.screenSize = device;
        restart();
        EXPECT_LT(distance({setting()._screenWidth, setting()._screenHeight}, world), 0.01f);
        EXPECT_LT(distance({setting()._uiScreenWidth, setting()._uiScreenHeight}, canvas), 0.01f);
    }
}

TEST_F(BootTest, EverySceneHasOnePoolOfItsOwn)
{
    // The handle turns false when its pool dies with the scene, which a plain pointer could not
    // show.
    const Handle first{&global().getCurPool()};
    EXPECT_EQ(first, &global().getCurPool());
    changeScene();
    EXPECT_FALSE(first);
    EXPECT_TRUE(global().getCurPool().hasPool(global().prefabSetting->bullet));
}
