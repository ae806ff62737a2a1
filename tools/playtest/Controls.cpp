/*
 * Turns a player's moves into input events with frames run between them, so that the game meets
 * them as it would a real finger or key. The commands read their words, call `finish`, and only
 * then hand over to the plain functions, which other commands can call too.
 */
#include "playtest/Controls.h"

#include "engine/canvas/Inspect.h"
#include "playtest/Commands.h"

using engine::Key;
using engine::Vec2;

namespace {

// Both in the order of Key.
constexpr Vec2 DIRECTIONS[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

Key readDirection(Arguments& arguments)
{
    return Key(arguments.choice({"up", "down", "left", "right"}));
}

} // namespace

void pressKey(Playtest& playtest, Key key, int frames)
{
    engine::input().keyEvent(key, true);
    playtest.tick(frames);
    engine::input().keyEvent(key, false);
}

void swipeTowards(Playtest& playtest, Key direction)
{
    constexpr float SHARE_OF_WIDTH = 0.25f;
    const Vec2 screen{playtest.application().config.screenSize};
    // A quarter of the width is used for vertical swipes as well. On a 540 by 960 screen the
    // finger starts at (270, 480) and moves 135 pixels: right ends at (405, 480), up at (270,
    // 615).
    const Vec2 from = screen * 0.5f, to = from + DIRECTIONS[int(direction)] * screen.x * SHARE_OF_WIDTH;
    // A frame follows each event, so the press, the move and the release are not lumped into one.
    engine::input().pointerDown(from);
    playtest.tick();
    engine::input().pointerMove(to);
    playtest.tick();
    engine::input().pointerUp(to);
    playtest.tick();
}

void tapAt(Playtest& playtest, Vec2 position)
{
    engine::input().pointerDown(position);
    playtest.tick();
    engine::input().pointerUp(position);
    playtest.tick();
}

void changeFocus(Playtest& playtest, bool focused)
{
    playtest.application().setFocus(focused);
    playtest.tick();
}

void commands::press(Playtest& playtest, Arguments& arguments)
{
    const Key key = readDirection(arguments);
    const int frames = arguments.number(1);
    arguments.finish();
    pressKey(playtest, key, frames);
}

void commands::swipe(Playtest& playtest, Arguments& arguments)
{
    const Key direction = readDirection(arguments);
    arguments.finish();
    swipeTowards(playtest, direction);
}

void commands::tap(Playtest& playtest, Arguments& arguments)
{
    const int x = arguments.number();
    const int fromTop = arguments.number();
    arguments.finish();
    // Scripts count y from the top but input counts it from the bottom: on a screen 960 high, `tap
    // 100 200` lands at y 760.
    tapAt(playtest, {x, playtest.application().config.screenSize.y - fromTop});
}

void commands::click(Playtest& playtest, Arguments& arguments)
{
    const std::string label = arguments.word();
    arguments.finish();
    // When several reachable buttons share a label, the first in the list is tapped.
    for (const engine::ReachableButton& each : engine::reachableButtons())
        if (each.button->label == label)
            return tapAt(playtest, each.point);
    throw PlaytestFailure("no finger can reach that button");
}

void commands::focus(Playtest& playtest, Arguments& arguments)
{
    const bool focused = arguments.onOrOff();
    arguments.finish();
    changeFocus(playtest, focused);
}
