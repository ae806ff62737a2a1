/*
 * Tests the bonus items from the drop to the end of their effects. Items come from eaten stars, so
 * a test forces the kind it wants by setting the odds and then eats just enough stars for one
 * drop. Taking an item either goes straight to the controller or lets the hero walk onto its cell.
 * Effects are judged by the hero's state, the icons on the hero and the glow on the camera.
 */
#include "hero/BonusController.h"
#include "effects/EdgeShiny.h"
#include "hero/RoleSetting.h"
#include "support/QuietBoardTest.h"

namespace {

using enum BonusType;

class Bonuses : public QuietBoardTest {
protected:
    void SetUp() override { begin(); }

    static BonusController& bonus() { return *game().bonus; }
    static BonusData& kind(BonusType type) { return *global().bonusSetting->getBonusData(type); }
    static bool edgeGlows() { return game().mainCam->get<EdgeShiny>()->isEnabled(); }
    // Finds the icons by their sorting layer among all sprites below the hero, so another sprite
    // on that layer would be counted too.
    static auto statusIcons()
    {
        return std::ranges::count(hero().tf->getAll<SpriteRenderer>(), SortingLayer::Effect2,
                                  &SpriteRenderer::sortingLayer);
    }

    /// Eats stars until an item of that kind drops, and gives its cell.
    static Cell drop(BonusType type)
    {
        // With a rate of 1 for one kind and 0 for the others the draw can give nothing else. The
        // rates stay that way until the next drop sets them.
        for (BonusData& each : global().bonusSetting->bonusList)
            each.actualRate = each.actualBossRate = each._type == type ? 1 : 0;
        for (int i = 0; i < setting().bonusGenerateGap; ++i)
            bonus().onEatStar();
        // The newest item is the last. The list must not be empty here, so the controller may not
        // be paused.
        return bonus().items().back()->loc;
    }

    // Hands over the cell without moving the hero, who can therefore take items while frozen.
    static void take(BonusType type) { bonus().checkEat(drop(type)); }
};

TEST_F(Bonuses, ADrawThatFindsNoKindDropsNothing)
{
    for (BonusData& each : global().bonusSetting->bonusList)
        each.actualRate = 0;
    for (int i = 0; i < setting().bonusGenerateGap; ++i)
        bonus().onEatStar();
    EXPECT_TRUE(bonus().items().empty());
}

TEST_F(Bonuses, ItemsDropEveryFewStarsBesideTheHeroAndLieForAWhile)
{
    for (int i = 0; i < 200 * setting().bonusGenerateGap; ++i)
        bonus().onEatStar();
    // No tick passes while the stars are eaten, so none of the 200 items can expire before this
    // count, and all of them end together later.
    EXPECT_EQ(bonus().items().size(), 200u);
    EXPECT_EQ(std::ranges::count(bonus().items(), START, &BonusRunningData::loc), 0);

    board().reduceData(0);
    for (const BonusRunningData* item : bonus().items())
        EXPECT_TRUE(board().getGridData(item->loc));
    EXPECT_NEAR(ticksUntil([] { return bonus().items().empty(); }), setting().existTime * TICKS_PER_SECOND, 1);
    EXPECT_TRUE(shown<SpriteRenderer>().empty());

    bonus().pause();
    for (int i = 0; i < setting().bonusGenerateGap; ++i)
        bonus().onEatStar();
    EXPECT_TRUE(bonus().items().empty());
}

TEST_F(Bonuses, LandingOnAHeartTakesIt)
{
    const int life = hero().life();
    walkTo(drop(Heart));
    EXPECT_EQ(hero().life(), life + 1);
    EXPECT_TRUE(bonus().items().empty());
}

TEST_F(Bonuses, ASecondShieldRenewsTheFirst)
{
    const int duration = int(kind(Mask).value()) * TICKS_PER_SECOND;
    take(Mask);
    // The second shield comes 10 ticks before the first ends, and the 20 ticks after it pass that
    // old end. The icon must then be single and fully opaque, with duration - 20 ticks left to
    // run.
    tick(duration - 10);
    take(Mask);
    EXPECT_EQ(statusIcons(), 1);
    tick(20);
    EXPECT_EQ(bonus().runningEffect(Mask)->statusAni->spr().color.a, 1);
    EXPECT_NEAR(ticksUntil([] { return !hero().isUnbreakable(); }), duration - 20, 1);
    EXPECT_EQ(statusIcons(), 0);
}

TEST_F(Bonuses, FrostHoldsAllButAFlyingHero)
{
    take(Frozen);
    step(Direction::Left);
    EXPECT_EQ(hero().curPos(), START);
    // Three seconds, after which the frost and its icon are gone.
    tick(180);
    EXPECT_FALSE(hero().isFrozen());
    EXPECT_EQ(statusIcons(), 0);

    global().roleSetting->curRoleData().flying = true;
    take(Frozen);
    EXPECT_FALSE(hero().isFrozen());
}

TEST_F(Bonuses, CoinsAndBonesEndEachOtherAndDoNothingInABossFight)
{
    take(CoinTransfer);
    take(BulletPowerUp);
    EXPECT_FALSE(bonus().runningEffect(CoinTransfer));
    EXPECT_TRUE(edgeGlows());
    take(CoinTransfer);
    EXPECT_FALSE(bonus().runningEffect(BulletPowerUp));
    EXPECT_FALSE(edgeGlows());

    // Cleared first, so that an effect found during the boss fight could only have begun there.
    bonus().clear();
    bonus().onBossShow();
    for (const BonusType type : {CoinTransfer, BulletSpeedUp, BulletPowerUp}) {
        take(type);
        EXPECT_FALSE(bonus().runningEffect(type));
    }
}

TEST_F(Bonuses, AChestPaysItsWholeCoinsInChunks)
{
    // The fraction is dropped, leaving 7 coins. In chunks of 3 that makes 3 + 3 + 1, hence three
    // coins in flight.
    kind(Box).levelAndVal[0] = 7.9f;
    setting().valPerCoinInBox = 3;
    take(Box);
    tick(20);
    EXPECT_EQ(shown<SpriteAnimation>().size(), 3u);
    tick(60);
    // What has been collected is not added to the stored coins until the game is over.
    ASSERT_TRUE(holds("coins == 0"));
    game().onGameOver(false);
    EXPECT_TRUE(holds("coins == 7"));
}

TEST_F(Bonuses, AReviveEndsEveryEffectAndItsShieldLastsInFull)
{
    take(Mask);
    take(Frozen);
    take(BulletPowerUp);
    tick(60);
    killHero();
    revive();
    EXPECT_FALSE(hero().isFrozen());
    EXPECT_FALSE(edgeGlows());
    EXPECT_FALSE(bonus().runningEffect(Frozen));
    // The shield given by the revive has 4 seconds of its own, and the end of the one taken
    // earlier must not cut it short. The 5 ticks of tolerance cover the revive itself.
    EXPECT_NEAR(ticksUntil([] { return !hero().isUnbreakable(); }), 4 * TICKS_PER_SECOND, 5);
    EXPECT_EQ(statusIcons(), 0);
}

} // namespace
