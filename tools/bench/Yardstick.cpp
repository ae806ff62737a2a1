// The least that any game could do: an off-screen window that draws one filtered texture over itself.

#include "Figures.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

// No vertex buffer is needed: IDs 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which the
// strip stretches over the window. #version sits right behind the opening bracket because GLSL ES
// wants it on the first line.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec2 uv;
void main() { uv = vec2(gl_VertexID & 1, gl_VertexID >> 1); gl_Position = vec4(uv * 2.0 - 1.0, 0, 1); })";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

void openWindow()
{
    // The override priority beats the SDL_VIDEODRIVER environment variable. SDL_Init picks the
    // driver, so the hint has to come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("yardstick", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL)))
        throw std::runtime_error(SDL_GetError());
}

void prepare()
{
    const GLuint program = glCreateProgram();
    const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, VERTEX_SHADER},
                                                     {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}};
    for (const auto& [kind, source] : stages) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    // No texture is generated or bound, because texture 0 on unit 0 is the default for both the
    // upload and the sampler.
    const std::vector<std::uint32_t> pixels(WIDTH * HEIGHT, 0xff804020);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, WIDTH, HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter wants mipmaps, and without them the texture would be incomplete and read
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // A shader that doesn't compile is noticed here as well: the program then fails to link, and
    // glUseProgram raises an error.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("the yardstick can't draw");
}

double drawFrame()
{
    const Stopwatch watch;
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits for the GPU; otherwise the watch could time little more than queueing the call.
    glFinish();
    return watch.milliseconds();
}

} // namespace

void measureYardstick(Figures& figures)
{
    const Stopwatch watch;
    openWindow();
    prepare();
    drawFrame();
    figures.yardstickStart = watch.milliseconds();

    std::vector<double> frames(figures.quick ? 10 : 1000);
    for (double& time : frames)
        time = drawFrame();
    figures.yardstickFrame = median(frames);
    figures.yardstickMemory = megabytes("VmHWM");
}
