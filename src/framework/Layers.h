#pragma once

#include <string_view>

/// The object layers that have a name. Cameras choose the layers that they see.
namespace Layers {

inline constexpr int DEFAULT = 0;
inline constexpr int DECAL = 8;

/// -1 when no layer has that name.
constexpr int indexOf(std::string_view name)
{
    return name == "Default" ? DEFAULT : name == "Decal" ? DECAL : -1;
}

} // namespace Layers
