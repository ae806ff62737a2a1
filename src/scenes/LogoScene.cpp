/*
 * Builds the logo scene: LogoScene on a canvas, over a plum background.
 */
#include "screens/LogoScene.h"

#include "engine/render/Camera.h"
#include "scenes/Scenes.h"
#include "screens/Widgets.h"

void buildLogoScene(Object& root)
{
    addMainCamera(root).background = ui::PLUM;
    ui::addCanvas(root).object().add<LogoScene>();
}
