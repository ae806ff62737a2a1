#pragma once

#include "framework/Engine.h"

#include <map>

class Share;

struct ShareContent {
    enum class Type { Image, WebPage };

    std::string text;
    std::string imagePath;
    std::string titleUrl;
    std::string url;
    std::string title;
    Type type = Type::Image;
};

/// Stands in for a phone's sharing service. The one place to share to is the player's pictures folder.
class ShareService : public Component {
public:
    enum class State { Begin, Success, Fail, Cancel };
    enum class Platform { PicturesFolder };
    using Result = std::map<std::string, std::string>;
    using Handler = std::function<void(int requestId, State state, Platform platform, Result result)>;

    Handler shareHandler;
    // A folder needs no account, so these two are never answered.
    Handler authHandler;
    Handler showUserHandler;

    /// Opens the dialog; `shareHandler` hears how it ended.
    void showPlatformList(const ShareContent& content);

private:
    Handle<Share> _dialog;
    int _requestId = 0;
};
