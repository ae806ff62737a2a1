/*
 * Times start-up, ticks and pictures in the running game. Each measurement builds its own Session;
 * FrameLog gathers the frames of one level while playLevel() drives it, and report() then turns
 * them into medians and hitches. Hitches are ratios to the level's own median, so a level that is
 * slow throughout doesn't show up as one long hitch. report() starts the level anew for the death,
 * so it has to come after the play.
 */
#include "Figures.h"
#include "Session.h"
#include "board/GameController.h"
#include "bosses/BossController.h"
#include "effects/EdgeShiny.h"
#include "hero/Prince.h"

#include <algorithm>

namespace {

constexpr int FRAMES_AT_AN_EVENT = 20;

bool isEffectOn()
{
    return game().mainCam->get<EdgeShiny>()->isEnabled();
}

/// The frames of one level: tick and picture together.
class FrameLog {
public:
    FrameLog(Session& session, Figures& figures) : _session(session), _figures(figures) {}

    /// During plain play most frames are left undrawn, to keep the run short.
    void frame()
    {
        constexpr int DRAWN_ONE_IN = 4;
        _session.steer();
        const double tick = _session.tick();
        // The first 20 frames with a boss are all drawn, or the slowest of them could slip by.
        const bool isArriving = game().boss->current() && std::ssize(_arrival) < FRAMES_AT_AN_EVENT;
        if (!isArriving && gameTime().frameCount % DRAWN_ONE_IN != 0)
            return;
        const long callsBefore = _session.window->renderer().drawCalls();
        const double time = tick + _session.draw();
        _figures.drawCalls.offer(double(_session.window->renderer().drawCalls() - callsBefore), whereabouts());
        _all.push_back(time);
        if (isArriving)
            _arrival.push_back(time);
        // Frames with the effect have a figure of their own, but they still count in _all, the
        // base of the hitches.
        if (!isEffectOn())
            _byScene[whereabouts()].push_back(time);
    }

    void report(int level)
    {
        for (const auto& [scene, times] : _byScene)
            _figures.frame.offer(median(times), scene);
        const std::string place = fmt::format("level {}", level);
        if (!_arrival.empty())
            _figures.arrivalHitch.offer(std::ranges::max(_arrival) / median(_all), place);
        _figures.deathHitch.offer(slowestAtADeath(level) / median(_all), place);
    }

private:
    double slowestAtADeath(int level)
    {
        _session.start(level);
        // These frames let the cost of loading pass, so that it isn't taken for the death's.
        for (int i = 0; i < FRAMES_AT_AN_EVENT; ++i) {
            _session.steer();
            _session.tick();
            _session.draw();
        }
        // The hero dies during the next tick, as in play: a death between two ticks would leave its screenshot to a
        // picture of its own, drawn at the start of that tick, besides the one that the window draws after it.
        game().delayCall(0, [] { hero().hurt(hero().life(), HurtType::ENDLESS_DROP); });
        double slowest = 0;
        for (int i = 0; i < FRAMES_AT_AN_EVENT; ++i) {
            // No steer() here: it would continue the game as soon as the hero is dead.
            const double tick = _session.tick();
            slowest = std::max(slowest, tick + _session.draw());
        }
        return slowest;
    }

    Session& _session;
    Figures& _figures;
    std::vector<double> _all, _arrival;
    std::map<std::string, std::vector<double>> _byScene;
};

double frameWithTheEffect(Session& session, int level, int count)
{
    session.start(level);
    std::vector<double> times;
    while (std::ssize(times) < count) {
        // Set anew for each frame, in case the game has switched the effect off in the meantime.
        game().mainCam->get<EdgeShiny>()->setEnabled(true);
        session.steer();
        // A statement of its own, since C++ may evaluate the two sides of a + in either order and
        // the tick must come first.
        const double tick = session.tick();
        times.push_back(tick + session.draw());
    }
    return median(times);
}

} // namespace

void measureStart(Figures& figures)
{
    // Started before the session, so that opening the window and the mixer counts as start-up.
    const Stopwatch watch;
    Session session(true);
    while (app().sceneName() != "logo")
        session.tick();
    session.draw();
    figures.start = watch.milliseconds();
}

void measureTicks(Figures& figures)
{
    Session session(false);
    for (const int level : levelsToPlay(figures.quick)) {
        std::vector<double> times;
        session.playLevel(level, figures.quick, [&] {
            session.steer();
            times.push_back(session.tick());
        });
        figures.tick.offer(median(times), fmt::format("level {}", level));
    }
}

void measureFrames(Figures& figures)
{
    Session session(true);
    for (const int level : levelsToPlay(figures.quick)) {
        FrameLog log(session, figures);
        session.playLevel(level, figures.quick, [&] { log.frame(); });
        log.report(level);
        figures.effectFrame =
            std::max(figures.effectFrame, frameWithTheEffect(session, level, figures.quick ? 5 : 100));
    }
    figures.peakMemory = megabytes("VmHWM");
}
