#pragma once

#include "playtest/Arguments.h"

#include <nlohmann/json_fwd.hpp>

/// `PATH OP VALUE`: a question about the state, such as `hero.life >= 2` or `panels has PauseView`.
class Condition {
public:
    /// Takes its three words.
    explicit Condition(Arguments& arguments);

    /// The first key of the path.
    std::string_view key() const { return std::string_view(_path).substr(0, _path.find('.')); }
    bool holds(const nlohmann::ordered_json& state) const;

private:
    enum class Operator { Equal, Unequal, Less, AtMost, Greater, AtLeast, Has, Lacks };

    bool equals(const nlohmann::ordered_json& found) const;
    bool isIn(const nlohmann::ordered_json& found) const;

    std::string _path;
    Operator _operator;
    std::string _value;
    std::optional<double> _number; ///< The value, if it reads as one.
};
