#pragma once

#include <optional>
#include <vector>

/// Picks one of `count` places that is not in `taken`, and adds it there. Empty when all are taken.
std::optional<int> takeFreePlace(int count, std::vector<int>& taken);
