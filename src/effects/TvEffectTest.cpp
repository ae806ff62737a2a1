/*
 * Runs a blink and a tearing effect side by side over a list of sprites. play() starts the alpha
 * tweens and a routine that alternates torn frames with rests. When its bursts are used up, the
 * routine ends the blink, fades the sprites to full alpha and fires onComplete.
 */
#include "effects/TvEffectTest.h"

#include "framework/ColorUtil.h"

namespace {

constexpr const char* GLITCH_SHADER = "glitch";
constexpr float BLINK_ALPHA = 0.8f;
constexpr float BLINK_TIME = 0.5f;
constexpr float SETTLE_TIME = 0.2f;

} // namespace

void TvEffectTest::play()
{
    curTime = time;
    stopBlinking();
    // Three bursts of 0.5 s give 0.5 * 3 / 0.5 = 3 legs of blinking; the rests are not counted.
    const int blinks = int(duration * float(curTime) / BLINK_TIME);
    for (SpriteRenderer* each : render) {
        ColorUtil::toAlpha(*each, 0);
        tweeners.push_back(tween::alpha(*each, BLINK_ALPHA, BLINK_TIME).loops(std::max(blinks, 1), Loop::Yoyo));
    }
    _bursts = startRoutine(playBursts());
}

void TvEffectTest::stop()
{
    tear(0);
    _bursts.stop();
}

void TvEffectTest::cancel()
{
    stop();
    stopBlinking();
}

Routine TvEffectTest::playBursts()
{
    // The failing test lowers the count too, so a finished run leaves -1 behind.
    while (time-- > 0) {
        for (int left = int(duration * TICKS_PER_SECOND); left > 0; --left) {
            tear(range);
            co_await nextFrame();
        }
        tear(0);
        co_await seconds(rest);
    }
    stopBlinking();
    for (SpriteRenderer* each : render)
        tweeners.push_back(tween::alpha(*each, 1, SETTLE_TIME));
    fire(onComplete);
}

void TvEffectTest::tear(float strength)
{
    _glitches.resize(render.size());
    for (std::size_t i = 0; i < render.size(); ++i) {
        MaterialPtr& worn = render[i]->material;
        MaterialPtr& glitch = _glitches[i];
        if (worn && worn->shader == GLITCH_SHADER)
            glitch = worn;
        else if (!glitch)
            glitch = makeMaterial(GLITCH_SHADER);
        if (!worn)
            worn = glitch;
        // Set even while another material is worn, so that a stale tear does not show when this
        // one returns.
        glitch->setFloat("_Amount", fxRng().range(-strength, strength));
    }
}

void TvEffectTest::stopBlinking()
{
    for (const Tween& each : tweeners)
        each.kill();
    tweeners.clear();
}
