/*
 * Runs the engine without a game for the tests built on it, one frame at a time through tick().
 */
#pragma once

#include "engine/core/App.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

/// A running engine with an empty scene and no game.
class EngineTest : public testing::Test {
protected:
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            application.tick();
    }

    void changeScene()
    {
        application.defineScene("empty", [](engine::Object&) {});
        application.loadScene("empty");
        tick();
    }

    // Declared before the application, so it outlives it.
    TempFolder folder;
    engine::App application{{.assetFolder = buildFolder() + "/assets", .dataFolder = folder.path()}};
};
