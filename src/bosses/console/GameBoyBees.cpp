/*
 * Runs a bee wave between init() and kill(), which must come in pairs because they switch the
 * hero, the board and the boss's generateCondition into bee mode and back. Meanwhile generate()
 * sends out divers, the hero's shots ask checkHit() for a victim, and onUpdate() calls kill() once
 * no bee is alive. Both formations are built once in awake() and used again for each wave.
 */
#include "bosses/console/GameBoyBees.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/BossController.h"
#include "bosses/BossSetting.h"
#include "bosses/console/BeeTest.h"
#include "bosses/console/Console.h"
#include "bosses/console/GameBoyAnimation.h"
#include "hero/Prince.h"

#include <algorithm>

namespace {

constexpr float SHOT_HEIGHT = 250;
constexpr float BODY_RADIUS = 15;
constexpr Vec2 SWAY_START{10, 3};
constexpr float SWAY_TIME = 1;

struct Place {
    Vec2 at;
    std::string_view art;
};

constexpr std::string_view BEE = "bosses/console/bee";
constexpr std::string_view HORNET = "bosses/console/hornet";
constexpr float FRONT = -13, BACK = 19;

// The outer ones dive first, from either side in turn.
constexpr Place SQUAD[] = {{{-64, BACK}, BEE}, {{64, BACK}, BEE}, {{-32, FRONT}, BEE},
                           {{32, FRONT}, BEE}, {{0, FRONT}, BEE}, {{0, BACK}, HORNET}};
constexpr Place SWARM[] = {{{64, FRONT}, BEE},    {{-64, FRONT}, BEE},   {{48, BACK}, HORNET},
                           {{-48, BACK}, HORNET}, {{32, FRONT}, BEE},    {{-32, FRONT}, BEE},
                           {{16, BACK}, HORNET},  {{-16, BACK}, HORNET}, {{0, FRONT}, BEE}};

bool isAlive(const BeeTest* bee)
{
    // The active flag of its object is the one record of whether a bee lives.
    return bee->object().isActive();
}

} // namespace

void GameBoyBees::awake()
{
    // Drawn at the scale of the wide figure, which it covers during a wave.
    addSprite(object(), "bosses/console/screen-night", {0, 0}, ConsoleOrder::SCREEN).object().scale =
        Vec2{GameBoyAnimation::WIDE_SCALE};
    beesRoot = &object().addChild("beesRoot");
    const auto addBee = [this](const Place& place) {
        return &beesRoot->addChild("bee", place.at).add<BeeTest>(place.art, *_stage);
    };
    std::ranges::transform(SQUAD, std::back_inserter(bees), addBee);
    std::ranges::transform(SWARM, std::back_inserter(bees2), addBee);
    object().hide();
}

void GameBoyBees::init(const BossAttackData& attackData, Action onComplete)
{
    object().show();
    _onComplete = std::move(onComplete);
    // Any valInt but 0 takes the six of SQUAD, and 0 takes the nine of SWARM.
    _curBees = attackData.valInt != 0 ? bees : bees2;
    for (BeeTest* bee : _curBees)
        bee->init(attackData.gapI, attackData.timeF);

    hero().onBeeStart(SHOT_HEIGHT, [this](Vec2 shot) { return checkHit(shot); });
    board().onBeeStart();
    // Turns down cells with y = 0 until kill() clears the condition.
    game().boss->generateCondition = banBottom;

    startRoutine(generate(attackData.gapTimeF, attackData.countI));
    // Starting at one end makes the sway even: from x = 10 to -10 in one second, and back.
    beesRoot->position = SWAY_START;
    tweener = tween::moveLocalX(*beesRoot, -SWAY_START.x, SWAY_TIME).ease(Ease::Linear).loops(ENDLESS, Loop::Yoyo);
    // Comes after the bees' init(), since onUpdate ends the wave as soon as it finds none alive.
    game().addEventsListener(this);
}

// Has no end of its own. Once every gap it launches up to `num` bees, the first in the list that
// are alive and not yet out. With SQUAD and num = 2 these are the bees at -64 and 64, and if both
// are still flying at the next gap, those at -32 and 32.
Routine GameBoyBees::generate(float gap, int num)
{
    for (;;) {
        co_await seconds(gap);
        int launched = 0;
        for (BeeTest* bee : _curBees) {
            if (launched < num && isAlive(bee) && !bee->isFlying()) {
                bee->action();
                ++launched;
            }
        }
    }
}

bool GameBoyBees::checkHit(Vec2 bulletDis)
{
    for (BeeTest* bee : _curBees) {
        // Measured in world space, so a diver is hit where it is and not at its place in the
        // formation. The first match returns, so one shot takes one bee.
        if (isAlive(bee) && distance(bee->object().worldPosition(), bulletDis) < BODY_RADIUS) {
            bee->dead();
            return true;
        }
    }
    return false;
}

void GameBoyBees::onUpdate()
{
    if (std::ranges::none_of(_curBees, isAlive))
        kill();
}

void GameBoyBees::kill()
{
    object().hide();
    hero().onBeeEnd();
    board().onBeeEnd();
    game().boss->generateCondition = {};
    clear();
    // Some are left when GameBoy cuts the wave short, but none when onUpdate calls this.
    for (BeeTest* bee : _curBees)
        if (isAlive(bee))
            bee->dead();
    fire(_onComplete);
}

void GameBoyBees::clear()
{
    tweener.kill();
    for (BeeTest* bee : _curBees)
        bee->clear();
    // Without this, onUpdate would find no bee alive and call kill() again on the next tick.
    game().removeEventsListener(this);
}
