/*
 * Opens one share dialog at a time and forwards its outcome to `shareHandler` with the number
 * drawn when it opened.
 */
#include "services/desktop/ShareService.h"

#include "services/desktop/Share.h"

void ShareService::showPlatformList(const ShareContent& content)
{
    if (_dialog) // this request takes over the open dialog
        return;
    _dialog = &Share::open(content, [this, request = ++_requestId](State state, Result result) {
        fire(shareHandler, request, state, Platform::PicturesFolder, std::move(result));
    });
}
