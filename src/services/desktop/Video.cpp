#include "services/desktop/Video.h"

#include "engine/core/App.h"

Video& Video::open(OnClose onClose)
{
    auto& video = app().persistentRoot().addChild("Video").add<Video>();
    video._onClose = std::move(onClose);
    app().suspendAllBut(&video.object());
    return video;
}

void Video::update()
{
    if (++_ticks >= 5 * TICKS_PER_SECOND)
        close(true);
}

void Video::close(bool watched)
{
    app().suspendAllBut(nullptr);
    object().destroy();
    fire(std::exchange(_onClose, {}), watched);
}
