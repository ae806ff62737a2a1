#pragma once

#include "engine/render/Material.h"

namespace platform {

/// One pass of a fragment shader from assets/shaders, linked with the vertex shader that they all share.
class Shader {
public:
    /// Throws when the file can't be read. A shader that doesn't compile is logged, and is not valid.
    Shader(const std::string& file, int pass);
    Shader(const Shader&) = delete;
    ~Shader();

    bool isValid() const { return _valid; }
    /// Makes the shader current, with the material's values. A uniform that the material doesn't set is zero.
    void use(engine::Texture& mainTexture, const engine::Material* material) const;

private:
    struct Uniform {
        std::string name;
        unsigned type;
        int location;
    };

    void findUniforms();

    unsigned _program;
    bool _valid = false;
    std::vector<Uniform> _uniforms;
};

} // namespace platform
