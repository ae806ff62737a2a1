/*
 * Runs a video overlay of fixed length that ends either in `update`, when its ticks run out, or
 * through the skip button. Both go through `close`, which resumes the game first and then says
 * whether the clip was watched to the end.
 */
#include "services/desktop/Video.h"

#include "framework/DataManager.h"
#include "screens/Widgets.h"

Video& Video::open(OnClose onClose)
{
    auto& video = addCanvas("Video").add<Video>();
    video._onClose = std::move(onClose);
    return video;
}

void Video::awake()
{
    using ui::Edge;
    Overlay::awake();
    ui::blocker(object());
    buildVideoClip(ui::layer(object(), "clip"));

    Object& pill = ui::anchor(ui::image(object(), "ui/pill", {22, -14}, {32, 16}), Edge::TopLeft).object();
    ui::image(pill, "ui/icon-video", {-6, 0}).object().scale = Vec2{0.85f};
    _countdown = &ui::label(pill, std::to_string(SECONDS), {7, 0}, {12, 14}, ui::number(10));
    ui::anchor(ui::textButton(object(), getDoc("videoSkip"), {-28, -13}, {44, 16}, ui::Hue::Lilac, "Video.skip",
                              [this] { skip(); }),
               Edge::TopRight);
    ui::anchor(ui::label(object(), getDoc("videoHint"), {0, 24}, {132, 11}, ui::heading(7, ui::CREAM)), Edge::Bottom);
    _progress = &ui::anchor(ui::bar(object(), {0, 12}, 120, "gold"), Edge::Bottom);
    _progress->setValue(0);
}

void Video::update()
{
    constexpr int LENGTH = SECONDS * TICKS_PER_SECOND;
    if (++_ticks >= LENGTH)
        return close(true);
    // Whole seconds are taken off 5, so the label shows 5 during the first second and 1 during the
    // last. It does not reach 0, because the video closes first.
    _countdown->setNumber(SECONDS - _ticks / TICKS_PER_SECOND);
    _progress->setValue(float(_ticks) / LENGTH);
}

void Video::close(bool watched)
{
    dismiss();
    fire(std::exchange(_onClose, {}), watched);
}
