/*
 * Turns the text of a table into records, one row at a time. readCsv cuts the text into lines and
 * cells, finds the header, makes a record for each row and hands it on once readRow has filled it
 * through the record's own property list. Cells are views into the text, so a handler that wants
 * to keep the key must copy it.
 */
#include "framework/csv/CsvReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace common {
namespace {

constexpr std::string_view LINE_SEPARATOR = "\r\n";

using Pieces = std::vector<std::string_view>;

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result has at least one element.
Pieces split(std::string_view text, std::string_view separator)
{
    Pieces pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

void convert(std::string_view cell, std::string& text)
{
    text = cell;
}

template <class Number>
void convert(std::string_view cell, Number& number)
{
    // The number must fill the whole cell: "12a", " 5" and the empty cell all throw.
    const char* last = cell.data() + cell.size();
    const auto [end, error] = std::from_chars(cell.data(), last, number);
    if (error != std::errc{} || end != last)
        throw CsvError(fmt::format("\"{}\" is not a {}", cell, std::is_integral_v<Number> ? "whole number" : "number"));
}

bool endsTable(std::string_view line)
{
    // A line shorter than three characters can't match, so an empty line counts as a row. The
    // unsigned char keeps tolower defined for bytes above 127.
    return std::ranges::equal(line.substr(0, 3), std::string_view{"end"}, {},
                              [](unsigned char each) { return char(std::tolower(each)); });
}

void readRow(const Pieces& header, const Pieces& cells, CsvRecord& record)
{
    // Extra cells are ignored, as are columns that no property names. A property without a column
    // keeps its default.
    if (cells.size() < header.size())
        throw CsvError(fmt::format("the header has {} cells and this row {}", header.size(), cells.size()));
    for (const CsvRecord::Property& property : record.properties())
        for (std::size_t column = 0; column < header.size(); ++column)
            if (header[column] == property.name)
                property.set(cells[column]);
}

} // namespace

void CsvRecord::Property::set(std::string_view cell) const
{
    std::visit([cell](auto* value) { convert(cell, *value); }, field);
}

void readCsv(std::string_view text, CsvRecordType type, const CsvRowHandler& onRow)
{
    const Pieces lines = split(text, LINE_SEPARATOR);
    const auto isComment = [](std::string_view line) { return line.starts_with("//"); };
    auto line = std::ranges::find_if_not(lines, isComment);
    if (line == lines.end() || line->empty())
        throw CsvError("there is no header line");
    const Pieces header = split(*line, ",");

    try {
        for (++line; line != lines.end() && !endsTable(*line); ++line) {
            if (isComment(*line))
                continue;
            const Pieces cells = split(*line, ",");
            const auto record = type();
            readRow(header, cells, *record);
            onRow(cells.front(), *record);
        }
    } catch (const CsvError& error) {
        throw CsvError(fmt::format("line {}: {}", line - lines.begin() + 1, error.what()));
    }
}

std::vector<int> CsvConfig::stringToIntArray(std::string_view s)
{
    std::vector<int> numbers;
    if (!s.empty())
        for (std::string_view part : split(s, ","))
            convert(part, numbers.emplace_back());
    return numbers;
}

} // namespace common
