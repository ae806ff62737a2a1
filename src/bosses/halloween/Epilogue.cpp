// After the witch's death. The first victory brings a role, the second coins, and every later one a line of farewell.

#include "bosses/halloween/Halloween.h"
#include "engine/core/Preferences.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/DataManager.h"
#include "hero/Prince.h"
#include "hero/RoleSetting.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/play/DramaText.h"
#include "screens/play/GameOverView.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

using namespace halloween;

namespace {

constexpr Vec2 PERCH{11, 142};
constexpr float OFF_SCREEN = 50;
constexpr float FLY_IN_TIME = 2;
// Slightly longer than the flight in, so the surprise comes 0.2 seconds after landing.
constexpr float NOTICE_TIME = 2.2f;
constexpr float SURPRISE_TIME = 0.5f;
constexpr Vec2 GIFT_OFFSET{0, 15};
constexpr float CHANGE_TIME = 0.2f;
constexpr float GIFT_TIME = 3.5f;
constexpr float COIN_PAUSE = 1;
constexpr std::string_view meOut = "music/presenter";
constexpr std::string_view FAREWELL_MUSIC = "music/epilogue";

// Queues the texts as one list; `onComplete` carries the scene on from there, and may be left
// empty when a timer does that instead.
void say(std::initializer_list<std::string_view> keys, Action onComplete = {})
{
    DramaTextData request{.onComplete = std::move(onComplete)};
    for (const std::string_view key : keys)
        request.docs.push_back(getDoc(key));
    game().ui->dramaText->showList(std::move(request));
}

// The common end of the three epilogues. It takes the text away before it reports the victory.
void finish()
{
    game().ui->dramaText->object().hide();
    game().onGameOver(true);
}

} // namespace

// Reached through the relay that Halloween::init sets up for the end of the witch's death
// animation. The count read here is that of earlier victories: a stored 1 is raised to 2 and plays
// secondPass.
void Halloween::onWitchDeadComplete()
{
    clear();
    game().ui->onAllPass();
    const int victories = prefs().getInt(UserDataController::CACHE_HALLOWEEN_TIME);
    prefs().setInt(UserDataController::CACHE_HALLOWEEN_TIME, victories + 1);
    audio().playBg(clip(victories == 0 ? meOut : FAREWELL_MUSIC), 0, true);

    if (victories == 0) {
        // Granted with the count, so that it is not lost by leaving before the owl hands it over.
        const RoleData* role = global().roleSetting->getHalloweenRole();
        // Without a role the scene still plays to its end; giveRole then merely leaves the hero's
        // looks alone.
        if (role)
            userData().onGetRole(role->uID, true);
        startRoutine(firstPass(role));
    } else if (victories == 1) {
        startRoutine(secondPass());
    } else {
        thirdPass();
    }
}

// Creates `me`, which the routines use afterwards, so it has to come first in them. The owl starts
// beyond the right edge at its final height, and thus needs to move along x alone.
void Halloween::showPresenter()
{
    const int language = userData().language();
    me = &addPresenter(scene(), language == Config::Language_CN || language == Config::Language_CNF);
    me->object().position = {setting()._screenWidth / 2 + OFF_SCREEN, PERCH.y};
    tween::moveLocalX(me->object(), PERCH.x, FLY_IN_TIME);
    after(NOTICE_TIME, [this] {
        me->play("suprise");
        playSound("owl");
    });
}

Routine Halloween::firstPass(const RoleData* role)
{
    showPresenter();
    // 2.2 + 0.5 = 2.7 seconds: the surprise set off by showPresenter gets its half second before
    // the talk replaces it.
    co_await seconds(NOTICE_TIME + SURPRISE_TIME);
    me->play("talk");
    say({"drama0", "drama1", "drama2"}, [this, role] { startRoutine(giveRole(role)); });
}

// Changes the hero's looks under cover of the puffs; the role itself was granted in
// onWitchDeadComplete.
Routine Halloween::giveRole(const RoleData* role)
{
    me->play("idle");
    Object& changeRoleEffect = root->addChild("changeRoleEffect");
    changeRoleEffect.setWorldPosition(hero().tf->worldPosition() + GIFT_OFFSET);
    addPuffs(changeRoleEffect, {0, 0}, LILAC, 0.8f).play();
    addSparkles(changeRoleEffect, {0, 0}, 16, 0).play();
    playSound("role-gift");
    co_await seconds(CHANGE_TIME);

    if (role)
        hero().ani->playList(role->roleSprData.idle, ENDLESS);
    say({"drama3"});
    // Counts from the start of the effect: 0.2 seconds have passed, so 3.3 remain. The last text
    // has no callback, and this timer ends the scene whether or not it has been read.
    co_await seconds(GIFT_TIME - CHANGE_TIME);
    finish();
}

Routine Halloween::secondPass()
{
    showPresenter();
    co_await seconds(NOTICE_TIME + SURPRISE_TIME);
    me->play("sad");
    say({"drama4", "drama5"}, [this] { startRoutine(giveCoins()); });
}

Routine Halloween::giveCoins()
{
    me->play("idle");
    // The coins are paid before the closing words, and the reward view gets the same amount.
    game().onEatCoin(setting().coin1, false);
    game().ui->gameOverView->doubleRewardView->init(setting().coin1);
    co_await seconds(COIN_PAUSE);

    me->play("talk");
    say({"drama6"}, [this] {
        // One more pause after the last word, and then the game is reported as won.
        me->play("idle");
        after(COIN_PAUSE, finish);
    });
}

// No owl and no timer here: the scene lasts until the button calls finish.
void Halloween::thirdPass()
{
    game().ui->dramaText->showList(
        {.docs = {getDoc("drama7")}, .buttonTxt1 = getDoc("text55"), .handler1 = finish, .buttonNum = 1});
}
