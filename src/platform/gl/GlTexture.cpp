/*
 * Keeps an OpenGL copy of an engine texture. bind() makes the copy on first use and reloads it
 * when the texture's version or size has changed, taking the pixels from a file or from memory.
 * bindAsTarget() lets the same copy be drawn into. All of it needs a current OpenGL context, the
 * destructor included.
 */
#include "platform/gl/GlTexture.h"

#include "engine/core/Assets.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <png.h>

#include <utility>
#include <vector>

namespace platform {

GlTexture::GlTexture()
{
    glGenTextures(1, &_name);
}

GlTexture::~GlTexture()
{
    // The name is 0 if this was never a target, and OpenGL ignores that.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
    _deletedSince = true;
}

GlTexture& GlTexture::bind(engine::Texture& texture, int unit)
{
    if (!texture.native)
        texture.native = std::make_shared<GlTexture>();
    auto& copy = *static_cast<GlTexture*>(texture.native.get());
    glActiveTexture(GL_TEXTURE0 + unit);
    // Binding comes first because load() and the filter calls below act on whatever texture is
    // bound to the active unit.
    glBindTexture(GL_TEXTURE_2D, copy._name);
    if (copy._version != texture.version || copy._size != texture.size)
        copy.load(texture);
    // OpenGL's default filter for shrinking expects mipmaps, which are never made here, so both
    // filters are set, but only when the choice changes.
    if (const int filter = texture.smooth ? GL_LINEAR : GL_NEAREST; std::exchange(copy._filter, filter) != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return copy;
}

namespace {

/// An atlas page as RGBA. libpng decodes it straight into the one buffer, a good deal quicker than a general loader,
/// which also holds the whole of the inflated file beside the pixels.
std::vector<std::uint8_t> readPicture(const std::string& file, engine::Vec2i& size)
{
    png_image picture{};
    // libpng requires the structure to be zeroed apart from its version.
    picture.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    if (png_image_begin_read_from_file(&picture, file.c_str())) {
        picture.format = PNG_FORMAT_RGBA;
        // The size depends on the format, so that is set first. RGBA takes 4 bytes a pixel:
        // 256x256 needs 262144.
        pixels.resize(PNG_IMAGE_SIZE(picture));
        if (png_image_finish_read(&picture, nullptr, pixels.data(), 0, nullptr)) {
            size = {int(picture.width), int(picture.height)};
            return pixels;
        }
    }
    const std::string reason = picture.message;
    png_image_free(&picture);
    throw engine::AssetError(fmt::format("can't read the picture {}: {}", file, reason));
}

} // namespace

void GlTexture::load(engine::Texture& texture)
{
    // A file takes precedence over pixels in memory, and reading it also sets texture.size, which
    // the comparison below relies on.
    const std::vector<std::uint8_t> decoded =
        texture.file.empty() ? std::vector<std::uint8_t>{} : readPicture(texture.file, texture.size);
    // With neither file nor pixels this is null, and glTexImage2D then reserves storage with
    // undefined contents, enough for a texture that will be drawn into.
    const void* pixels = !decoded.empty() ? decoded.data() : texture.pixels.empty() ? nullptr : texture.pixels.data();
    if (pixels && _size == texture.size) // keeps the storage that it has
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.size.x, texture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default is to repeat, which would let smooth filtering blend in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Recorded only after loading, so if the picture can't be read, the next bind() tries again.
    _size = texture.size;
    _version = texture.version;
}

// The framebuffer is made on first use, so textures that are only read never get one. The texture
// must have been through bind() before, which creates it and gives it storage.
void GlTexture::bindAsTarget()
{
    if (_framebuffer)
        return glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
}

} // namespace platform
