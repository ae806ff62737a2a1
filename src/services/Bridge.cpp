/*
 * Puts messengers under the app's persistent root, which belongs to no scene.
 */
#include "services/Bridge.h"

#include "engine/core/App.h"

Object& addMessenger(std::string name)
{
    return app().persistentRoot().addChild(std::move(name));
}
