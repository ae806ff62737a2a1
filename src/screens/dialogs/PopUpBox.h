#pragma once

#include "screens/dialogs/RisingBox.h"

#include <queue>

/// One request to a dialog.
struct PopUpBoxData {
    std::string content{};
    std::string okTxt{};
    std::string cancleTxt{};
    bool hasCancle = false;
    Action okHandler{};
    Action cancelHandler{};
    bool closeEqualsCancle = true; ///< The close button also runs `cancelHandler`.
    bool hideAfterChoose = true;   ///< The OK and cancel buttons close the dialog.
};

/// A modal dialog. A request that is made while it is up waits for its turn.
class PopUpBox : public RisingBox {
public:
    explicit PopUpBox(bool shared = true) : isInstance(shared) {}

    const bool isInstance; ///< This is the scene's shared dialog.
    // Each of these may be null.
    Text* okText = nullptr;
    Text* cancleText = nullptr;
    Object* cancleBtn = nullptr;

    /// Throws std::logic_error in a scene without a dialog.
    static PopUpBox& instance();

    void show(PopUpBoxData data);
    /// Forgets every request; the box stays as it is.
    void clear();

    void onClickOk() { choose(_data.okHandler, _data.hideAfterChoose); }
    void onClickCancelBtn() { choose(_data.cancelHandler, _data.hideAfterChoose); }
    /// The close button.
    void onClickCancel() { choose(_data.closeEqualsCancle ? _data.cancelHandler : Action{}, true); }

    void awake() override;

protected:
    virtual void startShow();
    virtual void onShowComplete();
    /// The dimmed screen, and under `rect` an empty panel with its close button.
    void buildFrame(Vec2 size);

    PopUpBoxData _data;

private:
    void choose(Action handler, bool ends);

    static inline Handle<PopUpBox> _instance;
    std::queue<PopUpBoxData> txtList;
    Object* _okBtn = nullptr;
};

/// The scene's shared dialog, hidden, in front of what the canvas holds so far.
PopUpBox& addPopUpBox(Object& canvas);
