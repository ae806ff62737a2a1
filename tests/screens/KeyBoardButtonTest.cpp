/*
 * Checks that an arrow key keeps a press and a release until they are read, and that letting go
 * elsewhere still frees the key.
 */
#include "screens/play/KeyBoardButton.h"

#include "screens/Widgets.h"
#include "support/ScreenTest.h"

using KeyBoardButtonTest = ScreenTest;

TEST_F(KeyBoardButtonTest, NoPressIsLostAndNoKeySticks)
{
    Object& keyBoard = ui::addCanvas(scene()).object();
    KeyBoardButton& left = *addArrowKeys(keyBoard)[2];
    click("KeyBoardButton:left");
    EXPECT_TRUE(left.keyDown());
    EXPECT_TRUE(left.keyUp());
    // No tick passes between these reads, so reading itself has to clear both.
    EXPECT_FALSE(left.keyDown() || left.keyUp() || left.isHeld());

    click("KeyBoardButton:left");
    input().pointerDown(*placeOf("KeyBoardButton:left"));
    tick();
    EXPECT_TRUE(left.keyDown() && left.isHeld());
    EXPECT_FALSE(left.keyUp()) << "the release before this press is stale";

    input().pointerUp({500, 900});
    tick();
    EXPECT_TRUE(left.keyUp());
    EXPECT_FALSE(left.isHeld());
}
