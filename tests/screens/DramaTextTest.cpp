/*
 * Checks the text box that types its lines letter by letter, with a sound for as long as it types.
 * Requests go in through showList(), and the tests count ticks until the next event. The sound is
 * found by counting the playing sources of the scene, so nothing else may play there.
 */
#include "screens/play/DramaText.h"

#include "engine/audio/AudioSource.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "screens/Widgets.h"
#include "services/UserDataController.h"
#include "support/ScreenTest.h"

namespace {

class DramaTextTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        box = &addDramaText(ui::addCanvas(scene()).object());
    }

    static auto typingSounds() { return std::ranges::count_if(scene().getAll<AudioSource>(), &AudioSource::isPlaying); }

    DramaText* box = nullptr;
};

TEST_F(DramaTextTest, TypesWholeLettersAndThenCompletes)
{
    bool done = false;
    // A letter takes 3 ticks and a line then stands for 60; the colour tag is no letter. So 9
    // ticks type the first line, its 60 and the empty line's 60 pass during tick(90) and the next
    // 30, and "ab" needs 2 * 3 + 60.
    box->showList({.docs = {"踏<color=#ff0000>星</color>记", "", "ab"}, .onComplete = [&] { done = true; }});
    EXPECT_EQ(box->content->shownLetters, 1);
    EXPECT_NEAR(ticksUntil([] { return typingSounds() == 0; }), 3 * 3, 1);
    EXPECT_EQ(box->content->shownLetters, 3);
    tick(90);
    EXPECT_TRUE(shows("踏星记")) << "an empty line leaves the last one standing";
    EXPECT_NEAR(ticksUntil([&] { return done; }), 30 + 2 * 3 + 60, 1);
    EXPECT_TRUE(shows("ab"));
}

TEST_F(DramaTextTest, ACompletionMayStartTheNextRequest)
{
    int clicks = 0;
    box->showList({.docs = {"a"}, .onComplete = [&] {
                       // The callback replaces the request that is just completing. Each has one
                       // letter, so the button comes after 3 + 60 ticks twice over.
                       box->showList({.docs = {"b"}, .handler1 = [&] { ++clicks; }, .buttonNum = 1});
                   }});
    EXPECT_NEAR(ticksUntil([] { return canReach("DramaText.clickBtn1"); }), 2 * 63, 2);
    click("DramaText.clickBtn1");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DramaTextTest, TheTypingSoundNeverOutlastsTheTyping)
{
    box->showList({.docs = {"A rather long line"}});
    box->showList({.docs = {"Another long line"}});
    tick();
    EXPECT_EQ(typingSounds(), 1);
    gameTime().scale = 0;
    tick();
    EXPECT_EQ(typingSounds(), 0);
    gameTime().scale = 1;
    tick();
    EXPECT_EQ(typingSounds(), 1);
    box->object().hide();
    EXPECT_EQ(typingSounds(), 0);
}

TEST_F(DramaTextTest, NoEpilogueLineLeavesAWordAloneInAnyLanguage)
{
    for (int language = Config::Language_EN; language <= Config::Language_KO; ++language) {
        userData().setLanguage(language);
        for (int line = 0; line < 8; ++line) {
            box->content->setText(getDoc(fmt::format("drama{}", line)));
            EXPECT_FALSE(leavesAWidow(*box->content)) << box->content->text();
        }
    }
}

} // namespace
