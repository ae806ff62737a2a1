/*
 * Builds the loading scene: a camera, and LoadingView on a canvas.
 */
#include "scenes/Scenes.h"
#include "screens/LoadingView.h"
#include "screens/Widgets.h"

void buildLoadingScene(Object& root)
{
    addMainCamera(root);
    ui::addCanvas(root).object().add<LoadingView>();
}
