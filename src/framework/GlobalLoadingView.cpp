/*
 * Builds a dimmed screen with a spinner, and keeps the object's visibility and the looping
 * animation in step through show() and hide().
 */
#include "framework/GlobalLoadingView.h"

#include "screens/Widgets.h"

void GlobalLoadingView::awake()
{
    ui::dim(object());
    ani = &ui::animation(object(), "ui/spinner", {0, 0}, 15);
}

void GlobalLoadingView::start()
{
    if (!ani->isPlaying()) // it may have been asked for already
        object().hide();
}

void GlobalLoadingView::show()
{
    object().show();
    ani->play(ENDLESS);
}

void GlobalLoadingView::hide()
{
    object().hide();
    ani->stop();
}
