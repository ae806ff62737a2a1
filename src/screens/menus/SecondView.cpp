/*
 * Brings the hub to life once its objects are built, and answers its main buttons. start() clears
 * away what should not show yet and calls init(), which draws the saved role's page and then hands
 * over to the chain of greetings. The play buttons store the role and the level in shared state
 * before they start the scene, because the scene loader reads them from there.
 */
#include "screens/menus/SecondView.h"

#include "board/GameController.h"
#include "engine/core/Assets.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/UIGuide.h"
#include "screens/menus/BonusUpgradeView.h"
#include "screens/menus/LevelChooseView.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SettingView.h"
#include "services/AudioController.h"
#include "services/Social.h"

void SecondView::start()
{
    rankBtn->hide();
    assets().releaseUnused();
    // Hidden before init(), because the greetings that init() starts may show it again.
    newRoleBg->object().hide();
    init(userData().roleIdx());
    audio().playBg(global().prefabSetting->bgMusic, 0, true);
}

void SecondView::init(int roleId)
{
    role->show();
    setting->object().hide();
    level->object().hide();
    _curRoleIdx = roleId;
    setLanguage();
    guide->object().hide();
    // The member `setting` hides the function of that name, hence the leading colons.
    reSize(::setting()._uiScreenWidth, ::setting()._uiScreenHeight);
    userData().addEventListener(this);

    const bool endlessOpen = userData().endlessOpen();
    menu::showSprite(*endlessImg, endlessOpen ? endlessSpr : questionSpr);
    endlessBtn->get<Button>()->setInteractable(endlessOpen);
    // Comes last: it may open the reward, the reveal or the guide, which has to be over a finished
    // page.
    checkSevenDaysReward();
}

void SecondView::reSize(float width, float height)
{
    scene().find<Canvas>()->setReferenceResolution({width, height});
}

void SecondView::setLanguage()
{
    // The second text is the highlight under the first, so the two must always read the same.
    unlockText->setText(getDoc("text5"));
    unlockText2->setText(getDoc("text5"));
    upgradeTxt->setText(getDoc("text54"));
    _playText->setText(getDoc("hubPlay"));
    _endlessText->setText(getDoc("hubEndless"));
    setCurRoleIdx(_curRoleIdx);
}

void SecondView::onGetCoin(int /*differ*/, int amount)
{
    coinTxt->setNumber(amount);
    menu::popIn(*coinTxt->object().parent());
}

void SecondView::onClickPlay()
{
    if (menu::isLeaving())
        return;
    global().roleSetting->setCurRole(_curRoleIdx);
    // Someone who has neither passed a level nor met a boss has nothing to choose from and goes
    // straight to level 0.
    if (userData().passedIdx() > 0 || prefs().getInt(UserDataController::CACHE_HAS_MEET_BOSS) == 1) {
        level->show();
    } else {
        GameController::_curMapIdx = 0;
        level->loadScene();
    }
}

void SecondView::onClickEndless()
{
    // Checked here as well as on the button, because the guide calls this method directly.
    if (!userData().endlessOpen() || menu::isLeaving())
        return;
    global().roleSetting->setCurRole(_curRoleIdx);
    global().bonusSetting->calRate();
    GameController::_curMapIdx = Config::infiniteMapIdx;
    // The flag is static and outlives a scene, so a start at the boss chosen earlier must not
    // carry over.
    GameController::skipToBoss = false;
    menu::startGame();
}

void SecondView::onClickSetting()
{
    setting->show();
}

void SecondView::onClickUpgrade()
{
    bonusUpgradeView->init();
}

void SecondView::onClickRanking()
{
    Social::instance().showLeaderboardUI();
}
