#pragma once

#include "services/UserDataController.h"

class CoinBoughtView;
class HollidayUnit;
class LevelChooseUnit;
class PopUpBox;
class UIGuide;
class UIScrollView;

/// The chapter list and, on a second page, the holiday levels. A chapter can be started at its boss, for coins or for
/// a video. It is hidden until show().
class LevelChooseView : public Component, public IOnGetCoinHandler {
public:
    static constexpr int VIDEOS_PER_DAY = 10;
    static constexpr float PAGE_WIDTH = 192;

    CoinBoughtView* coinBoughtView = nullptr;
    UIGuide* guide = nullptr;

    Object* twoView = nullptr; ///< Both pages, side by side.
    UIScrollView* scrollView = nullptr;
    Object* content = nullptr;
    std::vector<LevelChooseUnit*> nameList;
    std::vector<HollidayUnit*> holidayList;
    Object* leftBtn = nullptr;
    Object* rightBtn = nullptr;
    Object* playBtn = nullptr;
    Text* coinText = nullptr;
    Text* holidayText = nullptr;
    Text* newText = nullptr;
    Text* NoSkipText = nullptr;

    // The skip dialog
    PopUpBox* box = nullptr;
    Text* costText = nullptr;
    Object* coinRectTransform = nullptr;

    void show();
    /// Starts the level in GameController::_curMapIdx.
    void loadScene();

    void showBoughtView(int level);
    void clickHoliday(int level);
    void clickLeft();
    void clickRight();
    void onClickPlay();
    void onClickStore();
    void onClickClose();
    void onClickCoin();
    void onClickVideo();

    void onGetCoin(int differ, int final) override;
    void awake() override;

private:
    void buildChapterPage(Object& page);
    void buildHolidayPage(Object& page);
    void buildDialog();

    int playersChapter() const;
    void scrollTo(int chapter);
    void showPage(bool holidays);
    void checkGuide();
    Routine changeColor();
    void skipToChosenBoss();

    Text* _heading = nullptr;
    Image* _bossPortrait = nullptr;
    RoutineHandle changeColorRoutine;
    int price = 0;  ///< Of the chapter in the dialog,
    int _level = 0; ///< and its index.
    std::size_t count = 0;
};
