// The game is deterministic, so a forked copy of the process can try a move and report whether it would be hit.

#include "board/GameController.h"
#include "hero/Prince.h"
#include "playtest/Autopilot.h"
#include "playtest/Commands.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace {

// Time is planned in beats: a wait takes one, and a step with its landing two.
constexpr int TICKS_PER_BEAT = 7;
constexpr int HORIZON = 24;
constexpr int BEATS_FOLLOWED = 8; // before planning again
constexpr int MOST_TRIES = 4000;

int beatsOf(Direction move)
{
    return move == Direction::None ? 1 : 2;
}

struct Plan {
    std::array<Direction, HORIZON> moves{};
    int count = 0;
    int beats = 0;
    int steps = 0;

    Plan then(Direction move) const
    {
        Plan longer = *this;
        longer.moves[std::size_t(longer.count++)] = move;
        longer.beats += beatsOf(move);
        longer.steps += move != Direction::None;
        return longer;
    }
};

/// What all the copies of one search share.
struct Search {
    Plan best;
    bool countsSteps = false; ///< Tells apart ways to a cell by their steps too, as a dance does.
    int tries = 0;
    std::array<int, MOST_TRIES> seen{};
    int seenCount = 0;

    bool isDone() const { return best.beats >= HORIZON || tries >= MOST_TRIES; }

    bool isNew(const Plan& plan, Cell cell)
    {
        const int key = ((plan.beats * 32 + cell.x) * 32 + cell.y) * 32 + (countsSteps ? plan.steps : 0);
        if (std::find(seen.begin(), seen.begin() + seenCount, key) != seen.begin() + seenCount)
            return false;
        seen[std::size_t(seenCount++)] = key;
        return true;
    }
};

/// Keeps a copy from touching the screen, the speakers, the log and the player's files.
void isolate()
{
    app().graphics = nullptr;
    app().audio = nullptr;
    logger().sink = [](LogLevel, std::string_view) {};
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit noWriting{0, 0};
    setrlimit(RLIMIT_FSIZE, &noWriting);
}

/// Runs `work` in a copy of the game, and waits for it.
void inCopy(const Action& work)
{
    const pid_t copy = fork();
    if (copy < 0)
        throw std::system_error(errno, std::generic_category(), "can't fork");
    if (copy > 0) {
        waitpid(copy, nullptr, 0);
        return;
    }
    isolate();
    try {
        work();
    } catch (const std::exception&) { // the real game will report it, if it goes this way
    }
    _exit(0);
}

/// Plays the move and adds it to the plan. False when the hero is hit.
bool survives(Search& search, Plan& plan, Direction move)
{
    const int hits = hero().hitCount();
    tapArrow(move);
    for (int tick = 0; tick < beatsOf(move) * TICKS_PER_BEAT; ++tick) {
        app().tick();
        if (hero().hitCount() != hits || hero().life() <= 0)
            return false;
    }
    plan = plan.then(move);
    if (!game().isRunning() && hero().isUnbreakable()) // the boss is beaten
        plan.beats = HORIZON;
    if (plan.beats > search.best.beats)
        search.best = plan;
    return true;
}

/// Most of the time the direct way is safe, and one copy shows it.
void goStraight(Search& search)
{
    for (Plan plan; !search.isDone();)
        if (!survives(search, plan, hero().takesInput() ? movesByPreference().front() : Direction::None))
            return;
}

void explore(Search& search, const Plan& soFar)
{
    for (const Direction move : movesByPreference()) {
        if (search.isDone() || (move != Direction::None && !hero().takesInput()))
            continue;
        ++search.tries;
        inCopy([&] {
            if (Plan plan = soFar; survives(search, plan, move) && search.isNew(plan, hero().next()))
                explore(search, plan);
        });
    }
}

/// The most wanted moves that are safe up to the horizon, or else those that stay safe longest.
Plan makePlan()
{
    void* memory = mmap(nullptr, sizeof(Search), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    Search* search = new (memory) Search;
    inCopy([search] { goStraight(*search); });
    explore(*search, {});
    if (search->best.beats < HORIZON) {
        *search = {.best = search->best, .countsSteps = true};
        explore(*search, {});
    }
    const Plan plan = search->best;
    munmap(memory, sizeof(Search));
    return plan;
}

} // namespace

void commands::dodge(Playtest& playtest, Arguments& arguments)
{
    Plan plan;
    int nextMove = 0, beatsFollowed = 0, ticksLeft = 0;
    playUntil(playtest, arguments, TEN_MINUTES, [&] {
        if (--ticksLeft > 0 || !GameController::exists())
            return;
        if (nextMove == plan.count || (beatsFollowed >= BEATS_FOLLOWED && plan.beats >= HORIZON)) {
            const bool canAct = game().isRunning() || (hero().takesInput() && !game().isPaused());
            plan = canAct ? makePlan() : Plan{};
            nextMove = beatsFollowed = 0;
        }
        const Direction move = nextMove < plan.count ? plan.moves[std::size_t(nextMove++)] : Direction::None;
        tapArrow(move);
        beatsFollowed += beatsOf(move);
        ticksLeft = beatsOf(move) * TICKS_PER_BEAT;
    });
}
