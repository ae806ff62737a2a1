/*
 * Checks the parts that tie the game to a desktop: the messages of a failed start, the reading of
 * locale and user folders, and the pacing of ticks. The start tests run the built program in a
 * shell, while the others call the functions directly. The pacer is given invented times, so that
 * test does not depend on the machine's speed.
 */
#include "platform/Desktop.h"

#include "engine/core/Files.h"
#include "platform/Pacer.h"
#include "support/Folders.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using platform::Pacer;

namespace {

TEST(GameProgram, SaysInOneLineWhyItCannotStart)
{
    const std::pair<const char*, const char*> cases[] = {
        {"$game --bogus", "--bogus"},
        {"$game --size 540", "not a size"},
        {"$game --size 540x960x2", "not a size"},
        {"$game --size 0x0", "not a size"},
        {"$game --size 50000x90000", "not a size"},
        {"$game", "no display"},
        {"SDL_VIDEODRIVER=dummy $game", "OpenGL ES 3"},
        {"mkdir bin && cp $game bin && bin/starstep", "assets"},
        {"mkdir -p bin share/starstep/art && cp $game bin && touch share/starstep/art/index.txt && "
         "SDL_VIDEODRIVER=offscreen bin/starstep",
         "share/starstep/shaders/sprite.frag"},
    };
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(command);
        const TempFolder folder;
        const auto result =
            runShell(fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR; cd '{}'; "
                                 "export HOME=$PWD; ln -s '{}/starstep' .; game=./starstep; {}",
                                 folder.path(), buildFolder(), command));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, testing::HasSubstr(reason));
        // Exactly one line break, so neither a second message nor library output may appear beside
        // the reason.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
    }
}

TEST(Desktop, ReadsTheLanguageOfALocale)
{
    using enum engine::SystemLanguage;
    const std::pair<const char*, engine::SystemLanguage> cases[] = {
        {"C", English},
        {"kok_IN", English},
        {"ja_JP.UTF-8", Japanese},
        {"ko", Korean},
        {"zh", ChineseSimplified},
        {"zh-Hant", ChineseTraditional},
        {"zh_TW.UTF-8", ChineseTraditional},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(platform::languageOfLocale(locale), language) << locale;
}

TEST(Desktop, FindsThePicturesFolderThatTheUserChose)
{
    const TempFolder folder;
    engine::writeFileAtomically(folder / "user-dirs.dirs", "# mine\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n");
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), true);
    // The path must be absolute, with $HOME replaced and the blank in the name kept.
    EXPECT_THAT(platform::userPicturesFolder(), testing::MatchesRegex("/[^$]*Mes images"));
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Pacer, RunsSixtyTicksASecondOnAnyDisplayAndLetsAStallGo)
{
    for (const int refreshRate : {30, 60, 75, 144}) {
        const Pacer::Clock::time_point start;
        Pacer pacer(start);
        int ticks = 0;
        // Each time is worked out from the start, so rounding does not add up over the ten
        // seconds. At 30 Hz a frame owes two ticks; at 144 Hz many frames owe none.
        for (int frame = 0; frame < refreshRate * 10; ++frame)
            ticks += pacer.takeDueTicks(start + 10'000'000'000ns * frame / (refreshRate * 10));
        EXPECT_NEAR(ticks, 600, 1) << refreshRate;
        // The jump of about ten seconds would owe some 600 ticks. Five are handed out and the rest
        // are dropped, as the second call at the same time shows.
        EXPECT_EQ(pacer.takeDueTicks(start + 20s), 5);
        EXPECT_EQ(pacer.takeDueTicks(start + 20s), 0);
    }
}

} // namespace
