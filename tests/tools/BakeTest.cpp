/*
 * Runs the baker as a separate program on small asset trees and checks the files it leaves. Each
 * test has its own temporary root: write() puts sources under its assets folder, bake() works from
 * that root and leaves its messages in the file `errors`, and read() fetches a result by its path
 * from the root. Some tests bake twice, to see what a second run makes of earlier output or of an
 * earlier failure.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

// The box spans x from -10 to 10 and y from -20 to 0, so the origin lies in the middle of its
// bottom edge.
std::string svg(const std::string& content)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" data-box="-10 -20 20 20">)" + content + "</svg>";
}

class BakeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's in this very string, so `pattern` is the
        // real folder afterwards.
        std::string pattern = fs::temp_directory_path() / "starstep-bake-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        _root = pattern;
    }

    void TearDown() override { fs::remove_all(_root); }

    void write(const std::string& source, const std::string& text) const
    {
        const fs::path file = _root / "assets" / source;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a bake starts.
        std::ofstream(file) << text;
    }

    std::string read(const std::string& file) const
    {
        std::ostringstream text;
        text << std::ifstream(_root / file).rdbuf();
        return text.str();
    }

    bool bake(const std::string& output = "out") const
    {
        // After the cd, `assets`, the output folder, `log` and `errors` are all relative to the
        // test's root.
        const std::string command = "cd '" + _root.string() + "' && '" + buildFolder() + "/starstep-bake' all assets " +
                                    output + " >log 2>errors";
        return std::system(command.c_str()) == 0;
    }

    fs::path _root;
};

TEST_F(BakeTest, IndexGivesPivotsTrimsAndSlices)
{
    write("art/_shared.svg", svg(R"(<defs><rect id="block" x="-2" y="-8" width="6" height="4"/></defs>)"));
    write("art/toys/toys.svg", svg(R"(<g id="a" data-scale="2"><use href="#block"/></g>
        <g id="twin" data-scale="2"><use href="#a"/></g>)"));
    write("art/panel/frame.svg", svg(R"(<g id="frame" data-slice="1 2 3 4"><use href="#block"/></g>)"));
    write("art/sky/sky.svg", R"(<svg viewBox="0 0 4 2"><rect width="4" height="2"/></svg>)");
    ASSERT_TRUE(bake()) << read("errors");

    // The block is 6 by 4 at -2,-8. Trimmed with half a unit to spare on each side it is 7 by 5 at
    // -2.5,-8.5, which data-scale 2 turns into 14 by 10 pixels; 2 pixels around that make the page
    // 18 by 14. The sliced frame is not trimmed: its whole box of 20 by 20 gives 60 by 60 at the 3
    // pixels per unit used where no scale is set.
    EXPECT_EQ(read("out/art/index.txt"), "page art/panel/page-0.png panel 64 64\n"
                                         "sprite panel/frame 2 2 60 60 -10 -20 20 20 -10 -20 20 20 1 2 3 4 0\n"
                                         "page art/sky/page-0.png sky 16 10\n"
                                         "sprite sky/sky 2 2 12 6 0 0 4 2 0 0 4 2 0 0 0 0 1\n"
                                         "page art/toys/page-0.png toys 18 14\n"
                                         "sprite toys/a 2 2 14 10 -10 -20 20 20 -2.5 -8.5 7 5 0 0 0 0 0\n"
                                         "sprite toys/twin 2 2 14 10 -10 -20 20 20 -2.5 -8.5 7 5 0 0 0 0 0\n");
}

TEST_F(BakeTest, RedoesOnlyWhatChangedEvenInACopiedFolder)
{
    write("art/a/_pieces.svg", svg(R"(<defs><circle id="dot" r="3"/></defs>)"));
    write("art/a/below/a.svg", svg(R"(<g id="a"><use href="#dot"/></g>)"));
    write("art/b/b.svg", svg(R"(<g id="empty"/>)"));
    write("data/levels/0.json", "{}");
    write("shaders/plain.frag", "void main() {}");
    ASSERT_TRUE(bake()) << read("errors");

    fs::copy(_root / "out", _root / "copy", fs::copy_options::recursive);
    // This text is no picture, so it survives only if the second bake doesn't draw the page of the
    // unchanged art/b again.
    std::ofstream(_root / "copy/art/b/page-0.png") << "left alone";
    fs::remove(_root / "copy/shaders/plain.frag");
    // A deleted output has to come back, while a deleted source has to take its output with it.
    fs::remove(_root / "assets/data/levels/0.json");
    // Only the shared piece changes. The drawing that uses it, one folder further down, keeps its
    // text and still has to be redrawn.
    write("art/a/_pieces.svg", svg(R"(<defs><circle id="dot" r="5"/></defs>)"));
    ASSERT_TRUE(bake("copy")) << read("errors");

    EXPECT_NE(read("copy/art/a/below/page-0.png"), read("out/art/a/below/page-0.png"));
    EXPECT_EQ(read("copy/art/b/page-0.png"), "left alone");
    EXPECT_THAT(read("copy/art/index.txt"), HasSubstr("sprite b/empty "));
    EXPECT_EQ(read("copy/shaders/plain.frag"), "void main() {}");
    EXPECT_TRUE(fs::exists(_root / "out/Data/levels/0.json"));
    EXPECT_FALSE(fs::exists(_root / "copy/Data/levels/0.json"));
}

TEST_F(BakeTest, ALoopIsAsLongAsItsScoreAndASoundAsItsLongestLayer)
{
    // Four quarter notes at 120 a minute last 2 s. At 240, G, A and a rest of two quarters last 1
    // s, so the loop is 3 s with its closing rest counted. The sound's layers play together, hence
    // 0.25 s and not 0.35.
    write("music/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\nQ:1/4=240\nGAz2|\n");
    write("sounds/ui/tap.sox", "# A tap.\nsynth 0.1 sine 440\nsynth 0.25 sine 660\n");
    ASSERT_TRUE(bake()) << read("errors");
    EXPECT_EQ(read("out/clips.txt"), "audio/ui/tap 0.250000\nmusic/tune 3.000000\n");
}

TEST_F(BakeTest, NamesEachBadSourceUntilItIsMended)
{
    const struct {
        std::string file, text, problem;
    } cases[] = {
        {"art/a/broken.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/b/twice.svg", svg(R"(<g id="x"/><g id="x"/>)"), "b/x"},
        {"art/c/missing.svg", svg(R"(<g id="x"><use href="#nose"/></g>)"), "#nose"},
        {"art/d/gap.svg", svg(R"(<g id="run-0"/><g id="run-2"/>)"), "run-1"},
        {"music/wrong.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCD$?F|\n", "Error"},
        {"sounds/ui/unknown.sox", "synth 0.1 sine 440\nsynth 0.1 sine 440 vol loud\n", "line 2"},
        {"sounds/ui/endless.sox", "synth sine 440\n", "does not end"},
        {"sounds/ui/boosted.sox", "# trim 3\nsynth 0.1 sine 440\n", "can only turn a sound down"},
        {"sounds/ui/spiky.sox", "synth 0.0005 square 1000\nsynth 1 sine 440 vol 0.01\n", "peaks stand"},
    };
    // All the bad sources are there at once, so one bake has to go on past the first problem to
    // name the others.
    for (const auto& bad : cases)
        write(bad.file, bad.text);

    // The second run sees the same sources, and has to report them again rather than take them as
    // done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(bake());
        for (const auto& bad : cases)
            EXPECT_THAT(read("errors"), ContainsRegex(bad.file + ": [^\n]*" + bad.problem));
    }
}

} // namespace
