#pragma once

#include "services/desktop/Overlay.h"
#include "services/desktop/ShareService.h"

/// The share dialog: it shows the picture, and offers to save it in the player's pictures folder.
class Share : public Overlay {
public:
    using OnClose = std::function<void(ShareService::State, ShareService::Result)>;

    Share(ShareContent content, OnClose onClose) : _content(std::move(content)), _onClose(std::move(onClose)) {}

    /// `onClose` runs exactly once, and hears of success only if the file was written.
    static Share& open(ShareContent content, OnClose onClose);
    void save();
    void cancel() { close(ShareService::State::Cancel, {}); }

    void awake() override;

private:
    void close(ShareService::State state, ShareService::Result result);

    ShareContent _content;
    OnClose _onClose;
};
