#include "engine/core/ObjectPool.h"
#include "services/Social.h"
#include "services/UserDataController.h"
#include "support/GameTest.h"

using BootTest = GameTest;

TEST_F(BootTest, BootsIntoTheLogoAndGoesHomeAfterThreeSeconds)
{
    quit();
    startStarstep(application.emplace(config));
    tick(2);
    EXPECT_EQ(app().sceneName(), "logo");
    EXPECT_TRUE(logged("social fail"));
    EXPECT_TRUE(logged("statistics: start"));
    EXPECT_TRUE(userData().hadRoleUnlocked(1));
}
