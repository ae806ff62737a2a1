/*
 * Exercises the on-screen frame rate, the sample record and the digest of the save file. The
 * fixture sends every log line into a list and puts a known save file in place before a test adds
 * its component, so the tests can compare the log and the file afterwards.
 */
#include "engine/canvas/Text.h"
#include "engine/core/Files.h"
#include "framework/debug/ShowFps.h"
#include "framework/debug/TestIO.h"
#include "framework/debug/fCpr.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DebugTools : public EngineTest {
protected:
    DebugTools()
    {
        logger().verbose = true;
        logger().sink = [this](LogLevel, std::string_view line) { log.emplace_back(line); };
        writeFileAtomically(saveFile, "abc");
    }
    // The sink writes into this fixture's list, so the old logger has to be back before the
    // members are destroyed.
    ~DebugTools() override { logger() = before; }

    // Initialised ahead of the constructor's body, and therefore a copy of the logger as it was
    // before the sink changed.
    const Logger before = logger();
    const std::string saveFile = folder / "Save/GameData.sav";
    std::vector<std::string> log;
};

TEST_F(DebugTools, TheFrameRateFollowsTheClock)
{
    auto& meter = scene().addChild().add<ShowFps>();
    double time = 100;
    meter.clock = [&] { return time; };
    // Time moves by hand, apart from the engine's ticks. Ten frames at 25 a second make 0.4 s, too
    // little for a first reading; thirty more bring it to 1.6 s.
    const auto labelAfter = [&](int frames, double rate) {
        for (int i = 0; i < frames; ++i) {
            time += 1 / rate;
            tick();
        }
        return meter.object().find<Text>()->text();
    };
    EXPECT_EQ(labelAfter(10, 25), "FPS:0.00");
    EXPECT_EQ(labelAfter(30, 25), "FPS:25.00");
    EXPECT_EQ(labelAfter(70, 59.5), "FPS:59.50");
}

TEST_F(DebugTools, TheSampleRecordComesBackAndTheSaveIsLeftAlone)
{
    scene().addChild().add<TestIO>();
    tick();
    EXPECT_THAT(log, ElementsAre("Robin Example", "23", "1", "true"));
    EXPECT_EQ(readFile(saveFile), "abc");
}

TEST_F(DebugTools, TheSaveDigestIsLoggedOnce)
{
    const fCpr* first = &fCpr::instance();
    scene().addChild().add<fCpr>();
    // No tick has passed, so the digest of "abc" is logged while the component is being added.
    EXPECT_THAT(log, ElementsAre("900150983cd24fb0d6963f7d28e17f72"));
    changeScene();
    EXPECT_EQ(&fCpr::instance(), first);
    EXPECT_THAT([&] { fCpr::GetMD5HashFromFile(folder / "none"); },
                testing::ThrowsMessage<std::runtime_error>(StartsWith("GetMD5HashFromFile() fail,error:")));
}

} // namespace
