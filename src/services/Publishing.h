#pragma once

#include <string_view>

/// How the outside world knows the game. An empty address is one that does not exist yet.
namespace publishing {

inline constexpr std::string_view STORE_ID = "starstep";
inline constexpr std::string_view GAME_PAGE = "";
inline constexpr std::string_view PRIVACY_PAGE = "";
inline constexpr std::string_view PRIVACY_PAGE_CN = "";

} // namespace publishing
