/*
 * Builds a home scene that holds only the main camera.
 */
#include "scenes/Scenes.h"

void buildHomeScene(Object& root)
{
    addMainCamera(root);
}
