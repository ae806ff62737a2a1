/*
 * Finds a material's uniform values by name with a linear search, adding a zeroed entry when a
 * setter brings a new name.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

const Material::Parameter* Material::find(std::string_view name) const
{
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? nullptr : &*found;
}

Material::Parameter& Material::slot(std::string_view name)
{
    // Adding an entry may move the others, so the returned reference must not be kept.
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found != _parameters.end() ? *found : _parameters.emplace_back(Parameter{std::string(name), Vec4{0}, {}});
}

} // namespace engine
