#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

/// The words of a line, read from left to right. Double quotes make one word of several, and `#` starts a comment.
/// Every reader throws PlaytestFailure when its word is missing or wrong.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool atEnd() const { return _next == _words.size(); }
    std::string word();
    /// A whole number, zero or more. With a fallback, it may be left out at the end of the line.
    int number(std::optional<int> fallback = {});
    /// The index of the word among the choices.
    int choice(std::initializer_list<std::string_view> choices);
    bool onOrOff() { return choice({"off", "on"}) == 1; }
    /// Fails if any word is left. A command calls it before it acts.
    void finish() const;

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};
