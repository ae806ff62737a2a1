/*
 * Shows queued messages one after another, with no input from the player. show() starts the first,
 * and the end of each timeline calls onShowComplete(), which starts the next or hides the toast.
 * As in the dialog, a set _curSqs means that a message is up.
 */
#include "screens/dialogs/ProBoxModule.h"

#include "framework/ColorUtil.h"
#include "framework/DataManager.h"
#include "screens/Widgets.h"

ProBoxModule& ProBoxModule::instance()
{
    if (!_instance)
        throw std::logic_error("this scene has no ProBoxModule");
    return *_instance;
}

void ProBoxModule::show(std::string txt)
{
    txtList.push(std::move(txt));
    if (_curSqs)
        return;
    object().show();
    startShow();
}

void ProBoxModule::clear()
{
    stopRising();
    txtList = {};
}

void ProBoxModule::startShow()
{
    constexpr float HOLD_TIME = 1;
    proText->setText(txtList.front());
    txtList.pop();
    // A message takes 1.6 seconds: 0.3 to rise, 1 to stay and 0.3 to fade.
    rise().appendInterval(HOLD_TIME).append(ColorUtil::doFade(*cg, 0, FADE_TIME)).onComplete([this] {
        onShowComplete();
    });
}

void ProBoxModule::onShowComplete()
{
    if (!txtList.empty())
        return startShow();
    stopRising();
    object().hide();
}

void ProBoxModule::awake()
{
    cg = &object().add<CanvasGroup>();
    // A plain image and not a panel, so the toast doesn't catch touches.
    rect = &ui::image(object(), "ui/toast", {0, 0}, {128, 30}).object();
    proText = &ui::label(*rect, {}, {0, 0}, {114, 24}, ui::heading(8, ui::CREAM));
    object().hide();
    _instance = this;
}

ProBoxModule& addToast(Object& canvas)
{
    return ui::layer(canvas, "ProBoxModule").add<ProBoxModule>();
}

// Throws in a scene without a toast, so each scene that offers videos needs one.
void toastNoVideo()
{
    ProBoxModule::instance().show(getDoc("text15"));
}
