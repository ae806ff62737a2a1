#pragma once

#include <array>
#include <string_view>

/// The radio's repertoire. A set-up picks a pattern by its index; each character is one step, and a dot is a rest.
namespace radio {

inline constexpr int ROWS = 4;
inline constexpr int NO_PATTERN = -1;
inline constexpr char REST = '.';
inline constexpr char LONG_BAR = '2';

/// A line for each row of the board, the lowest first.
using RowPattern = std::array<std::string_view, ROWS>;

// clang-format off

/// 1 is a bar, and 2 a long, fast one.
inline constexpr RowPattern rapMaps[] = {
    {"1...1...1", ".1.1.1.1.", "..1...1..", "....1...1"},
    {"..1.1.1..", "1...1...1", "1.....1.1", "..1..1.1."},
    {"1...1.1.1", "..1.1...1", "1.1...1.1", "......1.."},
    {"1...1.1.1", "..1.1...2", "1.1...1.1", "......2.."},
    {"...2...1..", ".1...1...1", "1..1.1..21", "...1...1.."},
    {"..2...1...", ".1..1...1.", "1...1....1", "..1...1..."},
    {"1.......1", ".1.1.1.1.", "..2...1..", "........."},
    {"1...1.1..", ".1.1...1.", "..1......", "......2.."},
    {"....1.2..", ".2.......", "..1.1...1", ".1...1.1."},
    {"1...1...1", "......1..", "..2...1.1", "....1...."},
    {"..1.1.1..", "1...1...1", "1.....1.1", "..2..1..."},
    {"...2...1.", ".1...1...", "...1.1..2", "1..1...1."},
    {"..2...1..", "....1...1", "1...1....", "..1...1.."},
    {"1", ".", ".", "."},
    {".", "1", ".", "."},
};

/// 1 is a note.
inline constexpr RowPattern musicMaps[] = {
    {"1...1.", "....1.", "..1...", "...1.1"},
    {"...1..", ".1...1", "..1.1.", "...1.1"},
    {"1", ".", ".", "."},
    {".", "1", ".", "."},
};

/// A key in the left or the right column; a capital is a red one.
inline constexpr std::string_view whiteMaps[] = {
    "l.r.l...r.l.r.l.r.l.r",
    "r.ll.r.l.r.ll.rr.l.r.l",
    "r.l.r..R.r.l.R.l.r",
    "ll.r.l..l.R..R.L.r",
    "R.l.r.L.r.l.L.R..r",
};

// clang-format on

inline int stepCount(const RowPattern& pattern)
{
    return int(pattern.front().size());
}

inline char pieceAt(const RowPattern& pattern, int row, int step)
{
    return pattern[std::size_t(row)][std::size_t(step)];
}

} // namespace radio
