#include "scenes/Scenes.h"

void buildLogoScene(Object& root)
{
    addMainCamera(root);
    addSprite(root, "logo/logo").object().scale = Vec2{2};
}
