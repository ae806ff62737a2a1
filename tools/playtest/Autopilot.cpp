/*
 * Chooses the hero's next step and presses the arrow for it. Each decision picks one goal: a tile
 * of the radio's path if there is one, else the next dance arrow or a star, else a cell chosen at
 * whim. It then ranks staying and the four moves by a breadth-first count of steps from where each
 * would lead. No plan is kept between decisions, so a board that changes is simply measured again.
 */
#include "playtest/Autopilot.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/BossController.h"
#include "bosses/console/GameBoy.h"
#include "bosses/radio/Radio.h"
#include "hero/Prince.h"
#include "hero/StarGenerator.h"
#include "playtest/Commands.h"
#include "playtest/Condition.h"

#include <algorithm>

namespace {

using enum Direction;

constexpr int OUT_OF_REACH = 1000;
constexpr int TICKS_PER_WHIM = 70;

std::vector<Cell> danceSteps()
{
    const auto* console = dynamic_cast<const GameBoy*>(game().boss->current());
    return console ? console->stepsLeft() : std::vector<Cell>{};
}

bool canStep(Cell from, Cell to)
{
    // Later arrows of the dance count as walls, so that the way to the first doesn't tread on them
    // out of turn.
    if (const auto dance = danceSteps(); std::ranges::count(dance, to) > 0 && to != dance.front())
        return false;
    return hero().checkMovable(to, from) && !hero().isWallBetween(from, to);
}

/// The hero's mirror image eats too.
bool eatsAt(Cell stand, Cell goal)
{
    return stand == goal || (hero().isMirrored() && stand == Cell{board().curMapData->max.x - goal.x, goal.y});
}

int stepsTo(Cell start, Cell goal)
{
    // Both the queue and the list of visited cells. It grows during the loop, so the loop goes by
    // index and copies each entry: a reference could dangle after emplace_back.
    std::vector<std::pair<Cell, int>> reached{{start, 0}};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto [cell, steps] = reached[i];
        if (eatsAt(cell, goal))
            return steps;
        for (const Direction direction : {Top, Bottom, Left, Right}) {
            const Cell next = cell + stepOf(direction);
            if (canStep(cell, next) && std::ranges::count(reached, next, &std::pair<Cell, int>::first) == 0)
                reached.emplace_back(next, steps + 1);
        }
    }
    return OUT_OF_REACH;
}

/// It depends on the frame alone, so that the game's own random numbers are left as they are.
Cell whim()
{
    const auto& cells = board().sortedMapList;
    // The frame number picks the seed: frames 140 to 209 all give 2, and so the same cell as long
    // as the list stays the same.
    const Cell cell = cells[std::size_t(Random(gameTime().frameCount / TICKS_PER_WHIM).index(cells))]->location;
    return hero().isInBeeMode() ? Cell{cell.x, 0} : cell;
}

/// On the radio's path: its next tile once that may be stepped on, and until then the hero's own cell.
std::optional<Cell> placeOnPath()
{
    const auto* boss = dynamic_cast<const Radio*>(game().boss->current());
    if (!boss || boss->tanglePath().empty())
        return std::nullopt;
    const auto& path = boss->tanglePath();
    // Once the last tile before the star is done, the path no longer sets the goal.
    if (path[path.size() - 2].isComplete) // the last entry is the star's
        return std::nullopt;
    const auto next = std::ranges::find_if(path, &TangleData::awaitsStep);
    return next == path.end() || next->tile->forbids() ? hero().next() : next->loc;
}

} // namespace

std::optional<Cell> eatableStar()
{
    const auto star = game().star->eatableCell();
    return star ? star : game().boss->eatableCell();
}

std::array<Direction, 5> movesByPreference()
{
    if (hero().isFrozen()) // struggling breaks a net
        return {Left, Right, Top, Bottom, None};
    const Cell here = hero().next();
    const auto onPath = placeOnPath();
    const auto dance = danceSteps(); // an arrow is walked to like a star
    const std::optional<Cell> star = onPath ? std::nullopt : dance.empty() ? eatableStar() : dance.front();
    const bool starInReach = star && stepsTo(here, *star) != OUT_OF_REACH && (!hero().isInBeeMode() || star->y == 0);
    const Cell goal = starInReach ? *star : onPath.value_or(whim());

    std::array<int, 5> cost{};
    std::array moves{None, Top, Bottom, Left, Right};
    for (const Direction move : moves) {
        const Cell there = here + stepOf(move);
        int& steps = cost[std::size_t(move)];
        // Costs fall into three bands: the steps to a reachable goal, 1000 plus the distance to an
        // unreachable one, and 3000 for a blocked move. A move that ends 3 across and 2 up from an
        // unreachable goal costs 1005, so the hero still draws near.
        steps = move == None || canStep(here, there) ? stepsTo(there, goal) : 3 * OUT_OF_REACH;
        if (steps == OUT_OF_REACH)
            steps += std::abs(goal.x - there.x) + std::abs(goal.y - there.y);
    }
    // A star is eaten by landing on it, so standing on one is no use.
    if (starInReach && cost[0] == 0)
        cost[0] = 2;
    // On a star, a neighbour at cost 1 now beats staying at 2, so the hero steps off and returns.
    // Equal costs keep the order above.
    std::ranges::stable_sort(moves, {}, [&](Direction move) { return cost[std::size_t(move)]; });
    return moves;
}

void tapArrow(Direction direction)
{
    if (direction == None)
        return;
    // Relies on the arrow keys starting at 0 and standing in the same order as the directions from
    // Top on.
    const auto key = Key(int(direction) - int(Top));
    input().keyEvent(key, true);
    input().keyEvent(key, false);
}

void commands::chase(Playtest& playtest, Arguments& arguments)
{
    constexpr int TICKS_BETWEEN_PRESSES = 6;
    int sincePress = TICKS_BETWEEN_PRESSES;
    playUntil(playtest, arguments, TEN_MINUTES, [&] {
        // The count comes first, so it goes on while the hero can't act, and the game is checked
        // before the hero is asked for.
        if (++sincePress < TICKS_BETWEEN_PRESSES || !GameController::exists() || !hero().takesInput() ||
            hero().isMoving())
            return;
        tapArrow(movesByPreference().front());
        sincePress = 0;
    });
}
