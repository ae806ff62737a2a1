/*
 * Draws thousands of bonuses from a list of four and compares how often each id comes up with
 * shares worked out by hand, in normal play and on a boss.
 */
#include "hero/BonusSetting.h"

#include "hero/RoleSetting.h"
#include "support/GameTest.h"

using BonusSettingTest = GameTest;

TEST_F(BonusSettingTest, TheDrawFollowsTheWeightsTheLuckAndTheBossFlags)
{
    constexpr int DRAWS = 20'000;
    BonusSetting& bonuses = *global().bonusSetting;
    bonuses.bonusList = {{.rate = 3, .id = 0},
                         {.rate = 1, .showOnBoss = false, .id = 1},
                         {.rate = 5, .isBenefit = false, .id = 2},
                         {.rate = 5, .isBenefit = false, .showOnBoss = false, .id = 3}};
    using Shares = std::array<float, 4>;
    // With buffRate 0.5 and luck 20 the benefits share 0.5 * 1.2 = 0.6, which the rates 3 and 1
    // split into 0.45 and 0.15; on a boss, id 0 gets the whole 0.6. With 0.8 and 100 the product
    // is 1.6, more than a whole, so the other two kinds get nothing.
    const std::tuple<float, int, Shares, Shares> cases[] = {{0.5f, 20, {0.45f, 0.15f, 0.2f, 0.2f}, {0.6f, 0, 0.4f, 0}},
                                                            {0.8f, 100, {0.75f, 0.25f, 0, 0}, {1, 0, 0, 0}}};
    for (const auto& [buffRate, luck, normal, onBoss] : cases) {
        setting().buffRate = buffRate;
        global().roleSetting->curRoleData().luckPercent = luck;
        bonuses.calRate();
        Shares drawn{}, drawnOnBoss{};
        for (int i = 0; i < DRAWS; ++i) {
            drawn[bonuses.getRandomBuff()->id] += 1.0f / DRAWS;
            drawnOnBoss[bonuses.getRandomBuffOnBoss()->id] += 1.0f / DRAWS;
        }
        for (int kind = 0; kind < 4; ++kind) {
            // A share of 0 has no tolerance, so a single draw of such a kind fails the test.
            EXPECT_NEAR(drawn[kind], normal[kind], normal[kind] > 0 ? 0.015 : 0) << kind;
            EXPECT_NEAR(drawnOnBoss[kind], onBoss[kind], onBoss[kind] > 0 ? 0.015 : 0) << kind;
        }
    }
}
