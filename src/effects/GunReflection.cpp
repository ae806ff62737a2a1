/*
 * Renders the scene a second time, mirrored, into a texture that the mirror materials show. Before
 * the given camera renders, an offscreen camera takes over its settings and gets its
 * world-to-camera transform with a reflection put in front. The mirror line passes through this
 * object, at right angles to its y axis. The reflection is worked out as a 4x4 matrix and then cut
 * down to a flat transform.
 */
#include "effects/GunReflection.h"

#include "effects/OffscreenCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

namespace {

constexpr std::string_view REFLECTION_TEXTURE = "_ReflectionTex";

glm::mat4 toMatrix(const Affine& flat)
{
    return {Vec4{flat.x, 0, 0}, Vec4{flat.y, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{flat.origin, 0, 1}};
}

Affine toAffine(const glm::mat4& matrix)
{
    // Dropping z loses nothing for a reflection whose normal lies in the plane of the picture.
    return {Vec2{matrix[0]}, Vec2{matrix[1]}, Vec2{matrix[3]}};
}

/// Holds a flag up until the end of a scope, however that is left.
class Raised {
public:
    explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
    // A copy would lower the flag at its own end, too early.
    Raised(const Raised&) = delete;
    ~Raised() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

MaterialPtr GunReflection::makeMirror()
{
    MaterialPtr mirror = makeMaterial("mirror");
    mirror->setTexture(REFLECTION_TEXTURE, nullptr);
    return mirror;
}

void GunReflection::onPreRender(Camera& camera)
{
    // The mirror's own render may lead back here; without the flag it would start another, and so
    // on without end.
    if (s_InsideRendering)
        return;
    const Raised inside{s_InsideRendering};

    Camera* mirror = nullptr;
    CreateMirrorObjects(camera, mirror);
    UpdateCameraModes(camera, mirror);
    // Read from right to left: the world is mirrored first and then seen through the camera.
    mirror->worldToCameraOverride = camera.worldToCamera() * reflection();
    mirror->cullingMask = m_ReflectLayers;
    mirror->target = m_ReflectionTexture;
    handOut(nullptr); // The mirror may see itself, and a texture can't be read while it is drawn into.
    mirror->render();
    handOut(m_ReflectionTexture);
}

void GunReflection::onDestroy()
{
    handOut(nullptr);
    m_ReflectionTexture.reset();
    if (m_reflectionCam)
        m_reflectionCam->target.reset();
}

Affine GunReflection::reflection() const
{
    const Affine place = object().worldTransform();
    // Normalized because the object's scale stretches its axes, and the reflection formula needs a
    // normal of length 1.
    const Vec2 normal = glm::normalize(place.y);
    glm::mat4 matrix;
    CalculateReflectionMatrix(matrix, {normal, 0, -glm::dot(normal, place.origin) - m_ClipPlaneOffset});
    return toAffine(matrix);
}

void GunReflection::handOut(const std::shared_ptr<Texture>& picture) const
{
    for (const MaterialPtr& material : reflectionMaterials)
        if (material->has(REFLECTION_TEXTURE))
            material->setTexture(REFLECTION_TEXTURE, picture);
}

void GunReflection::CreateMirrorObjects(Camera& currentCamera, Camera*& reflectionCamera)
{
    keepSquareTarget(m_ReflectionTexture, m_TextureSize);
    m_ReflectionTexture->smooth = false;
    if (!m_reflectionCam)
        m_reflectionCam = &addOffscreenCamera(object(), "Mirror Refl Camera for " + currentCamera.object().name);
    reflectionCamera = m_reflectionCam;
}

void GunReflection::UpdateCameraModes(const Camera& src, Camera* dest)
{
    if (!dest)
        return;
    dest->background = src.background;
    dest->aspect = src.aspect;
    dest->orthographicSize = src.orthographicSize;
}

void GunReflection::CalculateReflectionMatrix(glm::mat4& reflectionMat, Vec4 plane)
{
    // Takes each point twice its distance back along the normal. With the plane (0, 1, 0, -3), a
    // point at y = 5 is 2 above it and lands at y = 5 - 4 = 1.
    reflectionMat = glm::mat4{1} - 2.0f * glm::outerProduct(Vec4{glm::vec3{plane}, 0}, plane);
}

Vec4 GunReflection::CameraSpacePlane(const Camera& cam, glm::vec3 pos, glm::vec3 normal, float sideSign) const
{
    const glm::mat4 view = toMatrix(cam.worldToCamera());
    const glm::vec3 point{view * Vec4{pos + normal * m_ClipPlaneOffset, 1}};
    const glm::vec3 facing = glm::normalize(glm::vec3{view * Vec4{normal, 0}}) * sideSign;
    // The plane's last number is chosen so that `point` gives 0. A sideSign of -1 turns the plane
    // to face the other way.
    return {facing, -glm::dot(point, facing)};
}

void GunReflection::CalculateObliqueMatrix(glm::mat4& projection, Vec4 clipPlane)
{
    const Vec4 farCorner = glm::inverse(projection) * Vec4{sgn(clipPlane.x), sgn(clipPlane.y), 1, 1};
    const Vec4 scaled = clipPlane * (2 / glm::dot(clipPlane, farCorner));
    // Only the depth row changes. A point on the clip plane gets a depth of -w, which is the near
    // plane where depth runs from -w to w, while farCorner gets 2 - 1 = 1 and stays on the far
    // one.
    projection = glm::row(projection, 2, scaled - glm::row(projection, 3));
}
