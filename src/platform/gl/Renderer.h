#pragma once

#include "engine/render/Graphics.h"
#include "platform/Viewport.h"

namespace platform {

class Shader;

/// Draws with OpenGL ES 3, straight to the window. It is built to be quick on a software rasteriser too, where every
/// pixel that is touched counts.
class Renderer final : public engine::Graphics {
public:
    /// Needs a current context for as long as it lives.
    explicit Renderer(std::string shaderFolder);
    /// Waits for a screenshot that is still being written.
    ~Renderer() override;

    /// The screen becomes the largest area of that shape on a surface of that many pixels, between black bars.
    void fit(engine::Vec2i shape, engine::Vec2i surface);
    /// Waits until everything has been drawn.
    void finish();
    /// How many draw calls have been made so far.
    long drawCalls() const { return _drawCalls; }

    engine::Vec2i screenSize() const override { return _screen.size; }
    void upload(engine::Texture& texture) override;
    void draw(const engine::DrawList& quads, const engine::Affine& view, std::optional<engine::Color> clear,
              engine::Texture* target) override;
    void blit(engine::Texture& source, engine::Texture* target, const engine::Material* material = nullptr,
              int pass = 0) override;
    bool supports(const engine::Material& material) override;
    std::vector<std::uint8_t> readPixels(engine::Texture* target) override;
    void saveScreenshot(const std::string& path) override;

private:
    struct State;

    Viewport bindTarget(engine::Texture* target);
    void dropDeletedTextures();
    void clearBars();
    void drawBatches(int pass);
    const Shader& shader(std::string_view name, int pass);
    void collectScreenshot();

    std::string _shaderFolder;
    std::unique_ptr<State> _state;
    engine::Vec2i _surface{0};
    Viewport _screen;
    long _drawCalls = 0;
};

} // namespace platform
