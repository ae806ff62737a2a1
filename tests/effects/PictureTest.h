/*
 * Lets a test compare real rendered pixels. A test places sprites, runs and draws a frame through
 * nextPicture, then samples that frame by position or compares two frames by channel. At the end,
 * a logger error count that has changed since construction fails the test.
 */
#pragma once

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "framework/Engine.h"
#include "platform/Window.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

/// The real renderer off screen, with a camera that shows one unit as one pixel.
class PictureTest : public testing::Test {
protected:
    using Pixels = std::vector<std::uint8_t>;

    static constexpr int SIDE = 200;
    static constexpr std::uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

    // Half the view's height: 100 units up and down fill 200 pixels.
    PictureTest() { camera.orthographicSize = SIDE / 2; }
    void TearDown() override { EXPECT_EQ(logger().errorCount, errorsBefore); }

    SpriteRenderer& square(std::uint32_t color, Vec2 at, float side)
    {
        auto& shown = scene().addChild("square", at).add<SpriteRenderer>(&_plain);
        shown.color = rgb(color);
        shown.size = Vec2{side};
        return shown;
    }

    /// Runs a frame and draws it.
    const Pixels& nextPicture()
    {
        application.tick();
        application.render();
        // The reference is to a member that the next call overwrites, so copy the result to keep a
        // picture.
        return _picture = window.renderer().readPixels(nullptr);
    }

    /// In the last picture, measured from its centre.
    std::uint32_t colorAt(int x, int y) const
    {
        // Four bytes a pixel, rows growing with y: (0, 0) is at (100 * 200 + 100) * 4 = 80400.
        // Keep x within -100 to 99, or it reads a neighbouring row.
        const std::uint8_t* pixel = &_picture.at(((y + SIDE / 2) * SIDE + x + SIDE / 2) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// The number of channels in which two pictures plainly differ.
    static int difference(const Pixels& a, const Pixels& b)
    {
        int count = 0;
        // Runs over the size of a, so b must be at least as long.
        for (std::size_t i = 0; i < a.size(); ++i)
            count += std::abs(a[i] - b[i]) > 2;
        return count;
    }

    // Declared first, so that errors logged while the window and the application are built count
    // too.
    const int errorsBefore = logger().errorCount;
    TempFolder folder;
    platform::Window window{{.assetFolder = buildFolder() + "/assets", .size = Vec2i{SIDE}, .offScreen = true}};
    App application{{.assetFolder = buildFolder() + "/assets",
                     .dataFolder = folder.path(),
                     .screenSize = Vec2i{SIDE},
                     .graphics = &window.renderer()}};
    Camera& camera = scene().addChild("camera").add<Camera>();

private:
    Texture _white{.size = {1, 1}, .pixels = {255, 255, 255, 255}};
    Sprite _plain = Sprite::whole(_white);
    Pixels _picture;
};
