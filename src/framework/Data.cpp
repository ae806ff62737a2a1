/*
 * Reads JSON documents and hands out checked values from them. load() and parse() give the root,
 * and operator[] and items() step inward, each step extending the field path. The as...() methods
 * check type and range before they convert, and a failed check ends in fail(), which throws a
 * DataError with the file and path. Every Data shares ownership of the one parsed document.
 */
#include "framework/Data.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

Data::Data(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field)
    : _value(std::move(value)), _file(std::move(file)), _field(std::move(field))
{
}

Data Data::load(std::string_view resourcePath)
{
    const std::string file = fmt::format("{}.json", resourcePath);
    return parse(readFile(assets().path(file)), file);
}

Data Data::parse(std::string_view text, std::string fileName)
{
    try {
        // The root has an empty field, so its errors name just the file.
        return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), fileName, {}};
    } catch (const nlohmann::json::exception& error) {
        throw DataError(fmt::format("{}: {}", fileName, error.what()));
    }
}

Data Data::inner(const nlohmann::json& value, std::string field) const
{
    // The aliasing constructor shares ownership of the whole document but points at the nested
    // value, so a child stays valid after its parent is gone.
    return {{_value, &value}, _file, std::move(field)};
}

void Data::fail(std::string_view problem) const
{
    // A field "a.b[2]" in "x.json" gives "x.json: a.b[2]: " and then the problem.
    throw DataError(fmt::format("{}: {}{}{}", _file, _field, _field.empty() ? "" : ": ", problem));
}

void Data::require(bool condition, std::string_view problem) const
{
    if (!condition)
        fail(problem);
}

// A field holding null counts as present. On anything but an object this throws.
bool Data::has(std::string_view field) const
{
    require(_value->is_object(), "must be an object");
    return _value->contains(field);
}

Data Data::operator[](std::string_view field) const
{
    // The dot is left out at the root: "a" from the root, then "a.b" from there.
    const std::string path = fmt::format("{}{}{}", _field, _field.empty() ? "" : ".", field);
    // Fails through a child with the longer path, so that the error names the absent field and not
    // its parent.
    if (!has(field))
        inner(*_value, path).fail("is missing");
    return inner(*_value->find(field), path);
}

std::vector<Data> Data::items() const
{
    require(_value->is_array(), "must be a list");
    std::vector<Data> all;
    // The size before the push is the item's index, so the first item is "[0]".
    for (const auto& item : *_value)
        all.push_back(inner(item, fmt::format("{}[{}]", _field, all.size())));
    return all;
}

// The names come in sorted order, not in the order of the file, since nlohmann::json keeps its
// objects sorted.
std::vector<std::string> Data::fields() const
{
    require(_value->is_object(), "must be an object");
    std::vector<std::string> all;
    for (const auto& item : _value->items())
        all.push_back(item.key());
    return all;
}

std::vector<Data> Data::pair() const
{
    // Checks just the count; asVec2() and asVec2i() check each number, so an error there names
    // "[0]" or "[1]".
    require(_value->is_array() && _value->size() == 2, "must be a pair of numbers");
    return items();
}

bool Data::isString() const
{
    return _value->is_string();
}

bool Data::asBool() const
{
    require(_value->is_boolean(), "must be true or false");
    return _value->get<bool>();
}

int Data::asInt(int min, int max) const
{
    // Compared as double, so that 5000000000 is refused before it could be narrowed to an int. A
    // value written as 3.0 is not an integer to the library and fails too.
    if (!_value->is_number_integer() || _value->get<double>() < min || _value->get<double>() > max)
        fail(fmt::format("must be a whole number from {} to {}", min, max));
    return _value->get<int>();
}

float Data::asFloat(float min, float max) const
{
    // The test against 1e30 must come first: it works on the double, and a value such as 1e300
    // does not fit the float conversions after it.
    if (!_value->is_number() || std::abs(_value->get<double>()) > 1e30 || _value->get<float>() < min ||
        _value->get<float>() > max)
        fail(fmt::format("must be a number from {} to {}", min, max));
    return _value->get<float>();
}

float Data::asPositive() const
{
    // asFloat() applies its default range first, so the upper limit is 1e6.
    require(asFloat() > 0, "must be above 0");
    return asFloat();
}

std::string Data::asString() const
{
    require(isString(), "must be a text");
    return _value->get<std::string>();
}

Vec2 Data::asVec2(float min, float max) const
{
    const auto both = pair();
    return {both[0].asFloat(min, max), both[1].asFloat(min, max)};
}

Vec2i Data::asVec2i(int min, int max) const
{
    const auto both = pair();
    return {both[0].asInt(min, max), both[1].asInt(min, max)};
}

std::vector<int> Data::asInts(int min, int max) const
{
    std::vector<int> all;
    for (const Data& item : items())
        all.push_back(item.asInt(min, max));
    return all;
}

Color Data::asColor() const
{
    const std::string text = asString();
    // The length is tested before text[0] is read. These checks also mean that stoul below gets 6
    // or 8 hex digits, which fit in 32 bits.
    require((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
            "must be a colour like #ffd23f");
    const auto value = std::uint32_t(std::stoul(text.substr(1), nullptr, 16));
    // With "#ffd23f80" the shift leaves ffd23f as the colour, and the last byte, 128, gives an
    // alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? rgb(value) : rgb(value >> 8, float(value & 255) / 255);
}

const Sprite* Data::asSprite() const
{
    const Sprite* found = assets().findSprite(asString());
    // An unknown name throws here, so callers do not get a null pointer.
    require(found, "names no sprite");
    return found;
}

Frames Data::asFrames() const
{
    Frames found = assets().findFrames(asString());
    require(!found.empty(), "names no animation");
    return found;
}

const AudioClip* Data::asClip() const
{
    const AudioClip* found = assets().findClip(asString());
    require(found, "names no sound");
    return found;
}

// The match is exact, including case. With attackTypeNames(), "Coin" gives 2, the value of
// AttackType::Coin.
int Data::asIndex(std::span<const std::string_view> names) const
{
    const auto found = std::ranges::find(names, asString());
    if (found == names.end())
        fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

// Only absence keeps the old value; a field that is present but of the wrong type still throws.
void Data::read(std::string_view field, bool& variable) const
{
    if (has(field))
        variable = (*this)[field].asBool();
}

void Data::read(std::string_view field, int& variable, int min, int max) const
{
    if (has(field))
        variable = (*this)[field].asInt(min, max);
}

void Data::read(std::string_view field, float& variable, float min, float max) const
{
    if (has(field))
        variable = (*this)[field].asFloat(min, max);
}
