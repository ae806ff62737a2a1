/*
 * Reads SVG sheets and cuts them into sprites that can each be rendered alone. SheetReader loads a
 * sheet and the shared files around it, gathers their pieces into one text of definitions, and
 * checks each sprite's references before making it. Sprite::render then wraps that text and the
 * sprite's own body in a new SVG document the size of its box. Sprites keep text rather than
 * nodes, so they outlive the reader and its documents.
 */
#include "Sheet.h"

#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr double DEFAULT_SCALE = 3;

using Node = pugi::xml_node;

std::string textOf(Node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// A sprite's own attribute, or else the root's.
pugi::xml_attribute inherited(Node node, const char* name)
{
    return node.attribute(name) ? node.attribute(name) : node.parent().attribute(name);
}

bool isSprite(Node node)
{
    // The box may come from the parent, so a data-box on the root makes a sprite of each group
    // with an id directly below it.
    return std::string_view(node.name()) == "g" && node.attribute("id") && inherited(node, "data-box");
}

/// The attributes that a sheet's root hands down to its sprites.
std::string presentationOf(Node root)
{
    pugi::xml_document scratch;
    Node copy = scratch.append_child("svg");
    for (const pugi::xml_attribute attribute : root.attributes())
        copy.append_copy(attribute);
    // Sprite::render writes these itself, and an attribute given twice would make the document
    // malformed.
    for (const char* name : {"viewBox", "width", "height", "preserveAspectRatio", "xmlns", "xmlns:xlink"})
        copy.remove_attribute(name);
    // The copy has no children and prints as one closed tag. From a root with only a red fill,
    // this keeps the fill attribute and its leading space. Searching for the last slash passes
    // over slashes inside values.
    const std::string tag = textOf(copy);
    const std::size_t start = std::string_view("<svg").size();
    return tag.substr(start, tag.rfind('/') - start);
}

// Holds the parsed documents of one sheet and its shared files. The constructor collects all
// definitions and ids, so both are complete when sprites() checks and builds.
class SheetReader {
public:
    SheetReader(const fs::path& file, const fs::path& artRoot) : _file(file), _root(load(file))
    {
        // The first element with an id wins: the sheet's pieces, then shared pieces, then the sheet's sprites.
        const bool single = !_root.find_child(isSprite);
        for (const Node child : _root.children())
            if (!isSprite(child))
                define(child);
        // Nearer files come first, so their ids hide the same ids further up. Only the defs
        // directly below a shared file's root are taken.
        for (const fs::path& shared : sharedFilesFor(file.parent_path(), artRoot))
            for (const Node defs : load(shared).children("defs"))
                define(defs);
        // Sprites are defined as well as listed, so that one sprite can use another.
        for (const Node child : _root.children()) {
            if (isSprite(child)) {
                define(child);
                _spriteNodes.push_back(child);
            }
        }
        // Without sprite groups the whole sheet is one sprite. Its children are also among the
        // definitions, but what stands in defs is not drawn by itself, so nothing appears twice.
        if (single)
            _spriteNodes.push_back(_root);
    }

    std::vector<Sprite> sprites()
    {
        std::vector<Sprite> result;
        for (const Node node : _spriteNodes) {
            checkUses(node);
            result.push_back(spriteOf(node));
        }
        return result;
    }

private:
    Node load(const fs::path& file)
    {
        const std::string text = readFile(file);
        pugi::xml_document& document = _documents.emplace_back();
        // Whitespace between elements is kept, since it can be a visible space in text.
        const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed) {
            // The parser reports an offset, so the line is one more than the number of line breaks
            // before it.
            const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
            throw Error(file, fmt::format("line {}: {}", line, parsed.description()));
        }
        if (!document.child("svg"))
            throw Error(file, "has no <svg> root");
        return document.child("svg");
    }

    void define(Node node)
    {
        *_definitions += textOf(node);
        indexIds(node);
    }

    void indexIds(Node node)
    {
        // emplace leaves an existing entry alone, which is what makes the first element with an id
        // win.
        if (const auto id = node.attribute("id"))
            _ids.emplace(id.value(), node);
        for (const Node child : node.children())
            indexIds(child);
    }

    /// The renderer would silently leave out a piece that it cannot find.
    void checkUses(Node node)
    {
        // Each node is visited once, which saves repeated work on common pieces and ends the
        // recursion if pieces use each other in a circle.
        if (!_checked.insert(node).second)
            return;
        if (std::string_view(node.name()) == "use") {
            // A plain href goes before xlink:href. Only a link to an id known here passes, so one
            // to another file is refused.
            const std::string link = node.attribute("href").as_string(node.attribute("xlink:href").value());
            if (!link.starts_with('#') || !_ids.contains(link.substr(1)))
                throw Error(_file, fmt::format("use of \"{}\", which is not defined", link));
            // The piece may itself use others, so the check follows it.
            checkUses(_ids.at(link.substr(1)));
        }
        for (const Node child : node.children())
            checkUses(child);
    }

    // Accepts commas or spaces, as in "0,0 10,20". Text after the fourth number is an error, so "0
    // 0 10 20px" fails on "px", and an empty or missing attribute fails at the first number.
    std::array<double, 4> fourNumbers(std::string text, const std::string& what) const
    {
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::array<double, 4> numbers{};
        std::string extra;
        if (!(stream >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]) || stream >> extra)
            throw Error(_file, what + " must be four numbers");
        return numbers;
    }

    Sprite spriteOf(Node node) const
    {
        const bool single = node == _root;
        Sprite sprite;
        sprite.file = _file;
        sprite.id = single ? _file.stem().string() : node.attribute("id").value();

        const char* boxName = single ? "viewBox" : "data-box";
        const auto box =
            fourNumbers(inherited(node, boxName).value(), fmt::format("the {} of \"{}\"", boxName, sprite.id));
        sprite.box = {box[0], box[1], box[2], box[3]};
        // The default stands in only for a missing attribute. A value that isn't a number reads as
        // 0 and is refused below.
        sprite.scale = inherited(node, "data-scale").as_double(DEFAULT_SCALE);
        // Asking for "above zero" and negating it also catches a scale that is NaN.
        if (!(sprite.box.width > 0 && sprite.box.height > 0 && sprite.scale > 0))
            throw Error(_file, fmt::format("the size and scale of \"{}\" must be above zero", sprite.id));
        if (const auto slice = inherited(node, "data-slice")) {
            sprite.slice = fourNumbers(slice.value(), fmt::format("the data-slice of \"{}\"", sprite.id));
            sprite.sliced = true;
        }

        sprite.rootAttributes = presentationOf(_root);
        // All sprites of the sheet share this one string, so it must not change once they are
        // made.
        sprite.definitions = _definitions;
        // A group is kept with its own tag and attributes. For a whole sheet only the children are
        // kept, because render supplies the outer svg element.
        if (!single)
            sprite.body = textOf(node);
        else
            for (const Node child : node.children())
                sprite.body += textOf(child);
        return sprite;
    }

    fs::path _file;
    // Nodes point into their documents, and a list never moves its elements as it grows. It must
    // be declared before `_root`, whose initializer already adds to it.
    std::list<pugi::xml_document> _documents;
    Node _root;
    std::vector<Node> _spriteNodes;
    std::shared_ptr<std::string> _definitions = std::make_shared<std::string>();
    std::map<std::string, Node> _ids;
    std::set<Node> _checked;
};

// Rounds up, but ignores a tiny excess from floating point: 64.2 gives 65, while 64.0000001 gives
// 64. The bounds keep the result at 1 or more and within the range of int.
int wholePixels(double length)
{
    constexpr double ROUNDING_SLACK = 1e-6;
    return static_cast<int>(std::clamp(std::ceil(length - ROUNDING_SLACK), 1.0, 1e6));
}

} // namespace

// A box 10.5 units wide at 3 pixels to a unit needs 31.5 pixels and gets 32; turning off the
// aspect ratio lets the box stretch over the difference. `definitions` must be set, as readSheet
// does.
Image Sprite::render(double pixelsPerUnit) const
{
    const int width = wholePixels(box.width * pixelsPerUnit);
    const int height = wholePixels(box.height * pixelsPerUnit);
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {} )"
        R"(viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
        rootAttributes, box.x, box.y, box.width, box.height, width, height, *definitions, body);
    return renderSvg(svg, width, height, file);
}

bool isShared(const fs::path& file)
{
    return file.filename().string().starts_with('_');
}

std::vector<fs::path> svgFilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder))
        if (file.extension() == ".svg" && !file.filename().string().starts_with('.'))
            files.push_back(file);
    // Directory order is unspecified, so sorting keeps results the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> sharedFilesFor(const fs::path& folder, const fs::path& artRoot)
{
    std::vector<fs::path> shared;
    // The climb ends only at `artRoot`, so `folder` must be that folder or lie below it. Comparing
    // the folders themselves allows for different spellings of one path.
    for (fs::path level = folder;; level = level.parent_path()) {
        std::ranges::copy_if(svgFilesIn(level), std::back_inserter(shared), isShared);
        if (fs::equivalent(level, artRoot))
            return shared;
    }
}

std::vector<Sprite> readSheet(const fs::path& file, const fs::path& artRoot)
{
    return SheetReader(file, artRoot).sprites();
}

} // namespace bake
