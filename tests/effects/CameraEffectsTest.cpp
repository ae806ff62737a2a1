/*
 * Renders small scenes of coloured squares through a camera effect and compares single pixels.
 * Each test sets the effect's fields, calls nextPicture() and reads colorAt() at points measured
 * from the centre of the view. A changed field shows only in the next picture, so each change is
 * followed by another call.
 */
#include "effects/Decal.h"
#include "effects/EdgeShiny.h"
#include "effects/GunReflection.h"
#include "effects/PictureTest.h"
#include "effects/SpriteSpotLight.h"
#include "framework/Layers.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

using CameraEffects = PictureTest;

TEST_F(CameraEffects, EdgeShinyTintsTheEdgesAndSparesTheMiddle)
{
    square(BLUE, {0, 20}, 30);
    auto& shiny = camera.object().add<EdgeShiny>();
    shiny.shinyColor = rgb(RED);
    shiny.intensity = 0.2f;
    nextPicture();
    EXPECT_EQ(colorAt(0, 20), BLUE);
    EXPECT_EQ(colorAt(0, -20), 0u);
    EXPECT_NEAR(colorAt(-100, 0) >> 16, 184, 3);

    shiny.intensity = 0;
    shiny.luminanceDependency = 0;
    shiny.axialAberration = 3;
    square(0xffffff, {0, -40}, 20);
    nextPicture();
    EXPECT_EQ(colorAt(-100, 0), 0u);
    // The white square spans x from -10 to 10. Green comes out shifted to the right, so it is
    // missing just inside the left edge and stands alone just past the right one.
    EXPECT_EQ(colorAt(-9, -40), RED | BLUE);
    EXPECT_EQ(colorAt(11, -40), GREEN);
}

TEST_F(CameraEffects, TheMirrorShowsItsLayersReflectedInItsLine)
{
    camera.object().position = {300, 40};
    square(RED, {330, 90}, 10);
    square(GREEN, {270, 90}, 10).object().layer = 2;
    const MaterialPtr glass = GunReflection::makeMirror(), other = makeMaterial("sprite");
    square(0xffffff, {300, -10}, 100).material = glass;
    auto& mirror = camera.object().add<GunReflection>();
    mirror.reflectionMaterials = {glass, other};
    mirror.m_ReflectLayers = 1;
    // The mirror line lies at 40 + 10 = 50. The red square at y 90 is reflected to 2 * 50 - 90 =
    // 10, which is -30 from the camera. Green is on layer 2, outside the mask of 1, so its
    // reflection must be missing.
    mirror.m_ClipPlaneOffset = 10;

    for (const int side : {256, 128}) {
        mirror.m_TextureSize = side;
        nextPicture();
        EXPECT_EQ(glass->find("_ReflectionTex")->texture->size, Vec2i{side});
        EXPECT_EQ(colorAt(30, -30), RED);
        EXPECT_EQ(colorAt(30, -50), 0u);
        EXPECT_EQ(colorAt(-30, -30), 0u);
    }
    EXPECT_FALSE(other->has("_ReflectionTex"));

    const std::weak_ptr texture = glass->find("_ReflectionTex")->texture;
    // The glass material is still held here, so the texture can expire only if the mirror also
    // takes it out of the material.
    camera.object().destroy();
    EXPECT_TRUE(texture.expired());
}

TEST_F(CameraEffects, AnObliqueProjectionClipsAtTheMirrorsPlane)
{
    camera.object().position = {0, 5};
    auto& mirror = camera.object().add<GunReflection>();
    mirror.m_ClipPlaneOffset = 1;
    // The plane lies at 8 + 1 = 9, which is 4 above the camera. Side -1 turns the normal down, and
    // the point (0, 4, 0) gives -4 + 4 = 0.
    EXPECT_EQ(mirror.CameraSpacePlane(camera, {0, 8, 0}, {0, 1, 0}, -1), Vec4(0, -1, 0, 4));

    glm::mat4 projection = glm::perspective(1.0f, 1.0f, 0.1f, 100.0f);
    GunReflection::CalculateObliqueMatrix(projection, {0, 0.6f, -0.8f, -4});
    // The point lies on the plane: -4 * 0.6 + 8 * 0.8 - 4 = 0. It must therefore land on the near
    // plane, at depth -1.
    const Vec4 onPlane = projection * Vec4{2, -4, -8, 1};
    EXPECT_NEAR(onPlane.z / onPlane.w, -1, 1e-4);
}

TEST_F(CameraEffects, DecalsMarkOnlyTheSpritesThatTakeThem)
{
    // The camera draws layer 0 alone, so red can appear only as a decal on the floor. The floor
    // ends at x = 50, which is why 45 is red and 55 is empty.
    camera.cullingMask = 1;
    const MaterialPtr floor = makeMaterial("decal");
    square(BLUE, {0, 0}, 100).material = floor;
    square(RED, {50, 20}, 20).object().layer = Layers::DECAL;
    square(GREEN, {-20, -20}, 20).object().layer = 31;
    auto& decal = camera.object().add<Drumvale::Decal>();
    decal.decalMaterials = {floor};

    nextPicture();
    EXPECT_EQ(colorAt(45, 20), RED);
    EXPECT_EQ(colorAt(55, 20), 0u);
    EXPECT_EQ(colorAt(-20, -20), BLUE);

    // With a name that no layer has, the decals come from layer 31: green shows and red does not.
    decal.setDecalLayer("no such layer");
    decal.decalTexSize = 64;
    nextPicture();
    EXPECT_EQ(floor->find("_DecalTex")->texture->size, Vec2i{64});
    EXPECT_EQ(colorAt(45, 20), BLUE);
    EXPECT_EQ(colorAt(-20, -20), GREEN);
}

TEST_F(CameraEffects, TheGrabShowsAnotherCamerasLivePicture)
{
    Camera& remote = scene().addChild("remote", {1000, 0}).add<Camera>();
    remote.orthographicSize = SIDE / 2;
    remote.depth = -1;
    SpriteRenderer& subject = square(RED, {1040, 60}, 20);
    auto& grab = remote.object().add<SpriteSpotLight>(remote, scene().addChild().add<SpriteRenderer>());

    nextPicture();
    EXPECT_EQ(colorAt(40, 60), RED);
    // A picture turned upside down would show red here.
    EXPECT_EQ(colorAt(40, -60), 0u);

    const Texture* used = remote.target.get();
    // Disabling must hand the texture back to the pool, so a request for the same size gets that
    // very one.
    grab.setEnabled(false);
    EXPECT_EQ(temporaryTexture(Vec2i{SIDE}).get(), used);
    grab.setEnabled(true);
    subject.color = rgb(GREEN);
    nextPicture();
    EXPECT_EQ(colorAt(40, 60), GREEN);
}

} // namespace
