/*
 * Starts at a random index and steps upward, wrapping at `count`, until it meets a place not in
 * `taken`.
 */
#include "board/hazards/PlaceProbe.h"

#include "framework/Engine.h"

#include <algorithm>

std::optional<int> takeFreePlace(int count, std::vector<int>& taken)
{
    const int free = count - int(taken.size());
    if (free <= 0)
        return std::nullopt;
    int place = rng().range(0, free);
    // With count 5 and taken {0, 1}, a draw of 0 passes 1 and yields 2.
    while (std::ranges::count(taken, place) > 0)
        place = (place + 1) % count;
    return taken.emplace_back(place);
}
