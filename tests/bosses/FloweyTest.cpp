/*
 * Checks Flowey's flower fields, whips and splitting drops, each with attack data made up for the
 * test. fight() puts the hero on a chosen cell, and the tests then watch the boss's pooled objects
 * together with the hit and round counts. Order matters in the drop tests: the hero has to step
 * aside before the spit lands, and each wound has to fall while drops are still growing.
 */
#include "bosses/flower/Flowey.h"

#include "support/BossTest.h"

#include <algorithm>
#include <set>

namespace {

using FloweyTest = BossTest<Flowey, 1>;

TEST_F(FloweyTest, OnlyTheSecondWaveOfFlowersEndsTheRound)
{
    Flowey& flower = fight({{.attackType = AttackType::Flower, .gapTimeF = 3, .countI = 4, .valInt = 2}}, {0, 0});
    run("endure on; wait 150");
    EXPECT_EQ(flower.flowerList.activeCount(), 20);
    bool isOnABud = false;
    // Where the flowers grow is not fixed, so the test first finds out whether one is under the
    // hero and then expects a hit only in that case.
    for (const Flowey::Flower& bud : flower.flowerList)
        isOnABud |= hero().checkDis(bud.object().worldPosition(), 10);
    run("expect hero.hits == 0; wait 40");
    EXPECT_EQ(hero().hitCount(), isOnABud ? 1 : 0);

    ticksUntil([&] { return flower.flowerList.activeCount() == 0; });
    EXPECT_EQ(flower.roundCount(), 1);
    // The gap of 3 seconds at 60 ticks each, counted from the moment the second wave is gone.
    EXPECT_EQ(ticksUntil([&] { return flower.roundCount() == 2; }), 180);
}

TEST_F(FloweyTest, WhipsStrikeTheHerosRowOrTheNextFreeOneAndBlockIt)
{
    Flowey& flower = fight({{.attackType = AttackType::Whip, .timeF = 1, .gapTimeF = 0.5f, .countI = 2},
                            {.attackType = AttackType::Whip, .timeF = 1, .countI = 1, .restTime = 100}},
                           {0, 4});
    run("wait 80; expect hero.hits == 0");
    // whipList is indexed by row. The hero stands in row 4, so the first whip takes that row, and
    // the second wraps round to row 0.
    EXPECT_TRUE(flower.whipList[4]->isWhiping && flower.whipList[0]->isWhiping);
    EXPECT_EQ(std::ranges::count_if(flower.whipList, &Whip::isWhiping), 2);
    run("wait 10; expect hero.hits == 1; press right; wait 20; expect hero.x == 0");
    EXPECT_FALSE(board().checkMovable({4, 4}));
    run("wait 50; press right; wait 20; expect hero.x == 1");
}

TEST_F(FloweyTest, ASpitThatMissesBurstsOutToTheFourCorners)
{
    Flowey& flower = fight({{.attackType = AttackType::Drop, .timeF = 90, .countI = 1}}, {1, 1});
    stepTo("right");
    std::set<std::pair<float, float>> ends;
    const int ticks = ticksUntil([&] {
        flower._dropList.forEachActive([&](const Flowey::Drop& drop) {
            // A piece counts once it begins to fade. The set is compared as a whole, so one that
            // faded anywhere short of a corner would add a fifth place and fail.
            if (drop.sprAni->spr().color.a < 1)
                ends.emplace(drop.object().position.x, drop.object().position.y);
        });
        return flower.roundCount() == 2;
    });
    EXPECT_GE(ticks, 0);
    EXPECT_EQ(ends, (std::set<std::pair<float, float>>{{0, 0}, {0, 160}, {160, 0}, {160, 160}}));
    run("expect hero.hits == 0");

    run("until boss.rounds == 3 120; expect hero.hits == 1"); // the next one lands on the hero, and never splits
}

TEST_F(FloweyTest, ADropCutShortLooksNormalWhenItIsUsedAgain)
{
    const BossAttackData spit{.attackType = AttackType::Drop, .timeF = 90, .gapTimeF = 0.1f, .countI = 1};
    BossAttackData volley = spit;
    volley.countI = 3;
    // Each wound crosses one threshold, 12 and then 11, and so cuts the running attack short.
    Flowey& flower = fight({volley, spit, spit}, {1, 1}, {{12, 1}, {11, 2}});
    const auto looksNormal = [](const Flowey::Drop& drop) {
        return !drop.sprAni->spr().material && drop.object().scale == Vec2{1};
    };

    run("wait 20; wound"); // three are growing; two of them come back as halves
    stepTo("right");
    stepTo("down");
    ASSERT_GE(ticksUntil([&] { return flower._dropList.activeCount() == 2; }), 0);
    flower._dropList.forEachActive([&](const Flowey::Drop& drop) { EXPECT_TRUE(looksNormal(drop)); });

    ASSERT_GE(ticksUntil([&] { return flower._dropList[2].sprAni->spr().material != nullptr; }), 0);
    run("wound; wait 35");
    // The drop must be active as well, since one lying unused in the pool would prove nothing.
    EXPECT_TRUE(flower._dropList[2].object().isActive() && looksNormal(flower._dropList[2]));
}

TEST_F(FloweyTest, AFieldWithoutFlowersIsRefused)
{
    run("level 1");
    // A higher countI leaves fewer flowers. The 20 flowers for a countI of 4 above fit 24 minus
    // countI, so 23 still leaves one and 24 none.
    EXPECT_FALSE(refuses(R"({"attackType": "Flower", "countI": 23})"));
    EXPECT_TRUE(refuses(R"({"attackType": "Flower", "countI": 24})"));
}

} // namespace
