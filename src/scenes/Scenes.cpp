/*
 * Registers the scene builders under the names that loadScene takes, and makes the camera they
 * share.
 */
#include "scenes/Scenes.h"

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "framework/GlobalController.h"

void startStarstep(App& application)
{
    application.defineScene("boot", buildBootScene);
    application.defineScene("logo", buildLogoScene);
    application.defineScene("Loading", buildLoadingScene);
    application.defineScene("main", buildMainScene);
    application.defineScene("home", buildHomeScene);
    application.loadScene("boot");
}

Camera& addMainCamera(Object& root)
{
    auto& camera = root.addChild("Main Camera").add<Camera>();
    // Half the height, measured from the centre: a screen 320 high gives 160.
    camera.orthographicSize = setting()._screenHeight * 0.5f;
    camera.background = rgb(0x221a4a);
    return camera;
}
