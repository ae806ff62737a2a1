#include "scenes/Scenes.h"
#include "screens/LoadingView.h"

void buildLoadingScene(Object& root)
{
    addMainCamera(root);
    root.addChild("LoadingView").add<LoadingView>();
}
