#pragma once

#include "framework/Engine.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <stdexcept>

/// Reads "FILE: FIELD: what is wrong".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a JSON data file. It knows where it stands, so that every bad value gives a DataError with its file and
/// field.
class Data {
public:
    /// A baked document, such as "Data/levels/0".
    static Data load(std::string_view resourcePath);
    static Data parse(std::string_view text, std::string fileName);

    bool has(std::string_view field) const;
    Data operator[](std::string_view field) const;
    std::vector<Data> items() const;
    std::vector<std::string> fields() const;
    bool isString() const;

    bool asBool() const;
    int asInt(int min = -1'000'000, int max = 1'000'000) const;
    float asFloat(float min = -1e6f, float max = 1e6f) const;
    /// Above zero.
    float asPositive() const;
    std::string asString() const;
    Vec2 asVec2(float min = -1e6f, float max = 1e6f) const;
    Vec2i asVec2i(int min = -1'000'000, int max = 1'000'000) const;
    std::vector<int> asInts(int min = -1'000'000, int max = 1'000'000) const;
    Color asColor() const; ///< "#rrggbb" or "#rrggbbaa".
    const Sprite* asSprite() const;
    Frames asFrames() const;
    const AudioClip* asClip() const;
    /// The place of the text among `names`.
    int asIndex(std::span<const std::string_view> names) const;

    /// Optional fields: `variable` keeps its value when the field is absent.
    void read(std::string_view field, bool& variable) const;
    void read(std::string_view field, int& variable, int min = 0, int max = 1'000'000) const;
    void read(std::string_view field, float& variable, float min = 0, float max = 1e6f) const;

    [[noreturn]] void fail(std::string_view problem) const;
    void require(bool condition, std::string_view problem) const;

private:
    Data(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field);
    Data inner(const nlohmann::json& value, std::string field) const;
    std::vector<Data> pair() const;

    std::shared_ptr<const nlohmann::json> _value; ///< Keeps the whole document alive.
    std::string _file;
    std::string _field;
};
