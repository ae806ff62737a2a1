/*
 * Plays at random until the asked number of frames has passed, rolling dice for one move after
 * another. All the rolls come from a single generator, so the same seed and starting frame give
 * the same rolls.
 */
#include "engine/canvas/Inspect.h"
#include "playtest/Commands.h"
#include "playtest/Controls.h"

using namespace engine;

namespace {

void clickAnything(Playtest& playtest, Random& random)
{
    const auto buttons = reachableButtons();
    if (buttons.empty())
        return;
    const Vec2 point = buttons[std::size_t(random.index(buttons))].point;
    // One tap in four is followed by another at the same point, even if the first has closed the
    // button.
    do // often twice in a row
        tapAt(playtest, point);
    while (random.value() < 0.25f);
}

void dragAnywhere(Playtest& playtest, Random& random)
{
    const auto anywhere = [&] {
        const float x = random.value();
        return Vec2{x, random.value()} * Vec2{app().config.screenSize};
    };
    input().pointerDown(anywhere());
    for (int moves = random.range(0, 4); moves > 0; --moves) {
        playtest.tick();
        input().pointerMove(anywhere());
    }
    playtest.tick();
    // No frame runs here, so the release is seen in the first frame of whatever comes next.
    input().pointerUp(input().pointer());
}

void doAnything(Playtest& playtest, Random& random)
{
    const int dice = random.range(0, 100);
    const auto key = Key(random.range(0, 4));
    // The gaps between the limits are the weights: 50 for a key, 10 for a swipe, 7 for a drag, 12
    // for a click, 1 for losing focus, and the rest for waiting.
    if (dice < 50) {
        pressKey(playtest, key, random.range(1, 25));
    } else if (dice < 60) {
        swipeTowards(playtest, key);
    } else if (dice < 67) {
        dragAnywhere(playtest, random);
    } else if (dice < 79) {
        clickAnything(playtest, random);
    } else if (dice < 80) {
        changeFocus(playtest, false);
        playtest.tick(random.range(0, 10));
        changeFocus(playtest, true);
    } else {
        playtest.tick(random.range(1, 20));
    }
}

} // namespace

void commands::monkey(Playtest& playtest, Arguments& arguments)
{
    const int frames = arguments.number();
    arguments.finish();
    const int start = gameTime().frameCount;
    // The starting frame is mixed in so that a second `monkey` in a script rolls differently: seed
    // 1 at frame 120 gives 1000123.
    Random random(app().config.seed * 1'000'003 + std::uint64_t(start));
    // Checked between moves only, so the last move may run past the limit.
    while (gameTime().frameCount - start < frames)
        doAnything(playtest, random);
}
