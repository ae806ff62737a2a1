/*
 * Writes a level as two JSON documents, one for the record and one for its art, music and hazards.
 * The json() overloads turn single values into text, Fields joins them in the order they were
 * added, and picture() draws the board as rows of characters. Cells are matched with colours and
 * sprites by index, so those lists must follow the order of record.grids.
 */
#include "board/editor/LevelText.h"

#include "bosses/BossCatalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

std::string json(std::string_view text)
{
    // dump() adds the quotes and escapes what needs it; it throws on text that is not valid UTF-8.
    return nlohmann::json(text).dump();
}

template <class Number>
std::string json(glm::vec<2, Number> pair)
{
    return fmt::format("[{}, {}]", pair.x, pair.y);
}

std::string json(Color color)
{
    // The half rounds to the nearest byte: 0.78 gives 199.4 and so 199, where plain truncation of
    // 198.9 would give 198. Channels must lie between 0 and 1 to fit two digits.
    const glm::ivec4 bytes{color * 255.0f + 0.5f};
    // Opaque colours leave the alpha out: white is "#ffffff", and white at half alpha "#ffffff80".
    const std::string alpha = bytes.a == 255 ? "" : fmt::format("{:02x}", bytes.a);
    return fmt::format("\"#{:02x}{:02x}{:02x}{}\"", bytes.r, bytes.g, bytes.b, alpha);
}

// A list is written as the name of its first frame without the number, so "tile-0" becomes "tile".
// The list must not be empty.
std::string json(const Frames& list)
{
    const std::string_view first = list[0]->name;
    return json(first.ends_with("-0") ? first.substr(0, first.size() - 2) : first);
}

// Takes bool as well, which fmt prints as true or false.
std::string json(std::integral auto number)
{
    return fmt::format("{}", number);
}

// fmt prints the shortest decimal that reads back as the same value.
std::string json(std::floating_point auto number)
{
    return fmt::format("{}", number);
}

/// A list with an item on each line.
std::string lines(const std::vector<std::string>& items)
{
    return items.empty() ? "[]" : fmt::format("[\n    {}\n  ]", fmt::join(items, ",\n    "));
}

class Fields {
public:
    void add(std::string_view name, const auto& value) { addText(name, json(value)); }
    // The text goes in unchanged, so it must already be JSON.
    void addText(std::string_view name, std::string_view text)
    {
        _all.push_back(fmt::format("\"{}\": {}", name, text));
    }
    bool empty() const { return _all.empty(); }
    std::string inOneLine() const { return fmt::format("{{{}}}", fmt::join(_all, ", ")); }
    std::string asDocument() const { return fmt::format("{{\n  {}\n}}\n", fmt::join(_all, ",\n  ")); }

private:
    std::vector<std::string> _all;
};

/// The board from the top row down, with `mark(i)` on cell i of the record.
std::string picture(const MapData& record, auto mark)
{
    // max holds the last indices, hence the + 1. Rows are flipped because y counts upward: with
    // max.y = 7, cell (2, 7) lands in the first row at column 2, and y = 0 in the eighth row.
    std::vector<std::string> rows(std::size_t(record.max.y) + 1, std::string(std::size_t(record.max.x) + 1, '.'));
    for (std::size_t i = 0; i < record.grids.size(); ++i)
        rows[std::size_t(record.max.y - record.grids[i].y)][std::size_t(record.grids[i].x)] = mark(i);
    for (std::string& row : rows)
        row = json(row);
    return lines(rows);
}

std::string formatHazard(const MapItemData& hazard)
{
    Fields fields;
    fields.add("mapItemType", MAP_ITEM_NAMES[std::size_t(hazard.mapItemType)]);
    fields.add("initStarNum", hazard.initStarNum);
    // Whatever is skipped here and below must be the value that a reader assumes for a missing
    // field.
    if (hazard.endStarNum != -1)
        fields.add("endStarNum", hazard.endStarNum);
    fields.add("timeRange", hazard.timeRange);
    fields.add("maxNum", hazard.maxNum);
    if (hazard.numRate != Vec2{0})
        fields.add("numRate", hazard.numRate);
    if (hazard.windSpeed != 0)
        fields.add("windSpeed", hazard.windSpeed);
    if (hazard.mapItemType == MapItemType::FAN || hazard.mapItemType == MapItemType::FLOWER)
        fields.add("windGapRange", hazard.windGapRange);
    return fields.inOneLine();
}

std::vector<std::string> formatEach(const auto& items, auto format)
{
    std::vector<std::string> all;
    std::ranges::transform(items, std::back_inserter(all), format);
    return all;
}

} // namespace

std::string formatMapData(const MapData& record)
{
    Fields fields, tints;
    fields.add("mapName", record.mapName);
    fields.add("resoursePath", record.resoursePath);
    fields.addText("grids", picture(record, [](std::size_t) { return '#'; }));
    // Only tinted cells are written, under keys such as "3,0". sprColor may be shorter than grids,
    // but not longer.
    for (std::size_t i = 0; i < record.sprColor.size(); ++i)
        if (record.sprColor[i] != WHITE)
            tints.add(fmt::format("{},{}", record.grids[i].x, record.grids[i].y), record.sprColor[i]);
    if (!tints.empty())
        fields.addText("sprColor", tints.inOneLine());
    fields.add("startPoint", record.startPoint);
    if (record.restrictBeforeBoss) {
        fields.add("restrictBeforeBoss", true);
        fields.add("minLoc", record.minLoc);
        fields.add("maxLoc", record.maxLoc);
    }
    fields.add("offset", record.offset);
    fields.add("mapScale", record.mapScale);
    fields.add("cameraColor", record.cameraColor);
    fields.add("bulletGerGap", record.bulletGerGap);
    fields.add("bulletSpeedRange", record.bulletSpeedRange);
    fields.add("bulletNumRefValRange", record.bulletNumRefValRange);
    if (!record.isBulletRotate)
        fields.add("isBulletRotate", false);
    fields.add("maxStar", record.maxStar);
    fields.add("bossStar", record.bossStar);
    fields.add("bossHP", record.bossHP);
    return fields.asDocument();
}

std::string formatMapResourse(const MapResourse& resource, const MapData& record)
{
    Fields fields;
    // The music is required, while the background name, boss and underside are optional.
    fields.add("bgm", resource.bgm->name);
    if (!resource.mapBg.empty())
        fields.add("mapBg", resource.mapBg);
    if (resource.bossTf)
        fields.add("bossTf", resource.bossTf->kind.name);
    fields.add("gridSpr", resource.gridSpr);
    fields.addText("spr", picture(record, [&](std::size_t i) {
                       // Each cell shows its sprite's place in gridSpr, so the third sprite is
                       // '2'. This needs every tile's sprite to be in gridSpr, and no more than
                       // ten of them for single digits.
                       return char('0' +
                                   (std::ranges::find(resource.gridSpr, resource.spr[i]) - resource.gridSpr.begin()));
                   }));
    // gridEdgeSmall decides for all three outline sets, which are written together or not at all.
    if (!resource.gridEdgeSmall.empty()) {
        fields.add("cornerSpr", resource.cornerSpr);
        fields.add("gridEdge", resource.gridEdge);
        fields.add("gridEdgeSmall", resource.gridEdgeSmall);
    }
    if (resource.underside)
        fields.add("underside", resource.underside->name);
    fields.add("bulletSprs", resource.bulletSprs);
    // The lambda is needed because json is a set of overloads and cannot be passed by name.
    const auto colors = formatEach(resource.bulletExplode, [](Color color) { return json(color); });
    fields.addText("bulletExplode", fmt::format("[{}]", fmt::join(colors, ", ")));
    fields.addText("mapItemDatas", lines(formatEach(resource.mapItemDatas, formatHazard)));
    return fields.asDocument();
}
