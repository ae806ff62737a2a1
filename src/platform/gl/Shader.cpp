/*
 * Builds GL programs from fragment shader files and feeds them their uniforms. The constructor
 * compiles and links, and on success lists the active uniforms once; use then walks that list each
 * time, taking each value from the material or else from defaultValue. A program that failed to
 * link is kept but has an empty list, so callers check isValid first.
 */
#include "platform/gl/Shader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/gl/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace platform {

using namespace engine;

namespace {

// The #version directive must open the text, so nothing may come before it. Positions arrive in
// clip space, and vScreen maps -1 to 1 onto 0 to 1.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 rect;
out vec2 vUv;
out vec2 vScreen;
out vec4 vColor;
flat out vec4 _Rect;

void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vScreen = position * 0.5 + 0.5;
    vColor = color;
    _Rect = rect;
}
)";

// docs/content.md describes these names.
constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
#define PASS {}
precision highp float;
precision highp int;
precision highp sampler2D;
in vec2 vUv;
in vec2 vScreen;
in vec4 vColor;
flat in vec4 _Rect;
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform float _Time;
out vec4 fragColor;
#line 1
)";

/// The driver's messages about a shader or a program, on one line.
std::string messagesOf(GLuint object, decltype(&glGetShaderInfoLog) getLog)
{
    // Starts empty, so no messages gives an empty string. Longer ones are cut at 1023 characters.
    char text[1024] = "";
    getLog(object, sizeof text, nullptr, text);
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// Returns the compiler's messages.
std::string attach(GLuint program, GLenum stage, const char* source)
{
    // A failed compile isn't checked here: it makes the link fail, which the constructor does
    // check.
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lasts as long as the program
    return messagesOf(shader, glGetShaderInfoLog);
}

// Writes to the current program, so glUseProgram must come first. Whole numbers drop the fraction:
// 2.7 is set as 2.
void setUniform(GLint location, GLenum type, Vec4 value)
{
    switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    case GL_INT: return glUniform1i(location, int(value.x));
    case GL_BOOL: return glUniform1i(location, value.x != 0);
    }
}

// Used only where the material gives no value. A main texture of 256 by 128 has a _TexelSize of
// (0.00390625, 0.0078125).
Vec4 defaultValue(std::string_view name, const Texture& mainTexture)
{
    if (name == "_TexelSize")
        return {1.0f / Vec2{mainTexture.size}, 0, 0};
    if (name == "_Time")
        return {gameTime().sinceSceneLoad, 0, 0, 0};
    return Vec4{0};
}

} // namespace

Shader::Shader(const std::string& file, int pass)
{
    // Only the prelude is formatted, so braces in the file are left alone. Pass 2 gives "#define
    // PASS 2", and the closing #line makes messages count from the file's own first line.
    const std::string source = fmt::format(FRAGMENT_PRELUDE, pass) + readFile(file);
    _program = glCreateProgram();
    attach(_program, GL_VERTEX_SHADER, VERTEX_SHADER);
    const std::string messages = attach(_program, GL_FRAGMENT_SHADER, source.c_str());
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    _valid = linked == GL_TRUE;
    if (_valid)
        findUniforms();
    else
        logError("{}: {}", file, messages.empty() ? messagesOf(_program, glGetProgramInfoLog) : messages);
}

Shader::~Shader()
{
    glDeleteProgram(_program);
}

void Shader::findUniforms()
{
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, sizeof name, nullptr, &length, &type, name);
        // A sampler starts out at unit 0, which is where use binds the main texture.
        if (name != std::string_view("_MainTex")) // it stays on unit 0
            _uniforms.push_back({name, type, glGetUniformLocation(_program, name)});
    }
}

void Shader::use(Texture& mainTexture, const Material* material) const
{
    glUseProgram(_program);
    GlTexture::bind(mainTexture);
    int unit = 0;
    for (const Uniform& uniform : _uniforms) {
        const Material::Parameter* given = material ? material->find(uniform.name) : nullptr;
        if (uniform.type != GL_SAMPLER_2D) {
            // Set at every use, because the program keeps the values of the last material.
            setUniform(uniform.location, uniform.type, given ? given->value : defaultValue(uniform.name, mainTexture));
            continue;
        }
        // Further samplers take units 1, 2 and so on, in the order of the list.
        glUniform1i(uniform.location, ++unit);
        if (given && given->texture) {
            GlTexture::bind(*given->texture, unit);
        } else {
            // Empties the unit, or the shader would read a texture that an earlier draw left
            // there.
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }
}

} // namespace platform
