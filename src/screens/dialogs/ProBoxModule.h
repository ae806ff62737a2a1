#pragma once

#include "screens/dialogs/RisingBox.h"

#include <queue>

/// The toast: a short message that goes away by itself. Messages wait for their turn.
class ProBoxModule : public RisingBox {
public:
    /// Throws std::logic_error in a scene without a toast.
    static ProBoxModule& instance();

    void show(std::string txt);
    void clear();

    void awake() override;

private:
    void startShow();
    void onShowComplete();

    static inline Handle<ProBoxModule> _instance;
    std::queue<std::string> txtList;
};

/// The scene's toast. Add it last, so that it shows in front of everything.
ProBoxModule& addToast(Object& canvas);
/// What every screen says when a rewarded video can't be played.
void toastNoVideo();
