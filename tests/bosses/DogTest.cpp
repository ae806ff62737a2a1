/*
 * Checks the Dog's beam, bones and bombs with attack lists made up for each test. fight() gets the
 * attacks, the hero's starting cell and, where phases matter, pairs of an HP threshold and the
 * index of the attack that follows. The tests then step through ticks and compare the hero's hit
 * count with what the boss's objects and the board's cells show. The last test parses set-ups
 * instead of fighting.
 */
#include "bosses/dog/Dog.h"
#include "bosses/dog/Bomb.h"

#include "support/BossTest.h"

#include <algorithm>
#include <set>

namespace {

using DogTest = BossTest<Dog, 0>;

// Goes by the coin flag of the cells, which a lying bomb sets too, and gives the first such cell
// in the board's sorted order.
std::optional<Cell> blockedCell()
{
    for (const GridData* cell : board().sortedMapList)
        if (cell->coin)
            return cell->location;
    return std::nullopt;
}

int bonesAloft(const Dog& dog)
{
    return int(std::ranges::count_if(dog.boneList, [](const Dog::BoneData& bone) { return bone.tf->isActive(); }));
}

TEST_F(DogTest, TheBeamWarnsForASecondAndNeverStartsTwiceInOneColumn)
{
    Dog& dog = fight({{.attackType = AttackType::Lazer, .countI = 30}}, {2, 2});
    run("endure on");
    int last = 0;
    std::set<int> seen;
    for (int sweep = 0; sweep < 30; ++sweep) {
        ASSERT_GE(ticksUntil([&] { return dog.lazer->isActive(); }), 0);
        const int column = int(std::lround(dog.tf->position.x / Setting::gridSize)), hits = hero().hitCount();
        // exchange() hands back the column before and stores the new one, so 3 followed by 3
        // fails. As last starts at 0, the first beam may not come down in column 0 either.
        EXPECT_NE(column, std::exchange(last, column));
        seen.insert(column);
        tick(58);
        EXPECT_EQ(hero().hitCount(), hits);
        ticksUntil([&] { return !dog.lazer->isActive(); });
        EXPECT_EQ(hero().hitCount() - hits, column == 2 ? 1 : 0);
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3, 4}));
}

TEST_F(DogTest, BonesStartInTheHerosColumnAndWrapAndAFourthIsSkipped)
{
    Dog& dog = fight({{.attackType = AttackType::Boomerang, .timeF = 2, .gapTimeF = 0.3f, .countI = 4}}, {4, 0});
    ASSERT_GE(ticksUntil([&] { return bonesAloft(dog) == 3; }), 0);
    tick(30);
    EXPECT_EQ(dog.tf->position.x, 80) << "he has moved on to the fourth throw";
    // One column is 40 wide, so the bones fly in columns 4, 0 and 1: the hero's own, then onwards
    // with a wrap past the right edge. The fourth throw, at 80, finds three still aloft.
    EXPECT_EQ(dog.boneList[0].tf->position.x, 160);
    EXPECT_EQ(dog.boneList[1].tf->position.x, 0);
    EXPECT_EQ(dog.boneList[2].tf->position.x, 40);
    run("until hero.hits == 1 60; until boss.rounds == 2");
}

TEST_F(DogTest, ABombBlocksItsCellForItsFuseAndBurnsItsCross)
{
    constexpr int REACH = 2;
    fight({{.attackType = AttackType::Bomb, .timeF = 1, .countI = 1, .gapI = REACH}}, {1, 1});
    run("endure on");
    std::set<bool> outcomes;
    for (int bomb = 0; bomb < 20; ++bomb) {
        const int hits = hero().hitCount();
        ASSERT_GE(ticksUntil([] { return blockedCell().has_value(); }), 0);
        const Cell away = *blockedCell() - hero().curPos();
        EXPECT_EQ(ticksUntil([] { return !blockedCell(); }), 60);
        tick(50);
        // A product of 0 means the same row or column, and the sum is then the distance: (0, -2)
        // is burnt, (3, 0) is too far, and (1, 1) is off the cross.
        const bool isInCross = away.x * away.y == 0 && std::abs(away.x + away.y) <= REACH;
        EXPECT_EQ(hero().hitCount() > hits, isInCross) << away.x << ", " << away.y;
        outcomes.insert(isInCross);
    }
    // Both a hit and a miss must have occurred among the twenty bombs, or one half of the rule
    // went unchecked.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(DogTest, AThrowWithNoFreeCellIsSkippedAndAPhaseChangeClearsTheBombs)
{
    // 27 throws meet 25 cells, so the last two find no room. The long fuse keeps every bomb lying
    // until the phase change.
    Dog& dog = fight(
        {{.attackType = AttackType::Bomb, .timeF = 100, .countI = 27}, {.attackType = AttackType::Lazer, .countI = 1}},
        {0, 0}, {{11, 1}});
    run("endure on; until boss.rounds == 2; wait 60");
    EXPECT_EQ(dog.bombs.activeCount(), 25);
    EXPECT_TRUE(std::ranges::all_of(board().sortedMapList, &GridData::coin));
    run("wound");
    EXPECT_EQ(dog.bombs.activeCount(), 0);
    EXPECT_FALSE(blockedCell());
    run("until boss.attack == Lazer 120");
}

TEST_F(DogTest, ADeathWhileHeReelsFromAPhaseChangeLeavesTheNewPhaseToTheRevive)
{
    Dog& dog =
        fight({{.attackType = AttackType::Lazer, .countI = 30}, {.attackType = AttackType::Boomerang, .countI = 1}},
              {2, 2}, {{999, 1}});
    run("wound"); // past the first phase's threshold
    tick(5);
    killHero();
    revive();
    // The address is compared, so this must be the second entry of the list itself and not an
    // equal attack.
    EXPECT_EQ(dog.curAttackData(), &dog.bossData()._dataList[1]);
}

TEST_F(DogTest, HisBombsLieStillWhenHeDiesAndGoWithHim)
{
    Dog& dog = fight({{.attackType = AttackType::Bomb, .timeF = 2, .countI = 5, .gapI = 1}}, {0, 0});
    run("endure on");
    ASSERT_GE(ticksUntil([&] { return blockedCell().has_value(); }), 0);
    const int thrown = dog.bombs.activeCount();
    while (dog.hp() > 0)
        run("wound");
    tick(2 * TICKS_PER_SECOND); // longer than any fuse had left, and shorter than his death
    EXPECT_TRUE(blockedCell()) << "the fuses stand still while he blows up";
    EXPECT_EQ(dog.bombs.activeCount(), thrown);

    run("until boss == null 900");
    EXPECT_FALSE(blockedCell());
    EXPECT_TRUE(scene().getAll<Bomb>().empty());
}

TEST_F(DogTest, SetUpsBeyondHisMeansAreRefused)
{
    run("level 0");
    // The gap is the same in both set-ups and the refused one even has fewer throws, so it is the
    // longer timeF that tips it over.
    EXPECT_FALSE(refuses(R"({"attackType": "Boomerang", "timeF": 1, "gapTimeF": 0.8, "countI": 5})"));
    EXPECT_TRUE(refuses(R"({"attackType": "Boomerang", "timeF": 2, "gapTimeF": 0.8, "countI": 4})"));
    EXPECT_TRUE(refuses(R"({"attackType": "Bomb", "timeF": 1, "countI": 25})"));
    EXPECT_TRUE(refuses(R"({"attackType": "Whip", "timeF": 1, "countI": 1})"));
}

} // namespace
