/*
 * Queues the fonts: two Latin ones are copied whole, and four CJK ones are cut down to the
 * characters that their documents use. The list of code points is both the job's inputs and what
 * cutFont hands to hb-subset, so a changed translation cuts a font again only if its set of
 * characters changes.
 */
#include "Job.h"
#include "Process.h"

#include <bit>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

namespace bake {
namespace {

constexpr const char* BOLD_FONT = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* REGULAR_FONT = "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf";
constexpr const char* CJK_FONTS = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr unsigned LAST_LATIN_1 = 0xff;

struct Subset {
    const char* output;
    const char* document;
    // Which font inside the collection file to cut from.
    int face;
};

constexpr Subset SUBSETS[] = {{"fonts/ja.otf", "DocJa.json", 0},
                              {"fonts/ko.otf", "DocKo.json", 1},
                              {"fonts/sc.otf", "Doc.json", 2},
                              {"fonts/tc.otf", "DocTr.json", 3}};

/// The code points of a document, with its escapes resolved.
std::set<unsigned> charactersOf(const fs::path& document)
{
    // A missing document counts as having no characters; its font is still cut, with the English
    // symbols and the space.
    if (!fs::exists(document))
        return {};
    std::string text;
    try {
        text = nlohmann::json::parse(readFile(document)).dump();
    } catch (const nlohmann::json::exception& error) {
        throw Error(document, error.what());
    }

    std::set<unsigned> characters;
    for (std::size_t at = 0; at < text.size();) { // the parser has checked the UTF-8
        const unsigned char lead = text[at++];
        // The leading one bits give the length of the sequence. For the bytes e3 81 82 it is 3,
        // the mask 0x0f leaves 3, and two steps of six bits give 0xc1 and then 0x3042. ASCII has
        // none, so its seven bits are taken as they are and the loop does not run.
        const int length = std::countl_one(lead);
        unsigned character = lead & (0x7f >> length);
        for (int i = 1; i < length; ++i)
            character = character << 6 | (text[at++] & 0x3f);
        characters.insert(character);
    }
    return characters;
}

Product cutFont(const Subset& subset, const std::string& codePoints)
{
    const ScratchFolder scratch;
    writeFile(scratch.file("characters"), codePoints);
    runProgram({"hb-subset", CJK_FONTS, fmt::format("--face-index={}", subset.face),
                "--unicodes-file=" + scratch.file("characters"), "--output-file=" + scratch.file("font.otf")},
               CJK_FONTS);
    return {{{subset.output, readFile(scratch.file("font.otf"))}}, {}};
}

void addWholeFont(Jobs& jobs, const std::string& output, const fs::path& font)
{
    const std::string bytes = readFile(font);
    jobs.push_back({output, font, bytes, [=] { return Product{{{output, bytes}}, {}}; }});
}

} // namespace

void addFontJobs(Jobs& jobs, const fs::path& assets)
{
    addWholeFont(jobs, "fonts/bold.otf", BOLD_FONT);
    addWholeFont(jobs, "fonts/regular.otf", REGULAR_FONT);

    // The CJK faces also stand in for symbols in English texts that the Latin font lacks.
    const std::set<unsigned> english = charactersOf(assets / "lang/DocEn.json");
    for (const Subset& subset : SUBSETS) {
        const fs::path document = assets / "lang" / subset.document;
        std::set<unsigned> characters = charactersOf(document);
        // Starts after the last Latin-1 character, so an English "é" is not added but an arrow is.
        characters.insert(english.upper_bound(LAST_LATIN_1), english.end());
        characters.insert(' ');
        // The set is sorted, so the same characters give the same text and therefore the same key.
        const std::string codePoints = fmt::format("{:x}\n", fmt::join(characters, "\n"));
        jobs.push_back({subset.output, document, codePoints, [=] { return cutFont(subset, codePoints); }});
    }
}

} // namespace bake
