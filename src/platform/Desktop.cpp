/*
 * Answers the game's questions about a Linux desktop: where its files belong, which language the
 * user reads, and how to open a page. Folders and language come from environment variables, with
 * fallbacks for when they are unset. The folder functions for saves and pictures share xdgFolder,
 * which ends at the home folder. Only the asset search and parseScreenSize throw.
 */
#include "platform/Desktop.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

// Unset and empty look the same to the callers, which treat both as not set.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder()
{
    if (std::string home = variable("HOME"); !home.empty())
        return home;
    // Without HOME, the password database knows the folder; the current folder is the last resort.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

/// The XDG rules say that a relative path counts as not set.
std::string xdgFolder(const char* name, const char* belowHome)
{
    const std::string folder = variable(name);
    return folder.starts_with('/') ? folder : homeFolder() + belowHome;
}

} // namespace

std::string findAssetFolder()
{
    // The link leads to the executable itself, so the working directory doesn't matter.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For /usr/bin/starstep these are /usr/bin/assets and /usr/share/starstep.
    const auto beside = programFolder / "assets", installed = programFolder.parent_path() / "share/starstep";
    for (const auto& folder : {beside, installed})
        if (std::filesystem::exists(folder / "art/index.txt"))
            return folder;
    throw engine::AssetError(
        fmt::format("the game's assets are neither in {} nor in {}", beside.string(), installed.string()));
}

std::string userDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share") + "/starstep";
}

std::string userPicturesFolder()
{
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=", HOME = "$HOME";
    std::ifstream settings(xdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(KEY))
            continue;
        std::string folder;
        // The file is written in shell syntax, with lines like XDG_PICTURES_DIR="$HOME/Pictures".
        // This strips the quotes and backslashes; the leading $HOME is expanded by hand below,
        // since no shell does it.
        std::istringstream(line.substr(KEY.size())) >> std::quoted(folder);
        if (folder.starts_with(HOME))
            folder.replace(0, HOME.size(), homeFolder());
        if (folder.starts_with('/'))
            return folder;
    }
    // Also reached when the file is missing, as the first getline then fails.
    return xdgFolder("XDG_PICTURES_DIR", "/Pictures");
}

engine::SystemLanguage systemLanguage()
{
    // In gettext's order of precedence, where the first one set decides. LANGUAGE may hold a list,
    // and only its first entry counts: "ko:en" gives "ko".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string locales = variable(name); !locales.empty())
            return languageOfLocale(locales.substr(0, locales.find(':')));
    return engine::SystemLanguage::English;
}

engine::SystemLanguage languageOfLocale(std::string_view locale)
{
    using enum engine::SystemLanguage;
    // "zh_TW.UTF-8" gives "zh"; a name without any of these marks is kept whole.
    const auto language = locale.substr(0, locale.find_first_of("_-.@"));
    const auto mentions = [&](const char* part) { return locale.find(part) != locale.npos; };
    if (language == "ja")
        return Japanese;
    if (language == "ko")
        return Korean;
    if (language != "zh")
        return English;
    // The script outranks the region, so this test comes first: "zh-Hans-HK" is simplified
    // although it names HK.
    if (mentions("Hans"))
        return ChineseSimplified;
    if (mentions("Hant") || mentions("TW") || mentions("HK") || mentions("MO"))
        return ChineseTraditional;
    return ChineseSimplified;
}

engine::Vec2i parseScreenSize(const std::string& text)
{
    constexpr int SHORTEST = 100, LONGEST = 8192, MOST_OBLONG = 4;
    std::istringstream in(text);
    engine::Vec2i size{0};
    char cross = 0;
    // The last number must run to the end of the text, which turns away "540x960px".
    const bool wellFormed = in >> size.x >> cross >> size.y && cross == 'x' && in.eof();
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    // At 100 pixels wide, a height of 400 passes and 401 doesn't. The limit on the longer side is
    // tested before the product, which therefore can't overflow.
    if (!wellFormed || shorter < SHORTEST || longer > LONGEST || longer > shorter * MOST_OBLONG) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a size like 540x960: each side is {} to {} pixels, and "
                                                "at most {} times the other",
                                                text, SHORTEST, LONGEST, MOST_OBLONG));
    }
    return size;
}

void openInBrowser(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        engine::logError("cannot open {}: {}", address, SDL_GetError());
}

} // namespace platform
