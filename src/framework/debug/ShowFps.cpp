/*
 * Counts drawn frames and shows their rate on a label of its own canvas. draw raises a flag that
 * the next update takes down and counts, and once the interval has passed update works out the
 * rate and starts afresh.
 */
#include "framework/debug/ShowFps.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/core/App.h"

#include <chrono>

namespace {

// In screen pixels, from the top left.
constexpr Vec2 LABEL_POSITION{0, -100};
constexpr Vec2 LABEL_SIZE{200, 200};
constexpr TextStyle LABEL_STYLE{
    .size = 22, .align = Align::Left, .verticalAlign = VerticalAlign::Top, .outline = 0.12f};

} // namespace

double ShowFps::wallClock()
{
    // A steady clock doesn't jump when the system time is set.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ShowFps::awake()
{
    Object& canvas = object().addChild("fps");
    canvas.add<Canvas>(Vec2{app().config.screenSize}, Sorting{SortingLayer::Overlay});
    Object& label = canvas.addChild("label", LABEL_POSITION);
    label.anchorMin = label.anchorMax = label.pivot = {0, 1};
    label.size = LABEL_SIZE;
    _label = &label.add<Text>("", LABEL_STYLE);
    showRate();
}

void ShowFps::start()
{
    f_LastInterval = clock();
    i_Frames = 0;
}

void ShowFps::update()
{
    // Several updates after one draw add a single frame. Without graphics nothing is drawn, so
    // each update counts.
    if (std::exchange(_drawn, false) || !app().graphics)
        ++i_Frames;
    const double time = clock();
    if (time <= f_LastInterval + f_UpdateInterval)
        return;
    // Divides by the time that really passed: 40 frames in 0.8 s give 50.
    f_Fps = float(i_Frames / (time - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = time;
    showRate();
}

void ShowFps::showRate()
{
    _label->setText(fmt::format("FPS:{:.2f}", f_Fps));
}
