#pragma once

#include "framework/Engine.h"

namespace engine {
class App;
class Camera;
} // namespace engine

/// Defines the game's scenes and loads the boot scene; the first tick boots.
void startStarstep(App& application);

/// The camera that every scene starts with: it sees the logical screen, centred on the origin.
Camera& addMainCamera(Object& root);

void buildBootScene(Object& root);
void buildLogoScene(Object& root);
void buildLoadingScene(Object& root);
void buildMainScene(Object& root);
void buildHomeScene(Object& root);
