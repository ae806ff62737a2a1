// Every attack of every boss is cut short at several moments, and the fight must go on soundly.

#include "bosses/BossBase.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/CellMarks.h"
#include "bosses/Icon.h"
#include "engine/audio/AudioSource.h"
#include "services/UserDataController.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace {

// One row of the suite. Each test runs once for each boss, at the level given here, and the two
// flags switch off the expectations that do not hold for that boss.
struct Boss {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int level;
    bool hasEpilogue = false;   ///< It stays on stage, and pays no boss coins.
    bool leavesThreats = false; ///< Some of its weapons lie on through the hero's death, and their marks with them.
};

const std::vector<Boss> BOSSES = {
    {"dog", 0, false, true}, {"flower", 1},   {"clown", 2}, {"console", 3}, {"radio", 4},
    {"halloween", 11, true}, {"snowman", 12},
};

constexpr int MOMENTS[] = {5, 100, 215, 340}; // frames into the round
constexpr int SHORTEST_ROUND = 30;
constexpr int LONGEST_ROUND = 90 * TICKS_PER_SECOND;

// Records the first argument of each coin event in order, so a test can count how often an exact
// sum was paid.
struct Payments : IOnGetCoinHandler {
    void onGetCoin(int differ, int) override { all.push_back(differ); }
    std::vector<int> all;
};

class InterruptionTest : public PlayTest, public testing::WithParamInterface<Boss> {
protected:
    // Looked up afresh on each call, because every restart brings a new boss. It dereferences
    // current(), so it needs a boss on stage.
    static BossBase& boss() { return *game().boss->current(); }

    /// Calls `interrupt` in a fresh fight for each moment of each attack, with the boss one hit from its next phase.
    void atEveryMoment(const Action& interrupt)
    {
        startFight(GetParam().level);
        // A copy, because the loop goes on reading it after restart() has replaced the fight it
        // came from.
        const BossSetting setUp = boss().bossData();
        for (int index = 0; index < std::ssize(setUp._dataList); ++index) {
            const AttackType type = setUp._dataList[std::size_t(index)].attackType;
            // The search stops at the first entry of this type, so the iterators match only when
            // no earlier attack shares it. Such an attack runs at all four moments. A later one
            // runs once: index 5 gives 5 % 4 = 1, hence frame 100.
            const bool isFirstOfItsType = std::ranges::find(setUp._dataList, type, &BossAttackData::attackType) ==
                                          setUp._dataList.begin() + index;
            for (const int moment : MOMENTS) {
                // Later variants of an attack take turns at the moments.
                if (!isFirstOfItsType && moment != MOMENTS[std::size_t(index) % std::size(MOMENTS)])
                    continue;
                SCOPED_TRACE(fmt::format("attack {} ({}), frame {}", index, Config::nameOf(type), moment));
                // The seed differs for each case, since the moments stay below 1000: attack 2 at
                // frame 215 gets 2215. A failing case can therefore be replayed alone.
                restart({.seed = std::uint64_t(index * 1000 + moment)});
                reach(setUp, index, moment);
                // A failed ASSERT in reach() leaves only reach(), so the failure has to be looked
                // for here. A failure in an earlier interrupt() also ends the loop at this point.
                if (HasFailure())
                    return;
                interrupt();
            }
        }
    }

    // Walks through the phases in order, where x is the hp at which a phase begins and y the index
    // of its first attack. With phases {20, 3} and {10, 6}, attack 4 needs a wound down to 20 and
    // a wait for attack 3. Then 4 < 6 stops the loop with lowestHp 11, one hit above the next
    // phase. In the last phase lowestHp stays 1.
    void reach(const BossSetting& setUp, int index, int moment)
    {
        startFight(GetParam().level);
        playtest->afterTick = [this] { keepOutOfIt(); };
        int lowestHp = 1;
        for (const Vec2i phase : setUp.hpAndActionIdx) {
            if (index < phase.y) {
                lowestHp = std::max(phase.x + 1, 1);
                break;
            }
            woundTo(phase.x);
            // Compares addresses within the boss's own list, not types, because several entries
            // may share a type. The copy in setUp would never match.
            ASSERT_TRUE(wanderUntil([&] { return boss().curAttackData() == &boss().bossData()._dataList[phase.y]; }));
        }
        ASSERT_TRUE(wanderUntil([&] { return boss().curAttackData() == &boss().bossData()._dataList[index]; }, 5));
        // The last wounds wait until the wanted attack is running, so that the interruption itself
        // can be the hit that changes the phase.
        woundTo(lowestHp);
        wanderFor(moment);
    }

    /// The hero neither gets hurt nor wounds the boss, except when the test says so.
    static void keepOutOfIt()
    {
        hero().becameUnbreakable();
        if (hero().life() == 1) // a shield bonus that runs out leaves it open for a frame
            hero().lifeAdd();
        game().boss->star->stop();
    }

    // Does nothing when the boss is already at or below that hp.
    void woundTo(int hp)
    {
        while (boss().hp() > hp)
            run("wound");
    }

    // The target is an absolute frame: 215 frames from frame 1000 makes the script run until frame
    // 1215.
    void wanderFor(int frames) { run(fmt::format("chase frame >= {}", gameTime().frameCount + frames)); }

    // Checks before each single frame, so a condition that already holds costs no time. The limit
    // is the given number of longest rounds, and the result is false if the condition still fails
    // then.
    bool wanderUntil(const std::function<bool()>& condition, int rounds = 2)
    {
        for (int waited = 0; waited < rounds * LONGEST_ROUND && !condition(); ++waited)
            wanderFor(1);
        return condition();
    }

    void expectRoundsToGoOn()
    {
        for (int round = 0; round < 2; ++round) {
            const int count = boss().roundCount(), start = gameTime().frameCount;
            // Looking after every frame catches a doubled chain: two rounds begun in the same
            // frame would give count + 2 below.
            ASSERT_TRUE(wanderUntil([&] { return boss().roundCount() != count; })) << "the chain of rounds has stopped";
            EXPECT_EQ(boss().roundCount(), count + 1);
            // The first round was already under way when the count began, so only the second one
            // can be held to a shortest length.
            if (round > 0) {
                EXPECT_GE(gameTime().frameCount - start, SHORTEST_ROUND) << "something left over ended a round";
            }
        }
        EXPECT_TRUE(wanderUntil([] { return hero().takesInput() && !hero().isFrozen(); }));
    }

    /// Warnings on the floor that are still in sight.
    static int floorMarks()
    {
        int shown = 0;
        for (const CellMarks* marks : scene().getAll<CellMarks>())
            for (int i = 0; i < marks->object().childCount(); ++i)
                shown += int(marks->object().child(i).isShown());
        return shown;
    }

    // With onlyVanished it counts cells that still hold a coin which is not shown, and otherwise
    // every cell that holds one.
    static int occupants(bool onlyVanished)
    {
        return int(std::ranges::count_if(board().sortedMapList, [&](const GridData* cell) {
            return cell->coin && !(onlyVanished && cell->coin->isShown());
        }));
    }
};

TEST_P(InterruptionTest, AReviveStartsOneRoundWithTheHeroFree)
{
    atEveryMoment([this] {
        killHero();
        // Counted after the death, so the 240 ticks must add nothing and the revive must add
        // exactly one.
        const int rounds = boss().roundCount();
        tick(240);
        EXPECT_EQ(boss().roundCount(), rounds) << "a round started while the hero was dead";
        if (!GetParam().leavesThreats) {
            EXPECT_EQ(floorMarks(), 0) << "a warning outlived the attack";
        }
        revive();
        EXPECT_EQ(boss().roundCount(), rounds + 1);
        EXPECT_FALSE(hero().isFrozen() || hero().isInBeeMode() || hero().isInWhiteLane());
        EXPECT_EQ(occupants(true), 0);
        expectRoundsToGoOn();
    });
}

TEST_P(InterruptionTest, APauseHoldsEverything)
{
    atEveryMoment([this] {
        run("focus off; focus on; expect panels has PauseView");
        // The hook has to go first, or the next tick would renew the protection. With the hero
        // open to harm, anything that still moved during the pause could show up as a hit.
        playtest->afterTick = {};
        hero().cancelUnbreakable();
        const int rounds = boss().roundCount();
        tick(400);
        EXPECT_EQ(boss().roundCount(), rounds);
        EXPECT_EQ(hero().hitCount(), 0);
        playtest->afterTick = keepOutOfIt;
        run("click PauseView.onClickPlay; until running == true 30");
        expectRoundsToGoOn();
    });
}

TEST_P(InterruptionTest, APhaseChangeLeavesOneChain)
{
    atEveryMoment([this] {
        // At 1 hp the next wound would kill, which is the business of another test. Otherwise
        // reach() has left the boss one hit above a phase, so a single wound changes it.
        if (boss().hp() == 1)
            return;
        run("wound");
        expectRoundsToGoOn();
    });
}

TEST_P(InterruptionTest, TheKillingHitEndsTheFightAndLeavesNothing)
{
    atEveryMoment([this] {
        Payments payments;
        userData().addEventListener(&payments);
        const int prize = boss().bossData().hp * setting().oneStarCoin;
        woundTo(0);
        playtest->afterTick = {};
        // Kept for the last check, as boss() cannot be used once the fight has no current boss.
        const BossBase& beaten = boss();
        const int rounds = beaten.roundCount();
        EXPECT_TRUE(boss().hurt());

        if (GetParam().hasEpilogue) {
            run("until panels has DramaText");
        } else {
            run("until boss == null 900");
            // Other sums may be paid as well; only the full prize must come exactly once.
            EXPECT_EQ(std::ranges::count(payments.all, prize), 1);
            EXPECT_EQ(game().listeners.size(), 0);
            EXPECT_EQ(occupants(false), 0);
            for (const AudioSource* source : scene().getAll<AudioSource>())
                EXPECT_FALSE(source->isPlaying() && source->loop) << source->clip->name;
            EXPECT_GE(ticksUntil([&] { return game().isOver() || board().currentMapIdx != GetParam().level; }), 0);
        }
        EXPECT_EQ(beaten.roundCount(), rounds);
    });
}

TEST_P(InterruptionTest, ADeathDuringTheEntranceDelaysTheFightUntilTheRevive)
{
    for (const int deadFor : {0, 420}) { // revived before the entrance is over, and after
        restart();
        run(fmt::format("level {} boss; endure on; chase boss != null; endure off", GetParam().level));
        killHero();
        tick(deadFor);
        // Holds even after 420 ticks, when the entrance is over: the first round has to wait for
        // the revive, and then just one may begin.
        EXPECT_EQ(boss().roundCount(), 0);
        revive();
        playtest->afterTick = keepOutOfIt;
        run("until boss.rounds > 0 600; expect boss.rounds == 1");
        expectRoundsToGoOn();
    }
}

// Names each run after its boss, as in "Bosses/InterruptionTest.APauseHoldsEverything/dog".
INSTANTIATE_TEST_SUITE_P(Bosses, InterruptionTest, testing::ValuesIn(BOSSES),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
