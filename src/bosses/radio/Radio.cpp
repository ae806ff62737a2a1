/*
 * Runs the fight round by round: an optional rest, then the choosing animation, whose end starts
 * the attack that the current attack data names. An attack such as the rap then drives itself
 * through two member pointers, one called on each update and one when the hero completes a move.
 * Clearing both pointers stops the attack from judging the hero or ending the round. Continuing,
 * dying and clearing all pass through the same per-attack clean-up, though a death waits for its
 * animation first.
 */
#include "bosses/radio/Radio.h"

#include "board/MapGenerator.h"
#include "board/backgrounds/RadioBg.h"
#include "bosses/BossController.h"
#include "engine/core/Preferences.h"
#include "framework/ColorUtil.h"
#include "hero/BonusController.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr float FADE_TIME = 0.5f;
constexpr float DEATH_TIME = 3;

} // namespace

void Radio::init()
{
    BossBase::init();
    tf->position = STAND;
    const float halfx = setting()._screenWidth / 2;
    // The edges must be known before buildProps, which takes the width of the staves from them.
    rightX = root->toLocal({halfx, 0}).x;
    leftX = root->toLocal({-halfx, 0}).x;
    whiteMinX = maxX / 2;
    whiteMaxX = whiteMinX + 1;
    // The stored value becomes 1 at the first correct step of a tangle, and from then on the hero
    // is released a tile earlier.
    _shouldHold = prefs().getInt(UserDataController::CACHE_TANGLE_RIGHT) == 0;
    radioBg = board().bgObj ? board().bgObj->get<RadioBg>() : nullptr;
    buildProps();
    game().addEventsListener(this);
    game().bonus->pause();
}

void Radio::onUpdate()
{
    if (updateHandler)
        (this->*updateHandler)();
}

void Radio::onPrinceMoveComplete(Cell loc)
{
    if (moveCompleteHandler)
        (this->*moveCompleteHandler)(loc);
}

void Radio::playRound()
{
    if (_curAttackData->restTime <= 0)
        return doChoose();
    play(idle, ENDLESS);
    stepAfter(_curAttackData->restTime, [this] { doChoose(); });
}

void Radio::doChoose()
{
    audio().play("radio/tune");
    play(choose, 1, step([this] { startAttack(); }));
}

void Radio::startAttack()
{
    const AttackType type = _curAttackData->attackType;
    switch (type) {
    case AttackType::Music: music(); break;
    case AttackType::Rap: rap(); break;
    case AttackType::DontSetWhite: dontStepWhite(); break;
    case AttackType::Tangle: tangel(); break;
    default: return;
    }

    // Any attack but a tangle reports a tangle's end, even if none came before it.
    if (type == AttackType::Tangle)
        game().boss->onTangleStart();
    else
        game().boss->onTangleEnd();

    if (!radioBg)
        return;
    radioBg->FloorRow->setActive(type == AttackType::Rap);
    if (type == AttackType::Rap)
        radioBg->playRapLight();
    else if (type == AttackType::Tangle)
        radioBg->playTangleLight();
}

void Radio::dropHandlers()
{
    updateHandler = nullptr;
    moveCompleteHandler = nullptr;
}

void Radio::clearAttacks()
{
    clearMusicData();
    clearRapData();
    clearWhiteData();
    clearData();
}

void Radio::onContinue()
{
    clearAttacks();
    startRound();
}

void Radio::dead()
{
    game().onBossDead();
    game().boss->showCoin(1);
    game().removeEventsListener(this);
    dropHandlers();
    audio().play("radio/dead");
    // The 16 death frames take 2 seconds at 8 a second and the fade 0.5, so both are over before
    // the 3 seconds of DEATH_TIME run out.
    play(deadSpr, 1, [this] { ColorUtil::doFade(sprAni->spr(), 0.0f, FADE_TIME); });
    after(DEATH_TIME, [this] {
        game().bossDeadEnd();
        clear();
    });
}

void Radio::clear()
{
    game().removeEventsListener(this);
    clearAttacks();
}
