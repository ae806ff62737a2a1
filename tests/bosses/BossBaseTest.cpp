/*
 * Checks the rules shared by the bosses: the order of attacks through the phases, how rounds
 * survive deaths and stale callbacks, how stars wound the boss, and how an entrance leads into the
 * fight. The boss here records the index of each attack it plays and leaves it to the test to end
 * the round, so a whole fight reads as a string of digits. The fixture silences the hero's bullets
 * and ordinary stars, stages an encounter and starts the fight, which plays attack 0 before a test
 * begins.
 */
#include "bosses/BossBase.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/Drama.h"
#include "engine/audio/AudioSource.h"
#include "framework/Data.h"
#include "hero/BulletGenerator.h"
#include "hero/StarGenerator.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

/// A boss whose rounds last until the test ends them.
struct Dummy : BossBase {
    void playRound() override { played += std::to_string(attackIdx); }
    std::string played;
};

constexpr AttackType ATTACKS[] = {AttackType::Rain};

// Builds six attacks, numbered 0 to 5, with `third` at index 2; by default that one is an opener
// that does not loop. Doubled braces are literal ones to fmt. A pair in `phases` gives the hit
// points at which a phase starts and the index of its first attack.
BossSetting setUpWith(std::string_view phases, std::string_view third = R"({"attackType": "Rain", "isLoop": false})")
{
    const char* plain = R"({"attackType": "Rain"})";
    return BossSetting::read(
        Data::parse(fmt::format(R"({{"hp": 6, "dramaAudio": "music/boss-entrance", "hpAndActionIdx": {0},
                                    "attacks": [{1}, {1}, {2}, {1}, {1}, {1}]}})",
                                phases, plain, third),
                    "dummy.json"),
        ATTACKS);
}

class BossBaseTest : public PlayTest {
protected:
    void SetUp() override
    {
        run("level 0; press left; wait 20");
        game().bullet->pause();
        game().star->onReduce();
        game().star->onBossShowStart();
        stage("[[4, 2], [2, 5]]");
        game().boss->onDramaEnd();
    }

    /// A new encounter, in place of the one before. Its entrance is `staged`.
    void stage(std::string_view phases)
    {
        game().boss->clearCurBoss();
        const BossKind kind{.boss = [](Object& parent) -> Object& { return parent.addChild().add<Dummy>().object(); }};
        // The lambda captures nothing, so it can store the entrance only because `staged` is
        // static.
        game().boss->startBoss({kind, setUpWith(phases)}, [](Object& parent) -> Object& {
            staged = &parent.addChild("drama").add<Drama>();
            return staged->object();
        });
        // The cast holds because the kind above creates nothing but a Dummy; it must follow
        // startBoss(), which makes the new boss current.
        boss = static_cast<Dummy*>(game().boss->current());
    }

    void endRounds(int count)
    {
        while (count-- > 0)
            boss->onRoundEnd();
    }

    Dummy* boss = nullptr;
    static inline Drama* staged = nullptr;
};

TEST_F(BossBaseTest, PhasesLoopTheirAttacksAndPlayAnOpenerOnce)
{
    // Attacks 0 and 1 loop until the second wound brings 6 hit points down to 4. A wound alone
    // plays nothing: the new phase shows at the next round end, where 2 opens once and 3 and 4
    // then alternate. At 2 hit points attack 5 is left to repeat.
    endRounds(2);
    run("wound");
    endRounds(1);
    run("wound");
    endRounds(6);
    run("wound; wound");
    endRounds(2);
    EXPECT_EQ(boss->played, "0101"
                            "234343"
                            "55");

    // Past the table's last pair, one pair closes it, and no hit adds another.
    run("wound");
    EXPECT_EQ(boss->bossData().hpAndActionIdx, (std::vector<Vec2i>{{4, 2}, {2, 5}, {-999, 6}}));
}

TEST_F(BossBaseTest, WithoutAPhaseTableTheWholeListLoopsToTheEnd)
{
    stage("[]");
    game().boss->onDramaEnd();
    endRounds(7);
    // Five wounds leave 1 hit point, yet the order simply goes on from 1 to 2, as there is no
    // phase to change to.
    run("wound; wound; wound; wound; wound");
    endRounds(1);
    EXPECT_EQ(boss->played, "01234501" // an attack that is not a phase's first loops whatever it says
                            "2");
    EXPECT_TRUE(boss->bossData().hpAndActionIdx.empty());
}

TEST_F(BossBaseTest, StepsLeftOverFromAnotherRoundDoNothing)
{
    const Action endRound = [this] { boss->onRoundEnd(); };
    // Three ways to put off the end of a round: a wrapped callback, a delay and a tween's
    // completion. Once the round has moved on, none may get through, or a further digit would
    // follow "01".
    const Action leftOver = boss->step(endRound);
    boss->stepAfter(0.5f, endRound);
    boss->ownStep(tween::moveLocalX(boss->object(), 0, 0.5f).onComplete(endRound));
    boss->startRound();
    endRounds(1);
    leftOver();
    tick(60);
    EXPECT_EQ(boss->played, "01");

    // Two wounds bring 4 hit points, where the phase that starts with attack 2 is due. The round
    // ends while the hero is dead, so nothing new is played until the revive.
    run("wound; wound");
    killHero();
    endRounds(1);
    revive();
    EXPECT_EQ(boss->played, "011"); // the round that the death cut short, though a new phase is waiting
    endRounds(1);
    EXPECT_EQ(boss->played, "0112");
}

TEST_F(BossBaseTest, AStarWoundsWhenItsBeamArrivesUnlessTheHeroDiesFirst)
{
    // Leaves the star a single permitted cell, so its place can be checked; the condition is
    // lifted again before the second star.
    game().boss->generateCondition = [](Cell cell) { return cell == Cell{3, 0}; };
    run("until star != null 215; expect star.x == 3; expect star.y == 0; chase score == 1");
    game().boss->generateCondition = {};
    // The beam needs between 28 and 31 ticks. The hero then dies right after eating the second
    // star, before its beam arrives, and that wound is lost.
    run("wait 28; expect boss.hp == 6; wait 3; expect boss.hp == 5; chase score == 2");
    killHero();
    revive();
    run("expect boss.hp == 5");

    game().boss->onTangleStart();
    // 400 ticks are well beyond the 215 within which a star otherwise turns up.
    run("wait 400; expect star == null");
    game().boss->onTangleEnd();
    run("until star != null 215");
}

TEST_F(BossBaseTest, ATangleHoldsBackTheStarsButTheOneItPlaces)
{
    game().boss->onTangleStart();
    game().boss->onTangleStart();
    game().boss->tangleTofinish(hero().curPos()); // eaten as soon as it is out
    run("wait 65; expect boss.hp == 5; wait 400; expect star == null");
    game().boss->onTangleEnd();
    game().boss->onTangleEnd();
    run("until star != null 215");

    game().boss->onTangleStart();
    // No onTangleEnd() comes this time: the death and revive are enough to let the stars return.
    killHero();
    revive();
    run("until star != null 215");
}

TEST_F(BossBaseTest, AStarWithNowhereToGoStillAvoidsAHole)
{
    board().sortedMapData[0][0] = nullptr; // the first star is measured from here
    board().setSortedMaplist(false);
    // Refuses every cell, so the star has to fall back on a place that the condition does not
    // allow.
    game().boss->generateCondition = [](Cell) { return false; };
    run("until star != null 215");
    EXPECT_TRUE(board().getGridData(*game().boss->eatableCell()));
}

TEST_F(BossBaseTest, CollectingTheCoinsEndsTheirShower)
{
    const auto coins = [] { return game().itemRoot->getAll<SpriteRenderer>().size(); };
    const auto before = coins();
    game().boss->showCoin(2);
    tick(20);
    EXPECT_GT(coins(), before);
    game().boss->onCollectCoin();
    // 80 ticks after its start the two-second shower would still be running, so the coins are gone
    // because of the collecting.
    tick(60);
    EXPECT_EQ(coins(), before);
}

TEST_F(BossBaseTest, AShowerThrowsACoinEveryTenthOfASecond)
{
    const auto coins = [] { return game().itemRoot->getAll<SpriteRenderer>().size(); };
    // A throw is due at each tenth of a second, but not at the very end: 10 - 1 = 9 coins in one
    // second, 20 - 1 = 19 in two.
    for (const auto& [duration, thrown] : {std::pair{1.0f, 9u}, std::pair{2.0f, 19u}}) {
        const auto before = coins();
        game().boss->showCoin(duration);
        tick(int(duration * TICKS_PER_SECOND) + 30);
        EXPECT_EQ(coins() - before, thrown) << duration;
    }
}

TEST_F(BossBaseTest, AnEntranceEndsInTheFightUnlessItHasAContinuation)
{
    struct Case {
        bool hasCallBack;
        bool showAfterBossShow;
    };
    for (const Case each : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(fmt::format("callBack {}, showAfterBossShow {}", each.hasCallBack, each.showAfterBossShow));
        stage("[]");
        bool continued = false;
        if (each.hasCallBack)
            staged->callBack = [&] { continued = true; };
        staged->showAfterBossShow = each.showAfterBossShow;

        // A continuation takes the place of the fight and keeps the scene up. Without one the
        // fight starts, and the scene hides unless showAfterBossShow is set.
        staged->endDrama();
        EXPECT_EQ(continued, each.hasCallBack);
        EXPECT_EQ(game().boss->current()->isFighting(), !each.hasCallBack);
        EXPECT_EQ(staged->object().isActive(), each.hasCallBack || each.showAfterBossShow);
    }
}

TEST_F(BossBaseTest, AnEntrancesLoopingSoundsEndWithIt)
{
    const AudioClip* hum = clip("audio/pickups/boss-star");
    const auto humming = [hum] {
        return std::ranges::count_if(scene().getAll<AudioSource>(),
                                     [hum](const AudioSource* each) { return each->clip == hum && each->isPlaying(); });
    };
    stage("[]");
    // The same clip under two indices, so both loops can be counted by clip.
    staged->audios = {hum, hum};

    staged->StopAudio(1); // never played
    staged->playAudioLoop(0);
    staged->playAudioLoop(0);
    EXPECT_EQ(humming(), 1) << "the loop is played afresh, not twice";
    staged->StopAudio(0);
    EXPECT_EQ(humming(), 0);

    staged->playAudioLoop(0);
    staged->playAudioLoop(1);
    staged->endDrama();
    EXPECT_EQ(humming(), 0) << "the hidden scene hums on";
}

TEST_F(BossBaseTest, ABrokenSetUpIsRefused)
{
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    // In turn: hit points that do not fall, a start index that does not rise, one beyond the six
    // attacks, one that leaves the last phase empty, and a phase made up of the opener alone, with
    // nothing left to loop.
    for (const char* phases : {"[[4, 2], [4, 5]]", "[[4, 2], [2, 2]]", "[[4, 7]]", "[[4, 6]]", "[[4, 2], [2, 3]]"})
        EXPECT_THAT([&] { setUpWith(phases); }, ThrowsMessage<DataError>(HasSubstr("dummy.json: hpAndActionIdx")))
            << phases;
    EXPECT_THAT([] { setUpWith("[]", R"({"attackType": "Bee"})"); },
                ThrowsMessage<DataError>(HasSubstr("attacks[2].attackType: is not an attack of this boss")));
}

} // namespace
