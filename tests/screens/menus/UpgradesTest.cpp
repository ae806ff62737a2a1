/*
 * Tests the upgrade view: turning its row of five bonuses by held arrows and by clicks, and buying
 * levels. Each test opens the view from a quiet hub with a given purse, which puts Shield in the
 * middle. The name text tells which bonus is there, so the helpers press an arrow through real
 * pointer input and watch that text change.
 */
#include "MenuTest.h"
#include "engine/canvas/Image.h"
#include "screens/menus/BonusUpgradeView.h"

namespace {

class Upgrades : public MenuTest {
protected:
    void open(int coins)
    {
        enterQuietHub(coins);
        click("SecondView.onClickUpgrade");
    }

    BonusUpgradeView& view() { return *hub().bonusUpgradeView; }

    /// The names of the next `count` bonuses to reach the middle.
    std::vector<std::string> hold(std::string_view arrow, int count)
    {
        const Vec2 place = *placeOf(arrow);
        input().pointerDown(place);
        std::vector<std::string> names;
        while (count-- > 0) {
            const std::string before = view().bonusNameTxt->text();
            // If the name does not change within 60 ticks, the old one is added again and the
            // comparison in the test fails. The arrow stays down between names, so the row has to
            // go on by itself.
            ticksUntil([&] { return view().bonusNameTxt->text() != before; }, 60);
            names.push_back(view().bonusNameTxt->text());
        }
        input().pointerUp(place);
        tick();
        return names;
    }
};

TEST_F(Upgrades, TheRowWrapsBothWaysAndStartsAfreshWhenReopened)
{
    using Names = std::vector<std::string>;
    open(0);
    EXPECT_TRUE(shows("Shield"));
    // Six steps through five bonuses pass Shield and come to Gold Rush a second time, which proves
    // the wrap; the three steps right then go back over the same names.
    EXPECT_EQ(hold("BonusUpgradeView.leftBtn", 6),
              (Names{"Gold Rush", "Heart", "Treasure Chest", "Frost", "Shield", "Gold Rush"}));
    EXPECT_EQ(hold("BonusUpgradeView.rightBtn", 3), (Names{"Shield", "Frost", "Treasure Chest"}));
    tick(60);
    EXPECT_TRUE(shows("Treasure Chest"));
    // Only the bonus in the middle has full size, so scale 1 must go with the chest's picture and
    // with no other.
    for (const BonusUnit& unit : view().imgList)
        EXPECT_EQ(unit.img->object().scale.x == 1, unit.img->sprite == sprite("play/bonus-chest"));

    click("BonusUpgradeView.onClickQuit");
    click("SecondView.onClickUpgrade");
    EXPECT_TRUE(shows("Shield"));
}

TEST_F(Upgrades, AClickOfAnyLengthTurnsTheRowByOneBonus)
{
    // With 0 ticks the arrow goes down and up between two frames, and even that must count as a
    // click.
    const auto press = [this](std::string_view arrow, int ticks) {
        const Vec2 place = *placeOf(arrow);
        input().pointerDown(place);
        tick(ticks);
        input().pointerUp(place);
        tick(2);
    };
    open(0);
    // The names follow one another to the left, one for each press. The 14 ticks are long for a
    // click but still turn the row just once.
    const std::pair<int, const char*> clicks[] = {{0, "Gold Rush"}, {1, "Heart"}, {14, "Treasure Chest"}, {6, "Frost"}};
    for (const auto& [ticks, name] : clicks) {
        press("BonusUpgradeView.leftBtn", ticks);
        tick(30);
        EXPECT_EQ(view().bonusNameTxt->text(), name) << ticks;
    }
    // From Frost, two quick steps right pass Treasure Chest and end on Heart; a lost click would
    // stop at the chest.
    press("BonusUpgradeView.rightBtn", 1);
    press("BonusUpgradeView.rightBtn", 1);
    tick(30);
    EXPECT_EQ(view().bonusNameTxt->text(), "Heart") << "a double click counts twice";

    // Twenty ticks count as holding. The place read just after the release must be the same 30
    // ticks later, with no glide to a next bonus.
    press("BonusUpgradeView.rightBtn", 20);
    const float released = view().content->position.x;
    tick(30);
    EXPECT_EQ(view().content->position.x, released) << "a held arrow stops at once";
}

TEST_F(Upgrades, LevelsAreBoughtUpToTheTopWhileTheCoinsLast)
{
    // The first level costs 150, so 149 coins are one short.
    open(149);
    hold("BonusUpgradeView.leftBtn", 1);
    click("BonusUpgradeView.onClickUpgrade");
    tick(20);
    EXPECT_EQ(userData().getBonusLevel(1), 0);
    click("CoinPopupBox.onClickCancel");

    userData().setCoin(5000);
    // 5000 - 150 leaves the 4850 shown, and the next level is offered at 350.
    click("BonusUpgradeView.onClickUpgrade");
    EXPECT_TRUE(shows("Bullets become coins for 6.5 s.") && shows("Next: 8 s") && shows("350") && shows("4850"));
    // Three levels are left, so of the five clicks and the direct call only three may buy. All
    // four levels cost 2250 together, which leaves 2750.
    click("BonusUpgradeView.onClickUpgrade", 5);
    view().onClickUpgrade();
    EXPECT_EQ(userData().getBonusLevel(1), 4);
    EXPECT_EQ(userData().coin(), 2750);
    EXPECT_TRUE(shows("Maxed out"));
}

} // namespace
