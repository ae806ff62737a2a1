#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A fragment shader from assets/shaders, with the values of its uniforms.
class Material {
public:
    struct Parameter {
        std::string name;
        Vec4 value{0}; ///< A float uniform takes x, a vec2 x and y.
        std::shared_ptr<Texture> texture;

        bool operator==(const Parameter&) const = default;
    };

    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader;  ///< "white" is assets/shaders/white.frag.
    Color color = WHITE; ///< Tints everything that is drawn with the material.

    void setFloat(std::string_view name, float value) { slot(name).value = Vec4{value, 0, 0, 0}; }
    void setVector(std::string_view name, Vec4 value) { slot(name).value = value; }
    void setTexture(std::string_view name, std::shared_ptr<Texture> value) { slot(name).texture = std::move(value); }
    float getFloat(std::string_view name) const { return has(name) ? find(name)->value.x : 0; }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Parameter* find(std::string_view name) const;
    const std::vector<Parameter>& parameters() const { return _parameters; }
    bool operator==(const Material&) const = default;

private:
    Parameter& slot(std::string_view name);

    std::vector<Parameter> _parameters;
};

/// Null is the plain sprite material.
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(std::string shader)
{
    return std::make_shared<Material>(std::move(shader));
}

} // namespace engine
