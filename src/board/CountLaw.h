#pragma once

#include <vector>

/// How many bullets, walls, boxes or fans come at once: the count k has the weight ratio^k. A ratio below 1 favours
/// small counts, one above 1 large counts.
class CountLaw {
public:
    void build(float ratio, int maxCount);
    /// The count that `u`, from 0 to 1, stands for; 0 when there is none up to `limit`.
    int countFor(float u, int limit) const;
    int draw(int limit) const;
    int draw() const { return draw(int(_cumulative.size())); }

private:
    std::vector<float> _cumulative;
};
