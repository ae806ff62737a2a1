#include "services/desktop/VideoService.h"

#include "engine/core/App.h"
#include "services/AdManagerTolvar.h"
#include "services/desktop/Video.h"

namespace {

void answer(const char* message)
{
    app().sendMessage(AdManagerTolvar::OBJECT_NAME, message);
}

} // namespace

VideoService& VideoService::instance()
{
    return app().service<VideoService>();
}

void VideoService::call(std::string_view method)
{
    if (method == "playAd")
        playAd();
    else if (method == "isAdReady")
        answer(available ? "onReadyJo" : "onUnreadyJo");
    else if (method != "initAd" && method != "playAdInter") // nothing to set up, and no unrewarded videos to show
        throw std::invalid_argument(fmt::format("the video service has no method \"{}\"", method));
}

void VideoService::playAd()
{
    if (_showing) // this request has replaced the earlier one, and takes over its video and its answer
        return;
    if (!available)
        return answer("onAdFailJo");
    answer("onAdStartJo");
    _showing = &Video::open([](bool watched) { answer(watched ? "onAdCompleteJo" : "onAdSkipJo"); });
}
