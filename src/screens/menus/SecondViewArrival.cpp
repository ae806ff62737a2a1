// What greets the player in the hub. Each step starts the next.

#include "framework/ColorUtil.h"
#include "framework/DataManager.h"
#include "hero/RoleSetting.h"
#include "screens/dialogs/UIGuide.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SecondView.h"
#include "screens/menus/SevenDayReward.h"
#include "services/AudioController.h"

namespace {

constexpr float REVEAL_SHADE = 0.6f;
// A reveal takes 1.7 seconds: 0.5 for the shade, then 0.5 for the figure to grow, 0.2 at rest
// until the pause of 0.7 is over, and 0.5 to move to its place.
constexpr float REVEAL_STEP = 0.5f;
constexpr float REVEAL_PAUSE = 0.7f;

} // namespace

// The first greeting. Both ways lead to checkNewRole(): at once if no reward is due, otherwise
// through onEnd. The callbacks are set before init(), so that they are in place whatever the panel
// does first.
void SecondView::checkSevenDaysReward()
{
    if (!userData().shouldGiveContinusReward()) {
        sevenDayReward->object().hide();
        checkNewRole();
        return;
    }
    sevenDayReward->onGetRole = [this](int idx) {
        setCurRoleIdx(idx);
        celebrate();
    };
    sevenDayReward->onEnd = [this] { checkNewRole(); };
    sevenDayReward->init();
}

void SecondView::checkNewRole()
{
    // -1 means that no role is waiting to be shown. The answer is passed along as `uid` and not
    // asked for again.
    const int uid = userData().onremind();
    if (uid == -1) {
        checkGuide();
        return;
    }
    newRoleBg->object().show();
    newRole->object().hide();
    _revealTrimmings->hide();
    ColorUtil::toAlpha(*newRoleBg, 0);
    // This also makes sure that the role page has the CanvasGroup which revealRole() relies on at
    // its end.
    ColorUtil::doFade(role->getOrAdd<CanvasGroup>(), 0, REVEAL_STEP); // the newcomer has the stage to itself
    ColorUtil::doFade(*newRoleBg, REVEAL_SHADE, REVEAL_STEP).onComplete([this, uid] { revealRole(uid); });
}

void SecondView::revealRole(int uid)
{
    audio().play("ui/reward");
    _revealText->setText(getDoc("newHero"));
    _revealTrimmings->show();
    menu::fadeIn(*_revealTrimmings);
    menu::showSprite(*newRole, global().roleSetting->getRoleByUID(uid)->roleSprData.idle[0]);

    Object& figure = newRole->object();
    figure.show();
    figure.scale = Vec2{0};
    // Back to the middle, since an earlier reveal would have left the figure over the pedestal.
    figure.position = {0, 0};
    tween::scale(figure, Vec2{1}, REVEAL_STEP);
    // The figure lands exactly on the portrait of the page. There the page is switched to the same
    // role and made visible at once, so the one picture takes over from the other.
    tween::move(figure, ani->object().worldPosition(), REVEAL_STEP).delay(REVEAL_PAUSE).onComplete([this, uid] {
        // setCurRoleIdx() wants a position in the role list, not a uid.
        setCurRoleIdx(global().roleSetting->getRoleIdxByUID(uid));
        newRoleBg->object().hide();
        role->get<CanvasGroup>()->alpha = 1;
        celebrate();
        checkGuide();
    });
}

void SecondView::checkGuide()
{
    std::string_view key = userData().getCurGuide();
    // The second call is relied on to give the guide that follows the role one.
    if (key == UserDataController::CACHE_GUIDE_ROLE && _curRoleIdx != 0)
        key = userData().getCurGuide(); // whoever has another role needs no telling

    if (key == UserDataController::CACHE_GUIDE_ROLE)
        showGuide(*rightBtn, getDoc("text46"), rolePageAreas(), [this] { onRoleGuide(); });
    else if (key == UserDataController::CACHE_GUIDE_UPGRADE)
        showGuide(*upgradeBtn, getDoc("text45"), {}, [this] { onClickUpgrade(); });
    else if (key == UserDataController::CACHE_GUIDE_ENDLESS)
        showGuide(*endlessBtn, getDoc("text47"), {}, [this] { onClickEndless(); });
}

// The page is turned first, because rolePageAreas() measures the page as it stands, and the new
// role's name may be longer or shorter.
void SecondView::onRoleGuide()
{
    onClickRight();
    showGuide(*unlockBtn, "", rolePageAreas(), [this] { onClickUnlock(); });
}

/// What a player looks at to meet a role: its name, its figure on its pedestal, the dot of its page, its card, and
/// the purse that buys it.
std::vector<Rect> SecondView::rolePageAreas() const
{
    // The name counts with the area its letters cover, not with its whole label, so the guide
    // loses no more room than needed.
    std::vector<Rect> areas{boundsOf(roleName->shownRect(), roleName->object().worldTransform()),
                            worldRect(ani->object()), worldRect(*_pedestal), worldRect(*_card),
                            worldRect(*coinTxt->object().parent())};
    for (int i = 0; i < _pageDots->childCount(); ++i)
        areas.push_back(worldRect(_pageDots->child(i)));
    return areas;
}

void SecondView::showGuide(Object& target, std::string text, std::vector<Rect> keepClear, Action onTap)
{
    // Done before each step, so the guide works with the current screen size.
    guide->init(::setting()._uiScreenWidth, ::setting()._uiScreenHeight);
    guide->show({.target = &target,
                 .callBack = std::move(onTap),
                 .content = std::move(text),
                 .keepClear = std::move(keepClear)});
}
