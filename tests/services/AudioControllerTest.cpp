/*
 * Checks the music and the sound effects of the audio controller by the sources it drives. Tests
 * ask for tunes through playBg(), let time pass with tick(), and read volume, position and playing
 * state from bgMusic or from the effect sources in the scene. A switch of tunes puts another
 * source in bgMusic, so a test that follows the old one takes a reference beforehand. Sixty ticks
 * make one second.
 */
#include "services/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace {

class AudioControllerTest : public GameTest {
protected:
    static const AudioClip* menu() { return clip("music/menu"); }
    static const AudioClip* fight() { return clip("music/fight-dog"); }
    static std::vector<AudioSource*> effects() { return scene().getAll<AudioSource>(); }
};

TEST_F(AudioControllerTest, TheOldTuneFadesOutWhileTheNewOneStartsAtFullVolume)
{
    audio().playBg(menu(), 0);
    AudioSource& old = *audio().bgMusic;
    tick(60);
    changeScene();
    audio().playBg(menu(), 0.5f);
    // Asking for the tune that already plays does not restart it: 60 ticks and the one in
    // changeScene() make just over a second.
    EXPECT_GT(old.time(), 1);

    audio().playBg(fight(), 0.5f);
    EXPECT_EQ(audio().bgMusic->volume, 1);
    EXPECT_EQ(audio().bgMusic->time(), 0.5f);
    tick(15);
    // Fifteen of the fade's 30 ticks have passed, so half the volume is left.
    EXPECT_NEAR(old.volume, 0.5f, 0.01f);
    tick(15);
    EXPECT_FALSE(old.isPlaying());
    EXPECT_TRUE(audio().bgMusic->isPlaying());
}

TEST_F(AudioControllerTest, AFadeThatIsCutShortStopsTheOldTune)
{
    const Action cuts[] = {[] { audio().stopBg(0.3f); }, [] { audio().recoverBg(0.3f); },
                           [] { audio().onClickMusicBtn(); }, [] { audio().playBg(clip("music/ending"), 0, false); }};
    for (const Action& cut : cuts) {
        audio().playBg(menu(), 0, false);
        const AudioSource& old = *audio().bgMusic;
        audio().playBg(fight(), 0.5f);
        // Five of 30 ticks leave the fade unfinished when the cut comes.
        tick(5);
        cut();
        EXPECT_FALSE(old.isPlaying());
    }
}

TEST_F(AudioControllerTest, NoFadeIsHeardDuringAPause)
{
    audio().playBg(menu(), 0);
    const AudioSource& old = *audio().bgMusic;
    audio().playBg(fight(), 0.5f);
    audio().setBgVolume(0.5f, 1);
    tick(10);
    gameTime().scale = 0;
    audio().setBgVolume(0, 0);
    tick(60);
    EXPECT_EQ(audio().bgMusic->volume, 0);
    EXPECT_FALSE(old.isPlaying());

    // The fade to 0.5 was held up, not dropped: its remaining 50 ticks fit in these 60.
    gameTime().scale = 1;
    tick(60);
    EXPECT_EQ(audio().bgMusic->volume, 0.5f);
}

TEST_F(AudioControllerTest, ATuneAskedForWhileItIsBeingStoppedPlaysOn)
{
    audio().playBg(menu(), 0);
    audio().stopBg(0.5f);
    tick(10);
    audio().playBg(menu(), 0);
    // Well past the 30 ticks of the stop, which would have ended the tune by now.
    tick(60);
    EXPECT_TRUE(audio().bgMusic->isPlaying());
    EXPECT_EQ(audio().bgMusic->volume, 1);
}

TEST_F(AudioControllerTest, TheSwitchesSilenceEverythingAndAreRemembered)
{
    audio().onClickMusicBtn();
    audio().onClickEffectBtn();
    restart();
    audio().playBg(menu(), 0);
    audio().setBgVolume(0.8f, 0);
    EXPECT_EQ(audio().bgMusic->volume, 0);
    audio().stopBg(0.3f);
    tick(30);
    audio().recoverBg(0.3f);
    tick(30);
    EXPECT_TRUE(audio().bgMusic->isPlaying());
    EXPECT_EQ(audio().bgMusic->volume, 0);
    audio().play("ui/click");
    EXPECT_EQ(effects().at(0)->volume, 0);

    audio().onClickMusicBtn();
    EXPECT_EQ(audio().bgMusic->volume, 1);
    // A stored 0 means on, which is also what an absent preference reads as.
    EXPECT_EQ(prefs().getInt("cacheMusicOn"), 0);
}

TEST_F(AudioControllerTest, EffectsOverlapAndGoBackToThePoolUnlessTheCallerOwnsThem)
{
    audio().play("ui/click");
    audio().play("ui/click");
    audio().play(nullptr);
    AudioSource* owned = audio().customPlay(clip("audio/ui/click"));
    // Two clicks and the owned source; the null clip adds none.
    EXPECT_EQ(effects().size(), 3);
    tick(60);
    EXPECT_EQ(effects(), std::vector{owned});
    owned->loop = true;
    audio().stop(owned);

    audio().play("ui/click"); // on the source that was given back looping
    tick(60);
    EXPECT_TRUE(effects().empty());
    audio().play("ui/click");
    changeScene();
    audio().play("ui/click");
    tick();
    EXPECT_EQ(effects().size(), 1);
}

} // namespace
