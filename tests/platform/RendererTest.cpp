/*
 * Draws small scenes off screen and reads the picture back, so that ordering, blending, materials,
 * render targets, image effects, culling, batching and screenshots are judged by their pixels. A
 * test usually places sprites with show() on one-pixel textures from solid(), and colorAt()
 * renders a frame and samples it. Others hand a DrawList straight to the renderer or compare its
 * draw call counter. The shader folder is a copy that tests may write into.
 */
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Window.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

using namespace engine;

namespace {

constexpr int SIDE = 200; // of the screen, in pixels and in world units
constexpr std::uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

// Each channel may be off by one, since blending and scaling round: half of 255 may come back as
// 127 or 128.
MATCHER_P(IsColor, expected, "")
{
    *result_listener << fmt::format("it is {:06x}, not {:06x}", arg, expected);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(arg >> shift & 255) - int(expected >> shift & 255)) <= 1;
    });
}

struct Filter : ImageEffect {
    Material material{"test"};
    int pass = 0;

    void onRenderImage(Graphics& graphics, Texture& source, Texture* destination) override
    {
        graphics.blit(source, destination, &material, pass);
    }
};

class RendererTest : public testing::Test {
protected:
    RendererTest()
    {
        // Half the height is 100 units and the screen is 200 pixels high, so one unit is one
        // pixel.
        camera.orthographicSize = SIDE / 2;
        camera.background = rgb(BLUE);
    }

    /// An asset folder with the game's shaders, to which a test can add its own.
    std::string copyShaders()
    {
        std::filesystem::copy(sourceFolder() + "/assets/shaders", folder / "shaders");
        return folder.path();
    }

    Texture& solid(std::uint32_t color, std::uint8_t alpha = 255)
    {
        // Colour is stored multiplied by alpha: RED with alpha 128 gives the bytes 128, 0, 0, 128.
        const auto channel = [&](int shift) { return std::uint8_t((color >> shift & 255) * alpha / 255); };
        return textures.emplace_back(Texture{.size = {1, 1}, .pixels = {channel(16), channel(8), channel(0), alpha}});
    }

    SpriteRenderer& show(Texture& texture, Vec2 at, float side, int order = 0)
    {
        auto& shown =
            scene().addChild("", at).add<SpriteRenderer>(&sprites.emplace_back(Sprite::whole(texture)), order);
        shown.size = Vec2{side};
        return shown;
    }

    /// Draws a frame and returns the colour at a place, measured from the centre.
    std::uint32_t colorAt(int x, int y)
    {
        application.render();
        const auto pixels = renderer.readPixels(nullptr);
        // Rows run upwards from y = -100, four bytes to a pixel: (-50, 50) is row 150, column 50,
        // at offset (150 * 200 + 50) * 4 = 120200.
        const std::uint8_t* pixel = &pixels[((y + SIDE / 2) * SIDE + x + SIDE / 2) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    long drawCallsOfAFrame()
    {
        const long before = renderer.drawCalls();
        application.render();
        return renderer.drawCalls() - before;
    }

    // The order of these members matters: the window's initializer fills the folder, and the
    // application takes the window's renderer. On the way out the application goes before the
    // sprites and textures, and these before the window. A deque keeps its elements in place as it
    // grows, so pointers to them stay valid.
    TempFolder folder;
    platform::Window window{{.assetFolder = copyShaders(), .size = Vec2i{SIDE}, .offScreen = true}};
    platform::Renderer& renderer = window.renderer();
    std::deque<Texture> textures;
    std::deque<Sprite> sprites;
    App application{{.assetFolder = buildFolder() + "/assets",
                     .dataFolder = folder.path(),
                     .screenSize = Vec2i{SIDE},
                     .graphics = &renderer}};
    Camera& camera = scene().addChild().add<Camera>();
};

TEST_F(RendererTest, DrawsInOrderWithTintsAndMaterials)
{
    show(solid(RED), {-50, 50}, 20, 1);
    show(solid(GREEN), {-50, 50}, 40, 0);
    // Half red over blue leaves 128, 0, 128. The next square keeps its alpha but not its colour
    // under the "white" material: half white over blue is 128, 128, 255.
    show(solid(0xffffff), {50, 50}, 20).color = rgb(RED, 0.5f);
    show(solid(RED, 128), {50, -50}, 20).material = makeMaterial("white");

    EXPECT_THAT(colorAt(-50, 50), IsColor(RED));
    EXPECT_THAT(colorAt(-35, 50), IsColor(GREEN));
    EXPECT_THAT(colorAt(50, 50), IsColor(0x800080));
    EXPECT_THAT(colorAt(50, -50), IsColor(0x8080ff));
    EXPECT_THAT(colorAt(-50, -50), IsColor(BLUE));

    camera.setEnabled(false);
    EXPECT_THAT(colorAt(-50, 50), IsColor(0)) << "without a camera, the last picture must not stay";
}

TEST_F(RendererTest, FollowsChangedPixelsAndReloadsAReleasedTexture)
{
    Texture& texture = solid(RED);
    show(texture, {0, 0}, 20);
    EXPECT_THAT(colorAt(0, 0), IsColor(RED));
    texture.pixels = {0, 255, 0, 255};
    ++texture.version;
    EXPECT_THAT(colorAt(0, 0), IsColor(GREEN));
    texture.native.reset();
    EXPECT_THAT(colorAt(0, 0), IsColor(GREEN));
}

TEST_F(RendererTest, ARenderTargetIsShownUpright)
{
    auto& filming = scene().addChild().add<Camera>();
    filming.orthographicSize = SIDE / 2;
    filming.target = temporaryTexture({64, 64});
    filming.depth = -1;
    // Mask 2 is the bit of layer 1 and mask 1 that of layer 0, so the red square appears only
    // through the filmed picture. It fills the upper left quarter of that view, hence of the
    // square from -50 to 50.
    filming.cullingMask = 2;
    camera.cullingMask = 1;
    show(solid(RED), {-50, 50}, 100).object().layer = 1;
    show(*filming.target, {0, 0}, 100);

    EXPECT_THAT(colorAt(-25, 25), IsColor(RED));
    EXPECT_THAT(colorAt(-25, -25), IsColor(0));
    EXPECT_THAT(colorAt(25, 25), IsColor(0));
}

TEST_F(RendererTest, ImageEffectsRunInTurnWithTheirOwnPassAndUniforms)
{
    writeFileAtomically(folder / "shaders/test.frag", R"(
        uniform vec2 _Shift;
        uniform float _Gain;
        uniform sampler2D _Added;
        void main() {
            vec4 picture = texture(_MainTex, vUv - _Shift * _TexelSize);
            fragColor = PASS == 0 ? picture : picture * _Gain + texture(_Added, vUv);
        })");
    show(solid(RED), {0, 50}, 20);
    // The shift moves the square from (0, 50) to (30, 60). There the last effect makes half red
    // plus green, 0x80ff00, and at the old place half blue plus green, 0x00ff80. Shifted twice,
    // the square would be at (60, 70).
    camera.object().add<Filter>().material.setVector("_Shift", {30, 10, 0, 0});
    camera.object().add<Filter>(); // it must not inherit that shift
    auto& last = camera.object().add<Filter>();
    last.pass = 1;
    last.material.setFloat("_Gain", 0.5f);
    last.material.setTexture("_Added", std::make_shared<Texture>(solid(GREEN)));

    EXPECT_THAT(colorAt(30, 60), IsColor(0x80ff00));
    EXPECT_THAT(colorAt(0, 50), IsColor(0x00ff80));
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnceAndDrawnPlain)
{
    writeFileAtomically(folder / "shaders/broken.frag", "void main() { nonsense }");
    const int errorsBefore = logger().errorCount;
    show(solid(RED), {0, 0}, 20).material = makeMaterial("broken");
    EXPECT_FALSE(renderer.supports(Material("broken")));
    EXPECT_THAT(colorAt(0, 0), IsColor(RED));
    EXPECT_EQ(logger().errorCount, errorsBefore + 1);
}

TEST_F(RendererTest, BatchingKeepsThePicture)
{
    Texture* atlases[] = {&solid(RED, 200), &solid(GREEN, 100), &solid(0xffff00)};
    Random random(7);
    DrawList quads;
    for (int i = 0; i < 300; ++i) {
        const Vec2 at{random.range(-1.1f, 1.1f), random.range(-1.1f, 1.1f)};
        const DrawContext context{.list = &quads, .transform = Affine::from(at, random.range(0.0f, 90.0f), {1, 1})};
        const int atlas = random.range(0, 3);
        context.addQuad({{0, 0}, {0.2f, 0.1f}}, {{0, 0}, {1, 1}}, atlases[atlas], WHITE, nullptr, atlas == 2);
    }

    renderer.draw(quads, {}, BLACK, nullptr);
    const auto batched = renderer.readPixels(nullptr);
    EXPECT_LE(renderer.drawCalls(), 30);

    // Clears, then draws quad by quad without clearing, as the reference for the batched picture.
    // The comparison is byte for byte, and the fixed seed makes it repeatable.
    renderer.draw({}, {}, BLACK, nullptr);
    for (const Quad& quad : quads)
        renderer.draw({quad}, {}, std::nullopt, nullptr);
    EXPECT_TRUE(renderer.readPixels(nullptr) == batched);
}

TEST_F(RendererTest, LeavesOutWhatIsOffScreenOrBehindABackdrop)
{
    show(solid(RED), {0, 0}, 20, 0);
    show(solid(RED), {500, 0}, 20, 2);
    Object& backdrop = show(solid(GREEN), {0, 0}, SIDE + 10, 1).object();
    // The backdrop's sprite is the last one added, so this must come before another show(). Its
    // 210 units hide the first square, and the second lies outside the screen at x = 500, which
    // leaves one draw call.
    sprites.back().opaque = true;
    EXPECT_EQ(drawCallsOfAFrame(), 1);

    backdrop.rotation = 45;
    // (95, 95) is about 134 units from the centre along the diagonal, where the turned square ends
    // at 105.
    EXPECT_THAT(colorAt(95, 95), IsColor(BLUE)) << "turned, it no longer reaches the corners";
}

TEST_F(RendererTest, AScreenshotIsAnUprightPngAndItsFailureIsLogged)
{
    show(solid(RED), {0, 50}, 20);
    const int errorsBefore = logger().errorCount;
    // The second path uses a file as a folder and cannot be written. The third request ensures
    // that this failure is logged before the errors are counted.
    for (const char* file : {"shot.png", "shot.png/impossible.png", "last.png"}) { // each waits for the one before
        application.captureScreenshot(file);
        application.tick();
    }
    EXPECT_EQ(logger().errorCount, errorsBefore + 1);

    // A file's first row is its top, so drawn whole it is upside down.
    show(textures.emplace_back(Texture{.size = Vec2i{SIDE}, .file = folder / "shot.png"}), {0, 0}, SIDE, 1);
    EXPECT_THAT(colorAt(0, -50), IsColor(RED));
    EXPECT_THAT(colorAt(0, 50), IsColor(BLUE));
}

} // namespace
