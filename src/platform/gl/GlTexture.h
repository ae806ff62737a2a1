#pragma once

#include "engine/render/Texture.h"

#include <utility>

namespace platform {

/// The device's copy of a texture, kept in Texture::native.
class GlTexture {
public:
    GlTexture();
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    /// Binds the texture to a unit, first loading it or bringing it up to date. Throws AssetError for a bad file.
    static GlTexture& bind(engine::Texture& texture, int unit = 0);
    /// Directs drawing and reading to the texture.
    void bindAsTarget();
    /// Whether any texture was deleted since the last call.
    static bool takeDeleted() { return std::exchange(_deletedSince, false); }

private:
    void load(engine::Texture& texture);

    unsigned _name = 0;
    unsigned _framebuffer = 0;
    engine::Vec2i _size{0};
    int _version = -1;
    int _filter = 0;

    static inline bool _deletedSince = false;
};

} // namespace platform
