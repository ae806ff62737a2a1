/*
 * Loads the logo's animation and sound, then in a routine waits a second, plays them and opens the
 * home scene two seconds later.
 */
#include "screens/LogoScene.h"

#include "engine/core/App.h"
#include "screens/Widgets.h"
#include "services/AudioController.h"

void LogoScene::awake()
{
    ani = &ui::animation(object(), "logo/logo", {0, 12}, 12);
    jump = clip("audio/ui/logo");
}

Routine LogoScene::timeline()
{
    constexpr int TAKE_OFF_FRAME = 2;
    co_await seconds(1);
    ani->play(1, false, {}, TAKE_OFF_FRAME, [this](int) { audio().play(jump); });
    co_await seconds(2);
    app().loadScene("home");
}
