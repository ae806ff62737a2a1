/*
 * Text helpers built on regular expressions: they fill placeholders, find colour tags and cut out
 * the end of a text. Patterns that never change are compiled once and kept.
 */
#include "framework/TextUtil.h"

#include <regex>

namespace common {
namespace {

const std::regex& placeholder()
{
    static const std::regex pattern{"/%[a-zA-Z]{1,4}/"};
    return pattern;
}

} // namespace

std::string TextUtil::toRichText(std::string_view content, std::string_view insertStr)
{
    std::string filled, rest{content};
    // Only the text after each match is searched again, so a placeholder inside insertStr stays as
    // it is. "a/%s/b/%s/" with "1" becomes "a1b1".
    for (std::smatch match; std::regex_search(rest, match, placeholder()); rest = match.suffix())
        filled.append(match.prefix()).append(insertStr);
    return filled + rest;
}

std::string TextUtil::toRichText(std::string_view content, std::span<const std::string> insertArray)
{
    std::string text{content};
    // Each entry fills the leftmost placeholder still in the text. Spare entries are ignored, and
    // spare placeholders stay.
    for (const std::string& entry : insertArray)
        if (std::smatch match; std::regex_search(text, match, placeholder()))
            text.replace(match.position(), match.length(), entry);
    return text;
}

std::vector<TextUtil::ColorMatch> TextUtil::analyseColorText(const std::string& str)
{
    // The lazy group ends at the first closing tag, and [\s\S] lets the text run over line breaks.
    static const std::regex tag{R"(<\s*color\s*=\s*([A-Za-z0-9#]*)\s*>([\s\S]*?)</color>)"};
    std::vector<ColorMatch> all;
    for (std::sregex_iterator match{str.begin(), str.end(), tag}, end; match != end; ++match)
        all.push_back({std::size_t(match->position()), std::size_t(match->length()), match->str(1), match->str(2)});
    return all;
}

std::string TextUtil::cut(const std::string& content, const std::string& target, bool containTarget, bool containSuffix)
{
    const std::regex pattern{target};
    std::string piece = content;
    // Each match overwrites the piece, so the last one counts; without a match the whole content
    // remains. "a/b/c.png" cut at "/" gives "c.png", or "c" without the suffix.
    for (std::sregex_iterator match{content.begin(), content.end(), pattern}, end; match != end; ++match)
        piece = match->suffix();
    if (containTarget)
        piece.insert(0, target);
    return containSuffix ? piece : piece.substr(0, piece.find('.'));
}

} // namespace common
