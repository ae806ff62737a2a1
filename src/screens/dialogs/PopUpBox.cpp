/*
 * Shows queued requests one at a time in a modal box. show() only queues while _curSqs is set,
 * which lasts from the rise until the request is finished, not just until the movement ends. A
 * choice runs its handler, and onShowComplete() then starts the next request or hides the box.
 * Subclasses can build another interior on buildFrame() and leave the optional buttons null.
 */
#include "screens/dialogs/PopUpBox.h"

#include "screens/Widgets.h"
#include "services/AudioController.h"

namespace {

constexpr Vec2 BUTTON_SIZE{52, 20};
constexpr Vec2 PAIR_PLACE{28, -28}; // of OK when cancel stands beside it

} // namespace

PopUpBox& PopUpBox::instance()
{
    if (!_instance)
        _instance = scene().find<PopUpBox>();
    if (!_instance)
        throw std::logic_error("this scene has no PopUpBox");
    return *_instance;
}

void PopUpBox::show(PopUpBoxData data)
{
    txtList.push(std::move(data));
    if (_curSqs)
        return;
    object().show();
    startShow();
}

// With _curSqs reset, the next show() starts at once, even if the box is still visible.
void PopUpBox::clear()
{
    stopRising();
    txtList = {};
}

// Needs a queued request, since it takes the front one without a check.
void PopUpBox::startShow()
{
    _data = std::move(txtList.front());
    txtList.pop();
    proText->setText(_data.content);
    if (okText)
        okText->setText(_data.okTxt);
    if (cancleText && _data.hasCancle)
        cancleText->setText(_data.cancleTxt);
    if (cancleBtn) {
        cancleBtn->setActive(_data.hasCancle);
        // OK stands 28 to the right beside a cancel button, and in the middle without one.
        _okBtn->position.x = _data.hasCancle ? PAIR_PLACE.x : 0;
    }
    rise();
    audio().play("ui/open");
}

void PopUpBox::onShowComplete()
{
    // The box isn't hidden between requests; the next one rises in its place.
    if (!txtList.empty())
        return startShow();
    stopRising();
    object().hide();
}

// The handler is a copy, so it survives if _data is replaced while it runs. It runs before the box
// moves on, so a request it makes with show() is queued and comes up next.
void PopUpBox::choose(Action handler, bool ends)
{
    if (!object().isActive())
        return;
    fire(std::move(handler));
    if (ends)
        onShowComplete();
}

void PopUpBox::buildFrame(Vec2 size)
{
    cg = &object().add<CanvasGroup>();
    ui::dim(object());
    rect = &ui::panel(object(), {0, 0}, size).object();
    ui::iconButton(*rect, "close", size * 0.5f - 4.0f, ui::Hue::Red, object().name + ".onClickCancel",
                   [this] { onClickCancel(); });
    object().hide();
    // A dialog made for one purpose, such as the coin popup, must not take the shared one's place.
    if (isInstance)
        _instance = this;
}

void PopUpBox::awake()
{
    buildFrame({122, 96});
    proText = &ui::label(*rect, {}, {0, 11}, {102, 48}, ui::heading());

    auto& cancel = ui::textButton(*rect, {}, {-PAIR_PLACE.x, PAIR_PLACE.y}, BUTTON_SIZE, ui::Hue::Lilac,
                                  "PopUpBox.onClickCancelBtn", [this] { onClickCancelBtn(); });
    cancleBtn = &cancel.object();
    cancleText = cancel.caption;

    auto& ok = ui::textButton(*rect, {}, PAIR_PLACE, BUTTON_SIZE, ui::Hue::Green, "PopUpBox.onClickOk",
                              [this] { onClickOk(); });
    _okBtn = &ok.object();
    okText = ok.caption;
}

PopUpBox& addPopUpBox(Object& canvas)
{
    return ui::layer(canvas, "PopUpBox").add<PopUpBox>();
}
