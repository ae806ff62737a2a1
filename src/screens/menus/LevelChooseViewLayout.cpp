/*
 * Builds the object tree of the chapter and holiday menu and keeps pointers to the parts that
 * change later. awake() lays two pages side by side in twoView, puts the arrows, purse, store and
 * close buttons and the skip dialog over them, and hides the whole view at the end. The cards come
 * from the chapter data, one for each entry, and each card's button carries its own number to the
 * click handler.
 */
#include "bosses/ChaperSetting.h"
#include "screens/dialogs/PopUpBox.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/LevelChooseUnit.h"
#include "screens/menus/LevelChooseView.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/UIScrollView.h"

namespace {

constexpr float CARD_PITCH = 57;
constexpr float HEADING_Y = -39;   // from the top
constexpr float LIST_TOP = 50;     // from the top
constexpr float LIST_BOTTOM = 38;  // from the bottom
constexpr float BUTTON_ROW_Y = 20; // from the bottom
constexpr float LIST_WIDTH = 132;
constexpr float LIST_PADDING = 4;

Text& addHeading(Object& page)
{
    // ui::ribbon returns the text inside the ribbon, so the anchor goes on the text's parent,
    // which takes the text along with it.
    Text& heading = ui::ribbon(page, "", {0, HEADING_Y}, 110);
    ui::anchor(*heading.object().parent(), ui::Edge::Top);
    return heading;
}

} // namespace

void LevelChooseView::awake()
{
    menu::addNightSky(object());
    twoView = &ui::layer(object(), "twoView");
    buildChapterPage(ui::layer(*twoView, "chapters"));
    Object& secondPage = ui::layer(*twoView, "holidays");
    secondPage.position.x = PAGE_WIDTH;
    buildHolidayPage(secondPage);

    // The row hangs on the view and not on twoView, so the arrows stay in place when twoView is
    // moved.
    Object& buttonRow = ui::anchor(object().addChild("buttons", {0, BUTTON_ROW_Y}), ui::Edge::Bottom);
    leftBtn =
        &menu::addPageArrow(buttonRow, -1, {-58, -2}, "LevelChooseView.clickLeft", [this] { clickLeft(); }).object();
    rightBtn =
        &menu::addPageArrow(buttonRow, 1, {58, -2}, "LevelChooseView.clickRight", [this] { clickRight(); }).object();
    newText = &ui::label(*rightBtn, "", {-1, 13}, {24, 10}, ui::title(7.5f));

    coinText = &menu::addPurse(object());
    menu::addStoreButton(object(), "LevelChooseView.onClickStore", [this] { onClickStore(); });
    menu::addCloseButton(object(), "LevelChooseView.onClickClose", [this] { onClickClose(); });
    buildDialog();
    object().hide();
}

void LevelChooseView::buildChapterPage(Object& page)
{
    const Vec2 windowSize{LIST_WIDTH, setting()._uiScreenHeight - LIST_TOP - LIST_BOTTOM};
    // Half the difference of the two margins re-centres the window between them. With a screen 300
    // high it is 212 high and centred at -6, so it reaches from -112 to 100: 38 above the bottom
    // and 50 below the top.
    const Vec2 windowAt{0, (LIST_BOTTOM - LIST_TOP) / 2};
    ui::image(page, "ui/well-dark", windowAt, windowSize + 4.0f);
    Object& window = ui::box(page, "window", windowAt, windowSize);
    ui::blocker(window);
    content = &window.addChild("content");

    const int chapters = int(global().chaper->roleList.size());
    scrollView = &window.add<UIScrollView>();
    scrollView->setContent(content);
    scrollView->setContentWidth(LIST_WIDTH);
    scrollView->setContentHeight(float(chapters) * CARD_PITCH + 2 * LIST_PADDING);
    for (int i = 0; i < chapters; ++i) {
        // Counted up from the bottom edge, so that chapter 0 is at the top of the list. With three
        // chapters the content is 179 high and the cards are at 146.5, 89.5 and 32.5, which leaves
        // the first as far from the top as the last is from the bottom.
        const float y = LIST_PADDING + (float(chapters - i) - 0.5f) * CARD_PITCH;
        auto& unit = ui::anchor(content->addChild("chapter", {0, y}), ui::Edge::Bottom).add<LevelChooseUnit>();
        ui::makeButton(unit.icon->object(), fmt::format("LevelChooseView.showBoughtView:{}", i),
                       [this, i] { showBoughtView(i); });
        nameList.push_back(&unit);
    }
    _heading = &addHeading(page);

    auto& play = ui::textButton(page, "", {0, BUTTON_ROW_Y}, {88, 23}, ui::Hue::Green, "LevelChooseView.onClickPlay",
                                [this] { onClickPlay(); });
    playBtn = &ui::anchor(ui::addIcon(play, "play").object(), ui::Edge::Bottom);
    NoSkipText = play.caption;
    NoSkipText->style.size = 10;
    NoSkipText->style.wrap = false;
}

void LevelChooseView::buildHolidayPage(Object& page)
{
    holidayText = &addHeading(page);
    const std::vector<ChaperData>& holidays = global().chaper->holidayList;
    for (std::size_t i = 0; i < holidays.size(); ++i) {
        // Centres the column on the page, first holiday on top: three of them are at 67, 0 and
        // -67.
        const float y = (float(holidays.size() - 1) / 2 - float(i)) * (CARD_PITCH + 10);
        auto& unit = page.addChild("holiday", {0, y}).add<HollidayUnit>();
        unit.object().scale = Vec2{1.1f};
        // The handler gets the level's map index, not the position in holidayList, unlike the
        // chapter cards.
        const int level = holidays[i].mapIdx;
        ui::makeButton(unit.icon->object(), fmt::format("LevelChooseView.clickHoliday:{}", level),
                       [this, level] { clickHoliday(level); });
        holidayList.push_back(&unit);
    }
}

/// The usual dialog, with the boss on top, a coin on one button and a video on the other.
void LevelChooseView::buildDialog()
{
    box = &addPopUpBox(object());
    _bossPortrait = &ui::image(*box->rect, "chapters/dog", {0, 47}, {42, 42});
    ambience::sway(_bossPortrait->object(), 5, 2);
    box->proText->object().position.y = 5;
    box->proText->object().size.y = 34;
    box->proText->style.size = 10;
    ui::image(*box->cancleText->object().parent(), "ui/icon-video", {0, 0}, {16, 16});

    costText = box->okText;
    costText->object().position.x = 6;
    // The coin is a child of the cost text, so it follows wherever that text is moved.
    coinRectTransform = &ui::image(costText->object(), "ui/coin").object();
    coinRectTransform->pivot.x = 0.8f;
}
