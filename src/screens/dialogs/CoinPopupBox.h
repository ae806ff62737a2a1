#pragma once

#include "screens/dialogs/PopUpBox.h"

class DoubleRewardView;

/// Free coins for videos. Each day has a ladder of amounts, with a wait before each rung; after the last one the
/// popup counts down to midnight.
class CoinPopupBox : public PopUpBox {
public:
    CoinPopupBox() : PopUpBox(false) {}

    Text* coinText = nullptr;
    Text* countDown = nullptr;
    Object* okBtn = nullptr;
    DoubleRewardView* doubleRewardView = nullptr;

    void coinShow();

    void awake() override;

protected:
    void startShow() override;
    void onShowComplete() override;

private:
    void checkTime();
    Routine startCount();
    void clickVideo();
    void videoComplete();
    /// Puts the ladder back to its first rung if the day has changed, and says whether it did.
    bool beginNewDay();
    bool hasRungsLeft() const;
    int secondsToWait() const;
    void showReady(bool ready);

    Text* _watchText = nullptr;
    Object* _waiting = nullptr;
    RoutineHandle timeRoutine;
    int last = 0;      ///< The second of the day at which the last video was watched.
    int time = 0;      ///< The next rung.
    int countTime = 0; ///< Seconds until it may be watched.
};
