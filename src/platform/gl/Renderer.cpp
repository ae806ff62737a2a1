/*
 * Draws lists of quads, on the window or on a texture. draw and blit share one path: the batcher
 * turns the quads into vertices and batches, bindTarget picks the framebuffer and viewport, and
 * drawBatches uploads the vertices and makes one call per batch. The constructor binds the single
 * vertex buffer and it stays bound, so every upload here relies on no other buffer taking its
 * place. The window's size is zero until fit has been called.
 */
#include "platform/gl/Renderer.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "platform/Png.h"
#include "platform/gl/Batcher.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/Shader.h"

#include <GLES3/gl3.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <future>

namespace platform {

using namespace engine;

namespace {

// Used for batches without a material and in place of a shader that failed. The constructor throws
// without it, so the fallback is valid.
constexpr std::string_view PLAIN_SHADER = "sprite";

// The locations must match the layout numbers in the vertex shader of Shader.cpp. Each call ties
// its attribute to the buffer bound at that moment, so the vertex buffer must be bound first.
void describeVertices()
{
    const auto describe = [](GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, offsetof(Vertex, position));
    describe(1, 2, offsetof(Vertex, uv));
    describe(2, 4, offsetof(Vertex, color));
    describe(3, 4, offsetof(Vertex, rect));
}

// glClear ignores the viewport, so the scissor box limits it, and is switched off again or it
// would cut later draws. The colour is multiplied by its alpha to suit the blending: (1, 0.5, 0,
// 0.5) clears to (0.5, 0.25, 0, 0.5).
void clearArea(const Viewport& area, Color color)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

struct Renderer::State {
    struct NamedShader {
        std::string name;
        int pass;
        std::unique_ptr<Shader> shader;
    };

    GLuint vertexBuffer = 0;
    Batcher batcher;
    DrawList blitQuad;
    // One entry for each name and pass, failed ones too, so a broken shader is compiled and logged
    // once. The pointers keep each Shader in place when the vector grows, as shader() hands out
    // references.
    std::vector<NamedShader> shaders;
    std::future<void> screenshot;
};

Renderer::Renderer(std::string shaderFolder) : _shaderFolder(std::move(shaderFolder)), _state(std::make_unique<State>())
{
    // Atlases go straight back to the system when they are freed, instead of leaving holes in the heap.
    constexpr int LARGE_BLOCK = 3 << 20;
    // Blocks from 3,145,728 bytes up get their own mapping. Setting the threshold also stops glibc
    // from raising it by itself as such blocks are freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BLOCK);
    logDebug("drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!shader(PLAIN_SHADER, 0).isValid())
        throw AssetError("can't draw without the sprite shader");
    glGenBuffers(1, &_state->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _state->vertexBuffer);
    describeVertices();
    // Expects colours already multiplied by alpha: the result is source + target * (1 - alpha).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer()
{
    // The shaders are deleted after this body, together with _state, so the context must still be
    // current then.
    collectScreenshot();
    glDeleteBuffers(1, &_state->vertexBuffer);
}

void Renderer::fit(Vec2i shape, Vec2i surface)
{
    _surface = surface;
    _screen = Viewport::letterboxed(shape, surface);
}

void Renderer::finish()
{
    glFinish();
}

void Renderer::upload(Texture& texture)
{
    // Old textures go before the new one is loaded, so the two aren't held together. The flag is
    // reset by reading it, so one empty draw serves any number of deletions.
    if (GlTexture::takeDeleted())
        dropDeletedTextures();
    GlTexture::bind(texture);
}

/// The software driver keeps a deleted texture's pixels until its next draw. Between levels, the atlases that were
/// let go would otherwise still be held while the next ones load: this draws nothing, to free them first.
void Renderer::dropDeletedTextures()
{
    // Three equal corners cover no area, and the empty scissor box lets no pixel through. The
    // buffer's contents are replaced, which drawBatches does before each of its draws anyway.
    const Vertex nowhere[3]{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nowhere, nowhere, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::draw(const DrawList& quads, const Affine& view, std::optional<Color> clear, Texture* target)
{
    // Polls without waiting: a finished screenshot has its failure logged at the next draw, and an
    // unfinished one doesn't hold up the frame.
    if (auto& job = _state->screenshot;
        job.valid() && job.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        collectScreenshot();

    _state->batcher.build(quads, view);
    const Viewport area = bindTarget(target);
    if (!target)
        clearBars();
    // Must follow build, which works out the coverage. Quads that cover the target make the clear
    // a waste of pixels.
    if (clear && !_state->batcher.coversTarget())
        clearArea(area, *clear);
    drawBatches(0);
}

void Renderer::blit(Texture& source, Texture* target, const Material* material, int pass)
{
    // The corners span clip space, -1 to 1, so the quad fills the viewport and only the bars need
    // clearing. Without a material, pass has no effect, because drawBatches then takes pass 0 of
    // the plain shader.
    _state->blitQuad = {{.corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                         .uv = {{0, 0}, {1, 1}},
                         .color = material ? material->color : WHITE,
                         .texture = &source,
                         .material = material,
                         .opaque = true}};
    _state->batcher.build(_state->blitQuad, {});
    bindTarget(target);
    if (!target)
        clearBars();
    drawBatches(pass);
}

Viewport Renderer::bindTarget(Texture* target)
{
    if (target)
        GlTexture::bind(*target).bindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Viewport area = target ? Viewport{{0, 0}, target->size} : _screen;
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    return area;
}

void Renderer::clearBars()
{
    // Acts on the bound framebuffer, so the window must be bound. A screen 800 wide at x = 100 on
    // a surface 1000 wide leaves bars from 0 to 100 and from 900 to 1000.
    const Vec2i end = _screen.origin + _screen.size;
    if (_screen.size.x < _surface.x) {
        clearArea({{0, 0}, {_screen.origin.x, _surface.y}}, BLACK);
        clearArea({{end.x, 0}, {_surface.x - end.x, _surface.y}}, BLACK);
    }
    if (_screen.size.y < _surface.y) {
        clearArea({{0, 0}, {_surface.x, _screen.origin.y}}, BLACK);
        clearArea({{0, end.y}, {_surface.x, _surface.y - end.y}}, BLACK);
    }
}

void Renderer::drawBatches(int pass)
{
    const auto& vertices = _state->batcher.vertices();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : _state->batcher.batches()) {
        // A null or invalid shader of its own sends the batch to the plain one.
        const Shader* own = batch.material ? &shader(batch.material->shader, pass) : nullptr;
        (own && own->isValid() ? *own : shader(PLAIN_SHADER, 0)).use(*batch.texture, batch.material);
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        ++_drawCalls;
    }
}

const Shader& Renderer::shader(std::string_view name, int pass)
{
    for (const auto& known : _state->shaders)
        if (known.name == name && known.pass == pass)
            return *known.shader;
    // A file that can't be read throws before anything is stored, so the next call tries again.
    auto compiled = std::make_unique<Shader>(fmt::format("{}/{}.frag", _shaderFolder, name), pass);
    return *_state->shaders.emplace_back(std::string(name), pass, std::move(compiled)).shader;
}

bool Renderer::supports(const Material& material)
{
    return shader(material.shader, 0).isValid();
}

std::vector<std::uint8_t> Renderer::readPixels(Texture* target)
{
    const Viewport area = bindTarget(target);
    // Four bytes a pixel, rows from the bottom up. The cast comes first, so the product is not
    // worked out in int.
    std::vector<std::uint8_t> pixels(std::size_t(area.size.x) * area.size.y * 4);
    glReadPixels(area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Renderer::saveScreenshot(const std::string& path)
{
    collectScreenshot();
    // The pixels are read while the capture is set up, on the calling thread, where the context is
    // current. The worker has its own copies and makes no GL calls.
    _state->screenshot = std::async(std::launch::async, [path, size = _screen.size, pixels = readPixels(nullptr)] {
        // A software driver draws on every core, so the file waits for whatever the frames leave over.
        constexpr int BACKGROUND = 10;
        setpriority(PRIO_PROCESS, pid_t(gettid()), BACKGROUND);
        writePng(path, size, pixels);
    });
}

/// Waits for the worker, and reports its failure here: the log belongs to the game's thread.
void Renderer::collectScreenshot()
{
    // get rethrows what the worker threw and leaves the future invalid, so a second call does
    // nothing.
    try {
        if (_state->screenshot.valid())
            _state->screenshot.get();
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
    }
}

} // namespace platform
