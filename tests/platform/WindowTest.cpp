/*
 * Runs the window and the whole game against a virtual X server, with key and mouse events sent by
 * xdotool. The fixture puts the display up before it opens the window, and playUntil() then polls,
 * ticks and shows frames until an awaited state appears. The last test starts the built program as
 * a process of its own and checks its exit code and log.
 */
#include "platform/Window.h"

#include "engine/core/App.h"
#include "support/Folders.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

using namespace engine;

namespace {

/// An X server of the test's own, which is the process's display while it lives.
class VirtualDisplay {
public:
    // The shell prints its process id and exec keeps that id for Xvfb, which writes the display
    // number once it is ready. Reading both numbers therefore also waits for the server.
    VirtualDisplay() : _server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset 2>/dev/null", "r"))
    {
        int number = 0;
        if (!_server || std::fscanf(_server, "%d %d", &_process, &number) != 2)
            throw std::runtime_error("can't start Xvfb");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ~VirtualDisplay()
    {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // pclose() waits for the process to end, so the server has to be told to stop first.
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    std::FILE* _server;
    pid_t _process = 0;
};

class WindowTest : public testing::Test {
protected:
    void xdotool(const std::string& commands)
    {
        const auto result = runShell("xdotool search --sync --name '^Starstep$' " + commands);
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }

    bool playUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 2000; ++frame) {
            window.pollEvents(&application);
            application.tick();
            window.show(application);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void expectTouch(Touch::Phase phase, Vec2 position)
    {
        ASSERT_TRUE(playUntil([&] { return input().touch() && input().touch()->phase == phase; }));
        EXPECT_NEAR(input().touch()->position.x, position.x, 0.01f);
        EXPECT_NEAR(input().touch()->position.y, position.y, 0.01f);
    }

    VirtualDisplay display;
    TempFolder folder;
    platform::Window window{{.assetFolder = buildFolder() + "/assets"}};
    App application{{.assetFolder = buildFolder() + "/assets",
                     .dataFolder = folder.path(),
                     .screenSize = window.gameSize(),
                     .graphics = &window.renderer()}};
};

TEST_F(WindowTest, FitsTheDisplayAndTakesAKeyAndADragAlsoAfterAResize)
{
    ASSERT_EQ(window.gameSize(), Vec2i(360, 640));

    xdotool("windowfocus --sync");
    ASSERT_EQ(runShell("xdotool key Left").exitCode, 0);
    EXPECT_TRUE(playUntil([] { return input().wasPressed(Key::Left); }));
    EXPECT_TRUE(playUntil([] { return !input().isHeld(Key::Left); }));

    // Half the size, with a bar of 100 pixels on either side.
    xdotool("windowsize --sync 380 320");
    ASSERT_TRUE(playUntil([&] { return window.renderer().screenSize() == Vec2i(180, 320); }));
    // (110, 20) lies 10 pixels right of the bar, so x is 10 * 2 = 20, and y counts from the
    // bottom: 640 - 20 * 2 = 600. After the drag, (160, 120) gives (120, 400). The events are sent
    // together, yet each phase must be seen in a frame of its own.
    xdotool("mousemove --window %1 110 20");
    ASSERT_EQ(runShell("xdotool mousedown 1 mousemove_relative 50 100 mouseup 1").exitCode, 0);
    expectTouch(Touch::Phase::Began, {20, 600});
    expectTouch(Touch::Phase::Moved, {120, 400});
    expectTouch(Touch::Phase::Ended, {120, 400});
}

// The loop ends when the log has text or the game has died; in the latter case kill fails and the
// exit code is 99. The log is copied to standard output, so the comparison also rules out a second
// message.
TEST(GameProgram, PlaysFromAnyFolderWithOneWarningWhenThereIsNoSound)
{
    const VirtualDisplay display;
    const TempFolder folder;
    // The warning comes once the window is open; a second later the game is asked to quit.
    const auto result = runShell(fmt::format(R"(cd '{}'
        ALSOFT_DRIVERS=none timeout 60 '{}/starstep' --data-dir saves 2>log &
        while kill -0 $! && [ ! -s log ]; do sleep 0.1; done
        sleep 1; kill $! || exit 99
        wait $!; code=$?; cat log; exit $code)",
                                             folder.path(), buildFolder()));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "warning: there is no sound device, so the game will be silent\n");
}

} // namespace
