#include "services/desktop/ShareService.h"

void ShareService::showPlatformList(const ShareContent&)
{
    fire(shareHandler, ++_requestId, State::Cancel, Platform::PicturesFolder, Result{});
}
