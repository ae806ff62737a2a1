/*
 * Checks the sprite shaders by the pixels they produce. Some tests set material parameters by
 * hand, others let an effect component drive them for a frame or two. The results are compared
 * with an undistorted picture, with an earlier frame or with colours worked out from the shader's
 * falloff or fade.
 */
#include "effects/FraExplode.h"
#include "effects/PerlinNoiseTexture.h"
#include "effects/PictureTest.h"
#include "effects/SpriteLight.h"
#include "effects/ToHSL.h"

namespace {

class SpriteShaders : public PictureTest {
protected:
    SpriteRenderer& wall()
    {
        SpriteRenderer& shown = addSprite(scene(), "play/wall-barrier");
        shown.object().scale = Vec2{3};
        return shown;
    }
};

TEST_F(SpriteShaders, DistortionsShowOnlyWhileTheyAreDriven)
{
    const struct {
        const char* shader;
        const char* parameter;
        float value;
        bool distorts;
    } cases[] = {
        {"glitch", "_Amount", 0, false},         {"glitch", "_Amount", -0.1f, true},
        {"heat-wave", "_HeatTime", 0, false},    {"heat-wave", "_HeatTime", 0.1f, true},
        {"heat-wave", "_HeatTime", 0.3f, false}, {"hue", "_Hue", 360, false},
    };
    SpriteRenderer& shown = wall();
    const Pixels plain = nextPicture();
    for (const auto& [shader, parameter, value, distorts] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", shader, value));
        shown.material = makeMaterial(shader);
        shown.material->setFloat(parameter, value);
        // Set in the resting cases too, so that a still picture is due to the tested parameter
        // alone.
        shown.material->setFloat("_HeatForce", 0.5f);
        if (distorts)
            EXPECT_GT(difference(plain, nextPicture()), 1000);
        else
            EXPECT_EQ(difference(plain, nextPicture()), 0);
    }
}

TEST_F(SpriteShaders, HueTurnsRedIntoGreen)
{
    Texture red{.size = {1, 1}, .pixels = {255, 0, 0, 255}};
    const Sprite dot = Sprite::whole(red);
    SpriteRenderer& shown = square(0xffffff, {0, 0}, 20);
    shown.sprite = &dot;
    auto& hue = shown.object().add<ToHSL>();
    hue.maxVal = 120;
    // One frame completes the leg, so the first picture already shows the hue at 120 degrees.
    hue.duration = TICK;
    hue.loop = 1;
    nextPicture();
    EXPECT_EQ(colorAt(0, 0), GREEN);
}

TEST_F(SpriteShaders, GlowAddsLightThatFallsOffOutsideItsCore)
{
    camera.background = rgb(BLUE);
    SpriteRenderer& lamp = square(RED, {0, 0}, 100);
    lamp.material = SpriteLight::makeGlow(0.5f);
    lamp.object().add<SpriteLight>(lamp);
    nextPicture();
    EXPECT_FLOAT_EQ(lamp.material->getFloat("_blurDis2"), 0.25f);
    // The core radius 0.5 gives 0.5 * 0.5 = 0.25 and 1 / (1 - 0.25) = 4 / 3.
    EXPECT_FLOAT_EQ(lamp.material->getFloat("_blurDisDelta"), 4.0f / 3);
    EXPECT_EQ(colorAt(23, 0), RED | BLUE);
    // The pixel's centre is 37.5 / 50 = 0.75 from the middle: (1 - 0.5625) * 4 / 3 = 0.583, which
    // squared and times 255 gives 87.
    EXPECT_NEAR(colorAt(0, 37) >> 16, 87, 3);
    // Still inside the square, but more than 50 from its centre, so no light is added.
    EXPECT_EQ(colorAt(40, 40), BLUE);
}

TEST_F(SpriteShaders, NoiseScrollsDownAndRipplesItsSpriteEvenInAPause)
{
    SpriteRenderer& shown = wall();
    auto& noise = shown.object().add<PerlinNoiseTexture>();
    noise.noiseSpr = &square(0xffffff, {0, 70}, 0);
    // Without a size of its own the sprite shows at its texture's size, so that one noise row is
    // one pixel row.
    noise.noiseSpr->size.reset();
    noise.scale = 4;
    // Three rows a frame, which is why row 73 turns up at row 70 in the next picture.
    noise.deltaY = noise.scale / shown.sprite->size().y * 3;
    gameTime().scale = 0;

    nextPicture();
    EXPECT_EQ(noise.noiseSpr->sprite->size(), shown.sprite->size());
    const auto row = [&](int y) { return std::array{colorAt(-15, y), colorAt(2, y), colorAt(16, y)}; };
    const auto before = row(73);
    EXPECT_NE(before, row(70));
    nextPicture();
    EXPECT_EQ(before, row(70));

    // With the noise itself hidden, the remaining difference must come from the rippling wall.
    noise.noiseSpr->object().hide();
    const Pixels earlier = nextPicture();
    EXPECT_GT(difference(earlier, nextPicture()), 1000);
}

TEST_F(SpriteShaders, FragmentsFadeFromThePicture)
{
    Object& bomb = scene().addChild();
    square(RED, {0, 0}, 20).object().setParent(bomb);
    auto& explosion = bomb.add<FraExplode>();
    explosion.startDelay = 0;
    // After one of two frames half the alpha is left, 255 / 2 or about 128 on black; after the
    // second, none.
    explosion.duration = explosion.alphaDuraion = 2 * TICK;
    nextPicture();
    EXPECT_NEAR(colorAt(0, 0) >> 16, 128, 2);
    nextPicture();
    EXPECT_EQ(colorAt(0, 0), 0u);
}

} // namespace
