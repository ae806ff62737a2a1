#pragma once

#include "engine/render/Camera.h"
#include "framework/Engine.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

/// A mirror. Before its camera renders, it draws that camera's view, reflected in a line across it, into a texture.
///
/// The line runs along the camera's own x axis, `m_ClipPlaneOffset` above its centre. A plane is (normal, distance),
/// and the game's world is the plane z = 0.
class GunReflection : public CameraEffect {
public:
    int m_TextureSize = 1024;
    float m_ClipPlaneOffset = 0.07f;
    std::vector<MaterialPtr> reflectionMaterials; ///< Those that have a "_ReflectionTex" get the picture.
    std::uint32_t m_ReflectLayers = ~0u;

    /// A material whose sprite shows the part of the reflection that it covers.
    static MaterialPtr makeMirror();

    void CreateMirrorObjects(Camera& currentCamera, Camera*& reflectionCamera);
    static void UpdateCameraModes(const Camera& src, Camera* dest);
    static void CalculateReflectionMatrix(glm::mat4& reflectionMat, Vec4 plane);
    static float sgn(float a) { return a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f; }
    /// The plane through `pos`, moved by the clip offset, as `cam` sees it.
    Vec4 CameraSpacePlane(const Camera& cam, glm::vec3 pos, glm::vec3 normal, float sideSign) const;
    /// Makes a plane in the camera's space the near plane of a projection.
    static void CalculateObliqueMatrix(glm::mat4& projection, Vec4 clipPlane);

    void onPreRender(Camera& camera) override;
    void onDestroy() override;

private:
    Affine reflection() const;
    void handOut(const std::shared_ptr<Texture>& picture) const;

    static inline bool s_InsideRendering = false;
    Camera* m_reflectionCam = nullptr;
    std::shared_ptr<Texture> m_ReflectionTexture;
};
