/*
 * Brings about situations that would take long to reach by playing, by acting on the game's own
 * objects. `level` runs frames until the hero can be steered, while `hurt` and `wound` need a
 * level in play and act at once, without running a frame. `endure` leaves an action behind that
 * works after each later frame.
 */
#include "board/MapData.h"
#include "bosses/BossBase.h"
#include "bosses/BossController.h"
#include "framework/AppLoaderModule.h"
#include "hero/Prince.h"
#include "playtest/Commands.h"
#include "services/UserDataController.h"

namespace {

constexpr int ENDURING_LIFE = 3;

void requirePlayScene()
{
    if (!GameController::exists())
        throw PlaytestFailure("no level is being played");
}

// Tests before it ticks, so what already holds costs no frame. The limit counts game ticks, not
// real time.
void tickUntil(Playtest& playtest, const std::function<bool()>& holds)
{
    for (int waited = 0; !holds(); ++waited, playtest.tick())
        if (waited == ONE_MINUTE)
            throw PlaytestFailure("the level does not start");
}

} // namespace

void commands::level(Playtest& playtest, Arguments& arguments)
{
    const int index = arguments.number();
    // "boss" is the only word allowed here, so its index is 0.
    const bool atBoss = !arguments.atEnd() && arguments.choice({"boss"}) == 0;
    arguments.finish();
    if (!loadLevelList().hasLevel(index))
        throw PlaytestFailure(fmt::format("there is no level {}", index));

    const auto isSettled = [] { return !AppLoaderModule::instance().isLoading(); };
    // Waits out the boot and any load under way before asking for another scene.
    tickUntil(playtest, [&] { return !app().sceneName().empty() && app().sceneName() != "boot" && isSettled(); });
    prefs().setInt(UserDataController::CACHE_GUIDE_FIRST, 1);
    // These are static, so they can be set while no controller exists. They must be in place
    // before the scene loads.
    GameController::_curMapIdx = index;
    GameController::skipToBoss = atBoss;
    AppLoaderModule::instance().loadScene("main");
    // `exists` comes before `hero`, which needs the play scene.
    tickUntil(playtest, [&] { return isSettled() && GameController::exists() && hero().takesInput(); });
}

void commands::endure(Playtest& playtest, Arguments& arguments)
{
    const bool on = arguments.onOrOff();
    arguments.finish();
    // Fills life up to 3 and leaves a higher one alone. A hero at 0 is not revived, so a blow that
    // takes all hearts within one frame still kills.
    const Action topUp = [] {
        while (GameController::exists() && hero().life() > 0 && hero().life() < ENDURING_LIFE)
            hero().lifeAdd();
    };
    // There is room for one action only, so this replaces whatever a test has put there.
    playtest.afterTick = on ? topUp : Action{};
    fire(playtest.afterTick);
}

void commands::hurt(Playtest&, Arguments& arguments)
{
    const int hearts = arguments.number();
    arguments.finish();
    requirePlayScene();
    hero().hurt(hearts, HurtType::NONE);
}

void commands::wound(Playtest&, Arguments& arguments)
{
    arguments.finish();
    requirePlayScene();
    // `current` is null when there is no boss, so it is tested before it is asked anything.
    if (!game().boss->current() || !game().boss->current()->isFighting())
        throw PlaytestFailure("no boss is fighting");
    game().boss->onEatComplete();
}
