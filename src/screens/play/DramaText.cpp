/*
 * Types a list of lines into a text box letter by letter, with a looping sound under each line. A
 * request is stored first and then run as a routine, which lays a line out whole, uncovers it at
 * the request's pace and pauses before the next. At the end, the request's button count decides
 * between showing the button and firing the completion action. The routine, the sound and the text
 * gathered so far outlive a single request, so each start resets all three.
 */
#include "screens/play/DramaText.h"

#include "engine/audio/AudioSource.h"
#include "screens/Widgets.h"
#include "services/AudioController.h"

namespace {

// Below the board, where the box hides nothing of the scene, with the button on its upper edge.
constexpr Vec2 BOX_PLACE{0, -100};
constexpr Vec2 BUTTON_PLACE{30, 28};

/// The typing keeps its pace in slow motion.
Wait realSeconds(float time)
{
    // At scale 0.5, a wait of 0.05 becomes 0.025 scaled seconds, which last 0.05 real ones. A
    // scale of zero would make the wait empty, so the time then goes in unchanged.
    const float scale = gameTime().scale;
    return seconds(scale > 0 ? time * scale : time);
}

} // namespace

void DramaText::showList(DramaTextData textData)
{
    object().show();
    content->setText({});
    _textData = std::move(textData);
    btn1->hide();
    if (_textData.buttonNum == 1)
        btntxt1->setText(_textData.buttonTxt1);
    startShow();
}

void DramaText::startShow()
{
    cleanLastText();
    // A restart may come in the middle of a line, and the old routine would go on uncovering
    // letters in the new text.
    _curRoutine.stop();
    stopTypeSound();
    _curRoutine = startRoutine(typeLines());
}

Routine DramaText::typeLines()
{
    for (std::size_t line = 0; line < _textData.docs.size(); ++line) {
        typeSound = audio().customPlay(global().prefabSetting->typeAudio);
        typeSound->loop = true;
        // An empty line gives 0 letters, so it types nothing but still takes its pause.
        for (int left = beginLine(_textData.docs[line]); left > 0; --left) {
            ++content->shownLetters;
            co_await realSeconds(_textData.eachWordTime);
        }
        stopTypeSound();
        co_await realSeconds(_textData.delayEachSts);
    }
    if (_textData.buttonNum == 1)
        btn1->show();
    else if (_textData.buttonNum == 0)
        fire(_textData.onComplete);
}

int DramaText::beginLine(const std::string& line)
{
    if (line.empty())
        return 0;
    content->setText(_lastStr);
    // Only the earlier text is uncovered when the new line joins it. If that text counts 10
    // letters and the whole 25, then 15 are left to type.
    content->shownLetters = content->letterCount();
    content->setText(_lastStr + line);
    if (!_textData.clearLast)
        _lastStr += line + '\n';
    return content->letterCount() - content->shownLetters;
}

void DramaText::stopTypeSound()
{
    // The handle is emptied as it is read, so a second call, as from onDisable() and then
    // onDestroy(), finds nothing to stop.
    if (AudioSource* source = std::exchange(typeSound, {}).get())
        audio().stop(source);
}

void DramaText::update()
{
    if (!typeSound)
        return;
    if (gameTime().scale > 0)
        typeSound->unpause();
    else
        typeSound->pause();
}

void DramaText::awake()
{
    Object& box = ui::image(object(), "ui/dialogue", BOX_PLACE, {132, 48}).object();
    content = &ui::label(box, {}, {0, 0}, {114, 36}, ui::heading(8.5f).aligned(Align::Left));
    auto& button = ui::textButton(box, {}, BUTTON_PLACE, ui::SMALL_BUTTON, ui::Hue::Green, "DramaText.clickBtn1",
                                  [this] { clickBtn1(); });
    btn1 = &button.object();
    btntxt1 = button.caption;
    object().hide();
}

DramaText& addDramaText(Object& canvas)
{
    return ui::layer(canvas, "DramaText").add<DramaText>();
}
