/*
 * Sets up the app for measuring and plays its levels without a person. A caller starts a level
 * through playtest commands, then alternates steer(), which presses arrows for the hero, with
 * tick() and perhaps draw(). The stopwatch runs around the tick or the picture alone, so the
 * autopilot's thinking stays out of the figures.
 */
#include "Session.h"

#include "Figures.h"
#include "board/MapGenerator.h"
#include "bosses/BossBase.h"
#include "bosses/BossController.h"
#include "hero/Prince.h"
#include "platform/Desktop.h"
#include "playtest/Autopilot.h"

Session::Session(bool withWindow)
{
    if (!withWindow)
        return;
    window.emplace(platform::WindowOptions{platform::findAssetFolder(), app().config.screenSize, true});
    // OpenAL Soft reads this while it starts, so it must be set before the mixer opens.
    setenv("ALSOFT_DRIVERS", "null", 1); // mixes as ever, to nobody
    mixer = platform::Mixer::open();
    app().graphics = &window->renderer();
    app().audio = mixer.get();
}

void Session::start(int level, bool atBoss)
{
    playtest.run(fmt::format("level {} {}", level, atBoss ? "boss" : ""));
    playtest.run("endure on");
}

void Session::playLevel(int level, bool quick, const Action& frame)
{
    start(level, quick);
    // Seconds of game time, turned into ticks below: a fight that isn't won is cut off after 600.
    const int seconds = quick ? 4 : board().curMapData->bossTf ? 600 : 180;
    const auto isWon = [] { return game().boss->current() && game().boss->current()->hp() == 0; };
    for (int ticks = 0; ticks < seconds * TICKS_PER_SECOND && !isWon(); ++ticks)
        frame();
}

bool Session::steer()
{
    constexpr int TICKS_BETWEEN_PRESSES = 8;
    // Read before anything else here, so that a change of hearts by the continue or the hook
    // counts as an action.
    const int life = hero().life();
    if (game().heroDead()) // a shrink takes all hearts at once
        game().onContinue(false);
    fire(playtest.afterTick);
    const bool presses =
        gameTime().frameCount % TICKS_BETWEEN_PRESSES == 0 && hero().takesInput() && !hero().isMoving();
    if (presses)
        tapArrow(movesByPreference().front());
    return presses || hero().life() != life;
}

double Session::tick()
{
    const Stopwatch watch;
    app().tick();
    return watch.milliseconds();
}

double Session::draw()
{
    const Stopwatch watch;
    // There is a window only in a session made with one, so others must not call this.
    window->show(app());
    return watch.milliseconds();
}

std::span<const int> levelsToPlay(bool quick)
{
    static constexpr int LEVELS[] = {0, 1, 2, 3, 4, 10, 11, 12};
    return std::span(LEVELS).first(quick ? 1 : std::size(LEVELS));
}

std::string whereabouts()
{
    const BossBase* boss = game().boss->current();
    const BossAttackData* attack = boss ? boss->curAttackData() : nullptr;
    return fmt::format("level {}{}{}", board().currentMapIdx, attack ? ", " : "",
                       attack ? Config::nameOf(attack->attackType) : "");
}
