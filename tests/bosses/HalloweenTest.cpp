/*
 * Checks the two-part Halloween fight, first the ghost and then the witch, and the plain
 * calculations behind its movements. The fight tests go through startQuietFight(), which keeps the
 * hero unhurt and the star away, and often on through meetWitch(), which wounds the boss to the
 * witch's threshold and waits for her first attack. Several of them then kill and revive the hero
 * at an awkward moment to see that nothing is left over or started twice. The pumpkin tests need
 * no fight and place their own pumpkin in the level.
 */
#include "bosses/halloween/Halloween.h"

#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/Icon.h"
#include "bosses/halloween/Bat.h"
#include "bosses/halloween/WitchPumpkin.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Preferences.h"
#include "framework/Data.h"
#include "hero/RoleSetting.h"
#include "screens/play/MainUI.h"
#include "services/UserDataController.h"
#include "support/PlayTest.h"

#include <algorithm>
#include <set>

namespace {

constexpr int LEVEL = 11;

class HalloweenTest : public PlayTest {
protected:
    static Halloween& boss() { return dynamic_cast<Halloween&>(*game().boss->current()); }
    // In the pair, x is the HP at which the witch takes over and y the index of her first attack.
    // The result is dereferenced unchecked, so the boss data must have a witch phase.
    static Vec2i witchPhase() { return *findWitchPhase(boss().bossData()); }
    static bool isAtWitchsFirstAttack()
    {
        return boss().curAttackData() == &boss().bossData()._dataList[std::size_t(witchPhase().y)];
    }

    void woundTo(int hp)
    {
        while (boss().hp() > hp)
            run("wound");
    }

    /// From here on only the test hurts either side.
    void startQuietFight()
    {
        startFight(LEVEL);
        // Protection is renewed after every tick, not given once, so it also outlasts a revive. A
        // test that wants stars or hits has to clear this hook.
        playtest->afterTick = [] {
            hero().becameUnbreakable();
            game().boss->star->stop();
        };
    }

    void meetWitch()
    {
        startQuietFight();
        woundTo(witchPhase().x);
        ASSERT_GE(ticksUntil(isAtWitchsFirstAttack), 0);
    }

    /// A pumpkin of the test's own, in a level that has not begun to attack.
    WitchPumpkin& dropPumpkin(Cell offsetFromHero)
    {
        run("level 11");
        auto& pumpkin = game().itemRoot->addChild().add<WitchPumpkin>();
        pumpkin.init(hero().curPos() + offsetFromHero, setting(), {.timeF = 60, .gapTimeF = 9, .doubleDelay = 25});
        return pumpkin;
    }
};

TEST(GhostSearchTest, TakesAShortestWayAndKnowsItsReach)
{
    const struct {
        // Among equally short ways the order is down, left, up, right: towards {4, 4} up wins over
        // right, towards {0, 4} left wins over up. The last two cases mark the reach: {7, 6} is 13
        // steps away and still found, {7, 7} is 14 and gives nothing.
        Cell from, to;
        std::optional<Cell> next;
    } CASES[] = {{{2, 2}, {2, 1}, Cell{2, 1}}, {{2, 2}, {4, 4}, Cell{2, 3}}, {{2, 2}, {0, 0}, Cell{2, 1}},
                 {{2, 2}, {0, 4}, Cell{1, 2}}, {{2, 2}, {4, 0}, Cell{2, 1}}, {{0, 0}, {7, 6}, Cell{0, 1}},
                 {{0, 0}, {7, 7}, {}}};
    GhostSearch search({7, 7});
    for (const auto& [from, to, next] : CASES)
        EXPECT_EQ(search.nextCell(from, to), next) << to.x << "," << to.y;
}

TEST(BatTest, FliesThroughTheHeroToBeyondTheScreen)
{
    const Vec2 screen{400, 600};
    EXPECT_LT(distance(Bat::target({-140, 0}, {-20, 0}, screen), {220, 0}), 0.01f);
    EXPECT_LT(distance(Bat::target({140, 0}, {100, 0}, screen), {-220, 0}), 0.01f);
    // The way to the hero is (40, -100). Four times that from (0, 70) ends at (160, -330), which
    // is 30 below the lower edge, as the screen is centred on the origin and 600 high.
    EXPECT_LT(distance(Bat::target({0, 70}, {40, -30}, screen), {160, -330}), 0.01f);
    EXPECT_LT(distance(Bat::target({-140, -130}, {-40, -30}, screen), {60, 70}), 0.01f);
}

TEST(HeadFlightTest, DivesBesideTheHeroAndClimbsFurtherIn)
{
    for (const Cell max : {Cell{4, 4}, Cell{5, 3}}) {
        for (int column = 0; column <= max.x; ++column) {
            SCOPED_TRACE(fmt::format("board {}x{}, hero in column {}", max.x + 1, max.y + 1, column));
            const auto [above, below, turn, out] = planHeadFlight(0, max, column);
            const auto isBetweenColumns = [max](float x) { return x > 0 && x < float(max.x); };
            EXPECT_EQ(std::abs(above.x - float(column)), 0.5f) << "the dive hits the hero's column";
            EXPECT_TRUE(isBetweenColumns(above.x)) << "and one more of the board";
            // The turn goes two columns towards the wider side. With max.x 4 the limit is 3 / 2 =
            // 1, so columns 0 and 1 turn right and the others left. For column 2 the dive has to
            // be at 2.5, turning at 0.5, because 1.5 would turn at -0.5, off the board.
            EXPECT_EQ(turn.x - above.x, 2 * float(column <= (max.x - 1) / 2 ? 1 : -1)) << "then turns inwards";
            EXPECT_TRUE(isBetweenColumns(turn.x));
            EXPECT_EQ(below, (Vec2{above.x, -1}));
            EXPECT_EQ(above.y, float(max.y + 1));
            EXPECT_EQ(out, (Vec2{turn.x, above.y}));
        }
    }
    // The sweeps run along the top row from outside the board, and back two rows lower.
    using Flight = std::array<Vec2, 4>;
    EXPECT_EQ(planHeadFlight(1, {4, 4}, 2), (Flight{{{-1, 4}, {5, 4}, {5, 2}, {-1, 2}}}));
    EXPECT_EQ(planHeadFlight(2, {4, 4}, 2), (Flight{{{5, 4}, {-1, 4}, {-1, 2}, {5, 2}}}));
}

TEST_F(HalloweenTest, RefusesSetUpsThatCouldNotBePlayed)
{
    run("level 11");
    const auto isAccepted = [](std::string_view ghost, std::string_view witch, Cell max = {4, 4}) {
        MapData level;
        level.max = max;
        level.bossHP = 4;
        // The phase entry [2, 1] starts the second attack at 2 HP, so the first attack is the
        // ghost's and the second the witch's. Each argument begins with the attack's type and may
        // add further fields.
        const std::string text = fmt::format(R"({{"hp": 4, "hpAndActionIdx": [[2, 1]], "dramaAudio": "music/epilogue",
            "attacks": [{{"timeF": 9, "attackType": {}}}, {{"timeF": 9, "attackType": {}}}]}})",
                                             ghost, witch);
        // Only a DataError counts as a refusal. Any other exception escapes and fails the test.
        try {
            readBoss(halloweenKind(), Data::parse(text, "test"), level);
            return true;
        } catch (const DataError&) {
            return false;
        }
    };
    EXPECT_TRUE(isAccepted(R"("Bone", "countI": 5)", R"("callSpider", "countI": 5)"));
    EXPECT_FALSE(isAccepted(R"("Bone", "countI": 6)", R"("callBat")"));
    EXPECT_FALSE(isAccepted(R"("Head")", R"("callSpider", "countI": 6)"));
    EXPECT_FALSE(isAccepted(R"("Head")", R"("Head")")) << "no witch";
    EXPECT_FALSE(isAccepted(R"("callBat")", R"("callBat")")) << "the ghost has no bats";
    EXPECT_FALSE(isAccepted(R"("Head")", R"("callBat")", {7, 7}));
}

TEST_F(HalloweenTest, BonesCrossDifferentRowsFromAlternateSidesAndAreGoneWhenTheRoundEnds)
{
    startQuietFight();
    // A copy, because the boss has moved on to another attack by the time the counts are compared.
    const BossAttackData wave = *boss().curAttackData();
    ASSERT_EQ(wave.attackType, AttackType::Bone);
    const auto shownBones = [] {
        auto found = boss().root->getAll<SpriteAnimation>();
        std::erase_if(found,
                      [](const SpriteAnimation* each) { return each->object().name != halloween::art("bone-appear"); });
        return found;
    };

    std::vector<Vec2> starts; // of each row's first bone
    std::set<const SpriteAnimation*> before;
    int appeared = 0;
    const auto watch = [&] {
        const auto now = shownBones();
        for (const SpriteAnimation* bone : now) {
            // A bone is new if it was not shown one tick earlier, so an object that vanishes and
            // is used again counts a second time. Each wave should show countI rows of valInt
            // bones.
            appeared += !before.contains(bone);
            if (std::ranges::count(starts, bone->object().position.y, &Vec2::y) == 0)
                starts.push_back(bone->object().position);
        }
        before = {now.begin(), now.end()};
        return boss().roundCount() > 1;
    };
    ASSERT_GE(ticksUntil(watch), 0);

    EXPECT_TRUE(shownBones().empty());
    EXPECT_EQ(appeared, wave.countI * wave.valInt);
    ASSERT_EQ(std::ssize(starts), wave.countI);
    for (std::size_t row = 0; row < starts.size(); ++row)
        EXPECT_EQ(starts[row].x > 0, row % 2 == 0) << row;
}

TEST_F(HalloweenTest, EachBodyFightsUnderABarOfItsOwn)
{
    startQuietFight();
    const Slider& bar = *game().ui->hpBar;
    // The boss has one HP count for both bodies. With 10 in all and the witch's phase at 4, the
    // bar would run from 6 to 0 for the ghost and then from 4 for her.
    const int witchHp = witchPhase().x, ghostHp = boss().hp() - witchHp;
    EXPECT_EQ(bar.maxValue(), float(ghostHp));
    EXPECT_EQ(bar.value(), float(ghostHp));
    run("wound");
    EXPECT_EQ(bar.value(), float(ghostHp - 1));
    woundTo(witchHp);
    EXPECT_EQ(bar.value(), 0) << "the ghost is beaten";

    ASSERT_GE(ticksUntil([] { return boss().witchAni->object().isShown(); }), 0);
    EXPECT_EQ(bar.maxValue(), float(witchHp));
    EXPECT_EQ(bar.value(), float(witchHp));
    run("wound");
    EXPECT_EQ(bar.value(), float(witchHp - 1));
}

TEST_F(HalloweenTest, ACueFromBeforeTheHerosDeathStartsNoAttack)
{
    // The hero dies once the calling animation has begun but before its bats are out, and the wait
    // then gives the cue time to come.
    meetWitch();
    ASSERT_GE(ticksUntil([] { return boss().witchAni->currentState() == "callbat"; }), 0);
    killHero();
    tick(120);
    EXPECT_TRUE(boss().root->getAll<Bat>(true).empty());
}

TEST_F(HalloweenTest, ADeathDuringTheSwitchGivesOneWitchAndOneRound)
{
    for (const int deadFor : {0, 400}) { // revived before she arrives, and after
        restart();
        startQuietFight();
        woundTo(witchPhase().x);
        const int rounds = boss().roundCount();
        tick(10);
        killHero();
        tick(deadFor);
        revive();
        // The quiet fight's hook would go on stopping the star, and the last step of this test
        // waits for one.
        playtest->afterTick = {};
        EXPECT_GE(ticksUntil([] {
                      // Checked on every tick of the wait, so at no time during the switch may
                      // there be a cell to eat from.
                      EXPECT_FALSE(game().boss->eatableCell());
                      return boss().witchAni->object().isShown();
                  }),
                  0);
        EXPECT_FALSE(boss().goustAni->object().isShown() || boss().witchShow->isShown());
        EXPECT_EQ(boss().roundCount(), rounds + 1);
        EXPECT_TRUE(isAtWitchsFirstAttack());
        run("endure on; until star != null 400");
    }
}

TEST_F(HalloweenTest, TheKillingHitDuringTheSwitchStillLeadsToTheEpilogue)
{
    startQuietFight();
    // Passes the witch's threshold on the way to 0, so the boss dies while the switch is still
    // under way.
    woundTo(0);
    run("until panels has GameOverView");
    EXPECT_FALSE(boss().witchAni->object().isShown());
}

TEST_F(HalloweenTest, TheWitchIsBackInHerPlaceAfterADeathDuringHerFlight)
{
    meetWitch();
    // A reference, so its position is read live below, while place keeps a copy of where she
    // stood.
    const Object& witch = boss().witchAni->object();
    const Vec2 place = witch.position;
    woundTo(boss().bossData().hpAndActionIdx.back().x);
    ASSERT_GE(ticksUntil([&] { return distance(witch.position, place) > 300; }), 0);
    killHero();
    revive();
    EXPECT_LT(distance(witch.position, place), 1);
}

TEST_F(HalloweenTest, TheNetHoldsUntilTheThirdBump)
{
    meetWitch();
    run("until boss.attack == callSpider");
    ASSERT_GE(ticksUntil([] {
                  // The condition also acts: on each tick it puts the hero on the spider, so that
                  // he is sure to be caught.
                  if (const Spider* spider = boss().root->find<Spider>())
                      hero().tf->setWorldPosition(spider->object().worldPosition());
                  return hero().isFrozen();
              }),
              0);
    EXPECT_TRUE(boss().net->isShown());
    for (int bump = 0; bump < 3; ++bump) {
        EXPECT_TRUE(hero().isFrozen());
        // Stands for a move that was blocked. He must still be frozen before each of the three and
        // free after the last.
        boss().unableMove({-1, -1});
    }
    EXPECT_FALSE(hero().isFrozen());
}

TEST_F(HalloweenTest, AShotHitsItsWholeColumnAtOnceAndOnlyOnce)
{
    dropPumpkin({0, 2});
    // The fall, then the gap of 9 seconds at 60 ticks each, then half a second more: 630 ticks
    // without a hit. The next 12 bring the shot.
    tick(60 + 9 * 60 + 30);
    EXPECT_EQ(hero().hitCount(), 0);
    hero().lifeAdd();
    tick(12);
    EXPECT_EQ(hero().hitCount(), 1);
    tick(300); // this slow shot would outlast the hero's blink
    EXPECT_EQ(hero().hitCount(), 1);
}

TEST_F(HalloweenTest, APumpkinBlocksItsCellUntilTheThirdBump)
{
    WitchPumpkin& pumpkin = dropPumpkin({1, 0});
    // This bump must not count. If it did, the cell would already be free at the third check in
    // the loop.
    pumpkin.onHit(); // still falling
    tick(70);
    for (int bump = 0; bump < 3; ++bump) {
        EXPECT_FALSE(board().checkMovable(pumpkin.locate));
        pumpkin.onHit();
        tick(45);
    }
    EXPECT_TRUE(board().checkMovable(pumpkin.locate));
}

TEST_F(HalloweenTest, TheRoleIsGrantedAsTheFirstVictoryIsCounted)
{
    meetWitch();
    const int role = global().roleSetting->getHalloweenRole()->uID;
    woundTo(0);
    // Beating the boss alone does not grant the role. It must be there on the very tick on which
    // the stored count becomes 1.
    EXPECT_FALSE(userData().hadRoleUnlocked(role));
    ASSERT_GE(ticksUntil([] { return prefs().getInt(UserDataController::CACHE_HALLOWEEN_TIME) == 1; }), 0);
    EXPECT_TRUE(userData().hadRoleUnlocked(role));
}

} // namespace
