#pragma once

#include "engine/canvas/Inspect.h"
#include "engine/core/App.h"
#include "framework/GlobalController.h"
#include "scenes/Scenes.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>

/// The booted game, with its files in a temporary folder, standing in an empty scene.
class GameTest : public testing::Test {
protected:
    GameTest()
    {
        logger() = {.verbose = true, .sink = [this](LogLevel level, std::string_view line) {
                        (level == LogLevel::Error ? errors : log).emplace_back(line);
                    }};
        setDate(2026, 3, 5);
    }

    ~GameTest() override
    {
        quit();
        logger() = {};
    }

    void SetUp() override { restart(); }
    /// An error that a test expects is taken out of `errors`.
    void TearDown() override { EXPECT_EQ(errors, std::vector<std::string>{}); }

    /// Starts the game afresh on the same files, with `config` as it is now.
    void restart()
    {
        quit();
        startStarstep(application.emplace(config));
        tick();
        changeScene();
    }

    void quit() { application.reset(); }

    /// For the next start.
    void setDate(int year, int month, int day)
    {
        std::tm date{.tm_hour = 10, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
        config.startDate = std::mktime(&date);
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            application->tick();
    }

    /// The ticks until it holds, or -1 if `limit` of them were not enough.
    int ticksUntil(const std::function<bool()>& holds, int limit = 600)
    {
        for (int count = 0; count <= limit; ++count, tick())
            if (holds())
                return count;
        return -1;
    }

    /// Goes straight to a scene; "empty" has only a camera.
    void changeScene(const std::string& name = "empty")
    {
        application->defineScene("empty", addMainCamera);
        application->loadScene(name);
        tick();
    }

    /// A real press and release on a button that a finger could reach, and a tick for what follows.
    void click(std::string_view label)
    {
        for (const ReachableButton& each : reachableButtons()) {
            if (each.button->label == label) {
                input().pointerDown(each.point);
                input().pointerUp(each.point);
                return tick(3);
            }
        }
        ADD_FAILURE() << "no finger can reach " << label;
    }

    static bool showsText(std::string_view text)
    {
        return std::ranges::count(visibleTexts(), text, &Text::plainText) > 0;
    }

    bool logged(std::string_view line) const { return std::ranges::count(log, line) > 0; }
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    TempFolder folder;
    AppConfig config{
        .assetFolder = buildFolder() + "/assets", .dataFolder = folder.path(), .picturesFolder = folder / "Pictures"};
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::optional<App> application;
};
