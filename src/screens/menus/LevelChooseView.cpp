/*
 * Runs the chapter list, whose story and holiday pages lie side by side in twoView. show fills the
 * cards, picks the page and listens for coin changes until onClickClose. showBoughtView remembers
 * a chapter and its price for the box's two buttons, and paying with coins or a video leads to
 * skipToChosenBoss. The choice reaches the game through GameController's static fields, which must
 * be set before menu::startGame.
 */
#include "screens/menus/LevelChooseView.h"

#include "board/GameController.h"
#include "bosses/ChaperSetting.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "framework/TextUtil.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/PopUpBox.h"
#include "screens/dialogs/ProBoxModule.h"
#include "screens/dialogs/UIGuide.h"
#include "screens/menus/LevelChooseUnit.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/UIScrollView.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"

namespace {

constexpr float SLIDE_TIME = 0.4f;
constexpr float BLINK_TIME = 0.2f;
constexpr std::array newColors{ui::GOLD, ui::CREAM, ui::ORANGE, ui::CREAM};
// Heights above the bottom of the list's window, when it opens.
constexpr float CHAPTER_HEIGHT = 130;
constexpr float HIGHEST_TOP = 550;

} // namespace

void LevelChooseView::show()
{
    _heading->setText(getDoc("chaptersTitle"));
    newText->setText(getDoc("text57"));
    NoSkipText->setText(getDoc("text68"));
    holidayText->setText(getDoc("text69"));
    object().show();
    menu::fadeIn(object());
    // showBoughtView refuses to open while the box is active, so one left open would block the
    // cards.
    box->object().hide();

    scrollTo(playersChapter());
    // Ends a slide still under way, whose completion would otherwise switch the page after it is
    // set here.
    tween::killAll(*twoView);
    showPage(GameController::_curMapIdx > Config::infiniteMapIdx);
    for (std::size_t i = 0; i < nameList.size(); ++i)
        nameList[i]->init(int(i));
    for (std::size_t i = 0; i < holidayList.size(); ++i)
        holidayList[i]->init(int(i));
    coinText->setNumber(userData().coin());
    userData().addEventListener(this);
    // Comes after the scrolling and the filling of the cards, since the guide points at one of
    // them.
    checkGuide();

    // Without this, showing the list again could leave two routines changing the same colour.
    changeColorRoutine.stop();
    newText->object().setActive(prefs().getInt(UserDataController::CACHE_PLAYED_CHRIX) == 0);
    if (newText->object().isActive())
        changeColorRoutine = startRoutine(changeColor());
}

int LevelChooseView::playersChapter() const
{
    // passedIdx can run past the last card: with five cards, a value of 5 gives chapter 4.
    return std::min(userData().passedIdx(), int(nameList.size()) - 1);
}

void LevelChooseView::scrollTo(int chapter)
{
    // Positions count up from the content's bottom, so this turns one into a distance from the
    // top. In a content 1000 high, a chapter at 700 lies 300 down; 130 more makes 430, and a
    // window 400 high opens 30 below the top. The cap limits how far down it can open.
    const float belowTop = content->size.y - nameList[std::size_t(chapter)]->object().position.y;
    scrollView->scrollToTop(); // which ends a glide
    scrollView->setDisFromTop(std::min(belowTop + CHAPTER_HEIGHT, HIGHEST_TOP) - scrollView->height());
}

void LevelChooseView::showPage(bool holidays)
{
    twoView->position = {holidays ? -PAGE_WIDTH : 0, 0};
    leftBtn->setActive(holidays);
    rightBtn->setActive(!holidays);
    playBtn->setActive(!holidays);
}

void LevelChooseView::checkGuide()
{
    if (prefs().getInt(UserDataController::CACHE_GUIDE_SKIP) != 0) {
        guide->object().hide();
        return;
    }
    // The flag is stored before the guide is shown, so it won't come back even if the player
    // leaves in the middle.
    prefs().setInt(UserDataController::CACHE_GUIDE_SKIP, 1);
    showPage(false); // the chapter it points at is on the story page, and the guide lets no other touch through
    guide->init(setting()._uiScreenWidth, setting()._uiScreenHeight);
    guide->show({.target = &nameList[std::size_t(playersChapter())]->object(),
                 .callBack = [this] { showBoughtView(playersChapter()); },
                 .content = getDoc("text48")});
}

Routine LevelChooseView::changeColor()
{
    while (true) {
        // The remainder wraps the growing count round the four colours, and the count carries over
        // from one blink routine to the next.
        newText->color = newColors[++count % newColors.size()];
        co_await seconds(BLINK_TIME);
    }
}

void LevelChooseView::clickRight()
{
    // Hiding the arrow first prevents a second click during the slide; showPage brings up the
    // opposite one at the end.
    rightBtn->hide();
    tween::moveLocal(*twoView, {-PAGE_WIDTH, 0}, SLIDE_TIME).onComplete([this] { showPage(true); });
}

void LevelChooseView::clickLeft()
{
    leftBtn->hide();
    tween::moveLocal(*twoView, {0, 0}, SLIDE_TIME).onComplete([this] { showPage(false); });
}

void LevelChooseView::onClickPlay()
{
    if (menu::isLeaving())
        return;
    GameController::_curMapIdx = 0;
    loadScene();
}

void LevelChooseView::clickHoliday(int level)
{
    if (menu::isLeaving())
        return;
    // Keeps the blinking label hidden from the next show on.
    prefs().setInt(UserDataController::CACHE_PLAYED_CHRIX, 1);
    GameController::_curMapIdx = level;
    loadScene();
}

void LevelChooseView::showBoughtView(int level)
{
    // Ignores a locked chapter, a box already open and a game already starting.
    if (userData().passedIdx() < level || box->object().isActive() || menu::isLeaving())
        return;
    const ChaperData& chapter = global().chaper->roleList[std::size_t(level)];
    price = chapter.skipPrice;
    _level = level;
    _bossPortrait->sprite = chapter.portrait;
    costText->setNumber(price);
    coinRectTransform->position = {-(costText->preferredWidth() + 7) / 2, 0};
    // The cancel button is the video offer, shown while the day's count is below the limit.
    // Closing the box must not count as cancelling, or it would start a video.
    box->show({.content = common::TextUtil::toRichText(getDoc("text7"), getDoc(chapter.bossName)),
               .okTxt = std::to_string(price),
               .hasCancle = userData().videoTime() < VIDEOS_PER_DAY,
               .okHandler = [this] { onClickCoin(); },
               .cancelHandler = [this] { onClickVideo(); },
               .closeEqualsCancle = false});
}

void LevelChooseView::onClickCoin()
{
    if (menu::isLeaving())
        return;
    if (!userData().coinEnough(price)) {
        // Too few coins lead to the shop, with nothing spent and no level chosen.
        coinBoughtView->show();
        return;
    }
    userData().onGetCoin(-price);
    skipToChosenBoss();
}

void LevelChooseView::onClickVideo()
{
    if (menu::isLeaving())
        return;
    // Passed on as a callback, so pressing the button alone neither uses up a video nor skips
    // anything.
    const auto onWatched = [this] {
        userData().setVideoTime(userData().videoTime() + 1);
        skipToChosenBoss();
    };
    AdManagerTolvar::instance().playAD([] { audio().setBgVolume(0, 0); }, [] { audio().resumeBgVolume(0); },
                                       toastNoVideo, onWatched);
}

void LevelChooseView::skipToChosenBoss()
{
    GameController::_curMapIdx = _level;
    GameController::skipToBoss = true;
    loadScene();
}

void LevelChooseView::loadScene()
{
    menu::startGame();
}

void LevelChooseView::onClickStore()
{
    coinBoughtView->show();
}

void LevelChooseView::onClickClose()
{
    object().hide();
    // Pairs with the addEventListener in show.
    userData().removeEventListener(this);
}

void LevelChooseView::onGetCoin(int /*differ*/, int final)
{
    coinText->setNumber(final);
}
