#pragma once

#include <span>
#include <string>
#include <vector>

namespace common {

/// A placeholder is a slash, a percent sign, one to four letters and a slash: /%s/, /%num/.
struct TextUtil {
    /// One `<color=...>...</color>` in a text. Places are in bytes.
    struct ColorMatch {
        std::size_t index;
        std::size_t length; ///< With both tags.
        std::string color;
        std::string text;
    };

    /// Fills every placeholder with the same text.
    static std::string toRichText(std::string_view content, std::string_view insertStr);
    /// Fills the placeholders from left to right, as far as there are entries.
    static std::string toRichText(std::string_view content, std::span<const std::string> insertArray);
    static std::string toRichText(std::string_view content, std::initializer_list<std::string> insertArray)
    {
        return toRichText(content, std::span{insertArray});
    }

    static std::vector<ColorMatch> analyseColorText(const std::string& str);
    /// What follows the last match of the pattern `target`; without `containSuffix`, only up to its first dot.
    static std::string cut(const std::string& content, const std::string& target, bool containTarget,
                           bool containSuffix);
};

} // namespace common
