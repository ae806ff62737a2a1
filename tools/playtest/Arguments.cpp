/*
 * Splits a playtest command's line into words up front; each reader then takes the next word,
 * checks it and throws PlaytestFailure if it doesn't fit.
 */
#include "playtest/Arguments.h"

#include "playtest/Playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

Arguments::Arguments(std::string_view line)
{
    // The cut comes before the quotes are read, so a # between quotes ends the line too.
    std::istringstream in{std::string(line.substr(0, line.find('#')))};
    for (std::string word; in >> std::quoted(word);)
        _words.push_back(word);
}

std::string Arguments::word()
{
    if (atEnd())
        throw PlaytestFailure("the line ends too soon");
    return _words[_next++];
}

int Arguments::number(std::optional<int> fallback)
{
    if (atEnd() && fallback)
        return *fallback;
    const std::string text = word();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, and a std::string ends in a zero:
    // "12x" leaves *end at the x and is refused, while "-3" parses and is refused by its sign.
    if (error != std::errc{} || *end || value < 0)
        throw PlaytestFailure(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

int Arguments::choice(std::initializer_list<std::string_view> choices)
{
    const std::string text = word();
    const auto found = std::ranges::find(choices, text);
    if (found == choices.end())
        throw PlaytestFailure(fmt::format("\"{}\" is not one of: {}", text, fmt::join(choices, " ")));
    return int(found - choices.begin());
}

void Arguments::finish() const
{
    if (!atEnd())
        throw PlaytestFailure(fmt::format("\"{}\" is one word too many", _words[_next]));
}
