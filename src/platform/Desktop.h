#pragma once

#include "engine/core/App.h"

/// What the desktop tells the game about its user, and where it keeps things.
namespace platform {

/// The baked assets: beside the executable, or where they are installed. Throws when they are in neither place.
std::string findAssetFolder();
std::string userDataFolder();
std::string userPicturesFolder();

engine::SystemLanguage systemLanguage();
/// From a locale's name or a language tag: "ja_JP.UTF-8", "zh-Hant". What the game doesn't speak is English.
engine::SystemLanguage languageOfLocale(std::string_view locale);

void openInBrowser(const std::string& address);

/// Reads "540x960". Throws std::invalid_argument unless it is a size that the game can be played at.
engine::Vec2i parseScreenSize(const std::string& text);

} // namespace platform
