#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// The platform's renderer. Wherever a target is null, it is the screen.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The pixels that the game's picture really covers.
    virtual Vec2i screenSize() const = 0;
    virtual void upload(Texture& texture) = 0;
    /// Draws sorted quads. `view` maps the world to the target, from (-1, -1) at its bottom left to (1, 1).
    virtual void draw(const DrawList& quads, const Affine& view, std::optional<Color> clear, Texture* target) = 0;
    /// Copies a whole texture over a whole target. A shader with several passes reads `pass` from the macro PASS.
    virtual void blit(Texture& source, Texture* target, const Material* material = nullptr, int pass = 0) = 0;
    /// Whether the material's shader compiles on this device.
    virtual bool supports(const Material& material) = 0;
    /// RGBA, from the bottom row up.
    virtual std::vector<std::uint8_t> readPixels(Texture* target) = 0;
    /// Saves the screen as a PNG file. The file is written in the background; a failure is logged.
    virtual void saveScreenshot(const std::string& path) = 0;
};

/// A render target from a pool. It goes back when the last pointer to it is dropped.
std::shared_ptr<Texture> temporaryTexture(Vec2i size);

} // namespace engine
