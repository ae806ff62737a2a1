/*
 * Renders the two object trees as an orthographic camera sees them, to the screen or to a texture.
 * Each render refills one quad list, sorts it and hands it to the platform's renderer. When image
 * effects are live, the scene goes to a temporary texture first, and each pass reads the picture
 * that the one before it wrote.
 */
#include "engine/render/Camera.h"

#include "engine/core/App.h"

namespace engine {
namespace {

template <class T>
void forEachLive(const Object& object, auto visit)
{
    // Indexing keeps the loop valid when a visit adds components to the object.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* found = dynamic_cast<T*>(object.components()[i].get()); found && found->isLive())
            visit(*found);
}

} // namespace

Camera* Camera::main()
{
    for (Camera* camera : app().cameras)
        if (!camera->target)
            return camera;
    return nullptr;
}

void Camera::onEnable()
{
    app().cameras.push_back(this);
}

void Camera::onDisable()
{
    std::erase(app().cameras, this);
}

Vec2 Camera::viewSize() const
{
    const Vec2 screen{app().config.screenSize};
    // A size of 280 on a 1920 by 1080 screen sees 560 units of height and about 996 of width.
    return Vec2{aspect > 0 ? aspect : screen.x / screen.y, 1} * orthographicSize * 2.0f;
}

Affine Camera::worldToCamera() const
{
    return worldToCameraOverride ? *worldToCameraOverride : object().worldTransform().inverse();
}

Vec2 Camera::screenToWorld(Vec2 screen) const
{
    return worldToCamera().inverse() * ((screen / Vec2{app().config.screenSize} - 0.5f) * viewSize());
}

Vec2 Camera::worldToScreen(Vec2 world) const
{
    return (worldToCamera() * world / viewSize() + 0.5f) * Vec2{app().config.screenSize};
}

void Camera::render()
{
    if (!app().graphics)
        return;
    forEachLive<CameraEffect>(object(), [&](CameraEffect& effect) { effect.onPreRender(*this); });
    drawFiltered();
    forEachLive<CameraEffect>(object(), [&](CameraEffect& effect) { effect.onPostRender(*this); });
}

void Camera::drawFiltered()
{
    // The count tells which pass is the last, so the same effects must stay live until the passes
    // are over.
    int remaining = 0;
    forEachLive<ImageEffect>(object(), [&](ImageEffect&) { ++remaining; });
    if (remaining == 0)
        return drawScene(target.get());

    Graphics& graphics = *app().graphics;
    auto picture = temporaryTexture(target ? target->size : graphics.screenSize());
    drawScene(picture.get());
    forEachLive<ImageEffect>(object(), [&](ImageEffect& effect) {
        // With two effects the first writes to a temporary texture and the second to the real
        // target. `picture` is still held here, so the pool cannot hand out the texture that is
        // being read.
        const auto next = --remaining == 0 ? target : temporaryTexture(picture->size);
        effect.onRenderImage(graphics, *picture, next.get());
        picture = next;
    });
}

void Camera::drawScene(Texture* into)
{
    DrawContext context;
    context.list = &_quads;
    context.cameraShake = object().shakeOffset();
    _quads.clear();
    collectQuads(app().sceneRoot(), context, cullingMask);
    collectQuads(app().persistentRoot(), context, cullingMask);
    sortQuads(_quads);

    // Applied from right to left: the shake is taken off, the world moves into camera space, and
    // half a view becomes 1.
    const Affine view =
        Affine::from({0, 0}, 0, 2.0f / viewSize()) * worldToCamera() * Affine::from(-context.cameraShake, 0, {1, 1});
    app().graphics->draw(_quads, view, background, into);
}

} // namespace engine
