/*
 * Lays the path of a tangle attack and finds the entry that a step is judged by. layTanglePath()
 * first marks the red entries, since an entry's delay depends on its colour, then moves a Walker
 * once per entry and stores where it stands. entryToJudge() later searches that same vector, whose
 * order is the order of showing.
 */
#include "bosses/radio/TanglePath.h"

namespace {

constexpr Cell direction[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr int DIRECTIONS = int(std::size(direction));
constexpr int STRAIGHT_ODDS = 10;
constexpr float STRAIGHT_DELAY = 0.1f;
constexpr int SMALLEST_LOOP = 4;

struct Walker {
    Cell at;
    int lastDir = 0;
    bool isStraight = false; ///< Once it runs straight, it does so until something is in the way.

    /// Never straight back. False when every way is barred.
    bool step(const auto& allows)
    {
        const bool keepsOn = isStraight || rng().range(0, STRAIGHT_ODDS) == 0;
        const int first = keepsOn ? lastDir : rng().range(0, DIRECTIONS - 1); // left only when the others fail
        for (int turn = 0; turn < DIRECTIONS; ++turn) {
            const int dir = (first + turn) % DIRECTIONS;
            // Opposite directions lie two apart in the table: with lastDir 0 (up), dir 2 (down) is
            // skipped.
            if (std::abs(lastDir - dir) == 2 || !allows(at + direction[dir]))
                continue;
            *this = {at + direction[dir], dir, keepsOn && turn == 0};
            return true;
        }
        return isStraight = false;
    }
};

// `count` must not exceed the path's size, as the search below ends only at an entry that is not
// red yet.
void pickRedEntries(std::vector<TangleData>& path, int count)
{
    for (int picked = 0; picked < count; ++picked) {
        auto index = std::size_t(rng().range(0, int(path.size()) - picked));
        while (path[index].isRed)
            index = (index + 1) % path.size();
        path[index].isRed = true;
    }
}

} // namespace

std::vector<TangleData> layTanglePath(Cell start, const BossAttackData& attack, const Config::BoolFunc<Cell>& isOnBoard)
{
    std::vector<TangleData> path(std::size_t(attack.countI) + 1);
    pickRedEntries(path, attack.valInt);

    Walker walker{start};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // It closes a loop only to get out of a corner.
        const auto loopStart = i >= SMALLEST_LOOP ? std::optional{path[i - SMALLEST_LOOP].loc} : std::nullopt;
        // Stuck, it takes the barred loop cell after all. Before entry 4 there is none, so it goes
        // to {0, 0}, or to `start` if that is off the board.
        if (!walker.step([&](Cell next) { return next != loopStart && isOnBoard(next); }))
            walker.at = loopStart.value_or(isOnBoard({0, 0}) ? Cell{0, 0} : start);

        TangleData& entry = path[i];
        entry.loc = walker.at;
        if (entry.isRed)
            entry.delay = attack.gapTimeF;
        else
            entry.delay = walker.isStraight ? STRAIGHT_DELAY : rng().range(attack.gapTimeF, attack.doubleDelay);
    }
    return path;
}

TangleData* entryToJudge(std::vector<TangleData>& path, Cell loc)
{
    TangleData* shown = nullptr;
    for (TangleData& entry : path) {
        if (entry.loc != loc || !entry.isAlive())
            continue;
        if (entry.awaitsStep())
            return &entry;
        // Later entries overwrite it, so the newest one still shown is returned when none awaits a
        // step.
        shown = &entry;
    }
    return shown;
}
