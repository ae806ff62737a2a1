#pragma once

#include "framework/Engine.h"

class Video;

/// Stands in for a phone's rewarded-video service, with a short clip of the game's own.
class VideoService {
public:
    static VideoService& instance();

    /// When false, the service says that it is not ready and fails every video, as a phone does without a network.
    bool available = true;

    /// One of AdManagerTolvar's requests. Throws std::invalid_argument for any other.
    void call(std::string_view method);

private:
    void playAd();

    Handle<Video> _showing;
};
