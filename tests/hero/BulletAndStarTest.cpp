#include "hero/BulletGenerator.h"
#include "hero/StarGenerator.h"
#include "support/PlayTest.h"

#include <set>

namespace {

class BulletAndStarTest : public PlayTest {
protected:
    static BulletGenerator& bullets() { return *game().bullet; }

    /// The start of every lane that many waves use; no wave may use one twice.
    static std::set<std::pair<float, float>> lanesUsed()
    {
        std::set<std::pair<float, float>> all;
        for (int wave = 0; wave < 300; ++wave) {
            bullets().clear();
            bullets().generate();
            std::set<std::pair<float, float>> starts;
            bullets().all().forEachActive(
                [&](BulletData& each) { starts.emplace(each.object().position.x, each.object().position.y); });
            EXPECT_EQ(std::ssize(starts), bullets().all().activeCount());
            all.merge(starts);
        }
        return all;
    }

    /// Puts a bullet on the hero for a frame.
    void touchABullet()
    {
        bullets().clear();
        bullets().generate();
        bullets().all()[0].object().position = hero().tf->position;
        tick();
    }
};

TEST_F(BulletAndStarTest, WavesUseEveryOpenLaneAndNoOther)
{
    run("level 4");
    bullets().onEat(board().curMapData->maxStar);
    EXPECT_EQ(lanesUsed().size(), 2u * (4 + 4));
    bullets().cancleRestrict();
    EXPECT_EQ(lanesUsed().size(), 2u * (6 + 4));
    run("level 10");
    bullets().calMax(0);
    EXPECT_EQ(lanesUsed().size(), 2u * (5 + 5));
}

TEST_F(BulletAndStarTest, ABulletWaitsThenFliesAtTheLevelsSpeedOrAtTopSpeed)
{
    run("level 0; press left");
    hero().becameUnbreakable();
    tick();
    const Object& first = bullets().all()[0].object();
    const auto travelled = [&](int frames) {
        const Vec2 from = first.position;
        tick(frames);
        return distance(from, first.position);
    };
    EXPECT_EQ(travelled(33), 0);
    tick(3);
    EXPECT_NEAR(travelled(6), board().curMapData->bulletSpeedRange.x / 10, 0.01f);
    bullets().speedUp();
    EXPECT_NEAR(travelled(6), setting().maxBulletSpeed / 10, 0.01f);
}

TEST_F(BulletAndStarTest, CoinsPayAndBonesTakeTwoHearts)
{
    run("level 0; endure on; endure off; press left; wait 20");
    bullets().transferCoin(5);
    touchABullet();
    run("expect hero.life == 3; expect texts has 2");
    bullets().cancelTransferCoin();
    bullets().transferBone();
    touchABullet();
    run("expect hero.life == 1");
}

TEST_F(BulletAndStarTest, CoinsFlickerWithTheBulletsLookInTheirLastThreeSeconds)
{
    run("level 0; press left; wait 20");
    const Frames look{sprite("play/dot"), sprite("play/spark"), sprite("play/shard")};
    board().curMapData->bulletSprs = look;
    bullets().init(*board().curMapData);
    bullets().transferCoin(3.5f);
    bullets().clear();
    bullets().generate();
    const SpriteAnimation& bullet = *bullets().all()[0].ani;
    tick(29);
    EXPECT_EQ(bullet._spriteList, frames("play/coin-bullet"));
    tick(2);
    const Frames coin = frames("play/coin-bullet");
    const std::vector<const Sprite*> flicker{look[0], look[1], coin[1], coin[2], look[2], coin[3], coin[4]};
    EXPECT_EQ(std::vector(bullet._spriteList.begin(), bullet._spriteList.end()), flicker);
}

TEST_F(BulletAndStarTest, AStarGoesToTheFarthestFreeCellAndNeverToAHole)
{
    run("level 1"); // the hero is on (1, 1), and the pond on (2, 2)
    StarGenerator& star = *game().star;
    const auto nextStar = [&] {
        star.generate();
        EXPECT_FALSE(star.eatableCell());
        tick(30);
        return *star.eatableCell();
    };
    EXPECT_EQ(nextStar(), Cell(4, 4));
    board().putSthOnMap(&scene().addChild(), {4, 4});
    const Cell second = nextStar();
    EXPECT_EQ(second.x + second.y, 7);

    // No cell is far enough away, and the last star's is gone.
    std::erase_if(board().sortedMapList, [](const GridData* cell) { return cell->location.x + cell->location.y != 3; });
    std::erase_if(board().sortedMapList, [](const GridData* cell) { return cell->location.x * cell->location.y == 0; });
    const Cell third = nextStar();
    EXPECT_EQ(third.x + third.y, 3);
}

} // namespace
