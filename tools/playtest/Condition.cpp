/*
 * Parses a three-word question and answers it against a JSON snapshot of the state. The
 * constructor takes the words apart, then `holds` follows the dotted path and compares what it
 * finds. A path that leads nowhere gives null instead of an error, so a script can ask about a
 * hero or a boss that is not there yet.
 */
#include "playtest/Condition.h"

#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {

using Json = nlohmann::ordered_json;

// The whole text must be a number: "12" parses, while "12px" gives nothing because `end` stops
// before the x.
template <class T>
std::optional<T> parse(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

const Json& childOf(const Json& parent, const std::string& key)
{
    // Static, because callers keep a reference to it after the return.
    static const Json absent;
    // A number is an index only in an array, and one past its end gives null. On anything but an
    // object `contains` is false, so a path can run on through null.
    if (const auto index = parse<std::size_t>(key); index && parent.is_array())
        return *index < parent.size() ? parent[*index] : absent;
    return parent.contains(key) ? parent[key] : absent;
}

const Json& follow(const Json& from, const std::string& path)
{
    const std::size_t dot = path.find('.');
    const Json& child = childOf(from, path.substr(0, dot));
    return dot == path.npos ? child : follow(child, path.substr(dot + 1));
}

} // namespace

// Members are initialised in the order the class declares them, which must stay the order of the
// words. The index of the chosen word becomes the Operator, so both lists must match too.
Condition::Condition(Arguments& arguments)
    : _path(arguments.word()),
      _operator(Operator(arguments.choice({"==", "!=", "<", "<=", ">", ">=", "has", "lacks"}))),
      _value(arguments.word()), _number(parse<double>(_value))
{
    // Relies on the four ordering operators standing side by side in the enum. `holds`
    // dereferences `_number` for just these.
    if (_operator >= Operator::Less && _operator <= Operator::AtLeast && !_number)
        throw PlaytestFailure("\"" + _value + "\" is not a number");
}

bool Condition::holds(const Json& state) const
{
    const Json& found = follow(state, _path);
    // What is not a number is neither less nor more than anything.
    const double number = found.is_number() ? found.get<double>() : std::nan("");
    switch (_operator) {
    case Operator::Equal: return equals(found);
    case Operator::Unequal: return !equals(found);
    case Operator::Less: return number < *_number;
    case Operator::AtMost: return number <= *_number;
    case Operator::Greater: return number > *_number;
    case Operator::AtLeast: return number >= *_number;
    case Operator::Has: return isIn(found);
    case Operator::Lacks: return !isIn(found);
    }
    return false;
}

/// The value is read as whatever it is compared with, so `texts has 23` finds the text "23".
bool Condition::equals(const Json& found) const
{
    if (found.is_string())
        return found.get_ref<const std::string&>() == _value;
    // Without a number in `_value` the optional is empty and equals nothing.
    if (found.is_number())
        return found.get<double>() == _number;
    // Booleans and null compare by their JSON text, as in `star == null`.
    return found.dump() == _value;
}

bool Condition::isIn(const Json& found) const
{
    if (found.is_string())
        return found.get_ref<const std::string&>().find(_value) != std::string::npos;
    if (found.is_array())
        return std::any_of(found.begin(), found.end(), [&](const Json& each) { return equals(each); });
    return found.contains(_value);
}
