/*
 * Turns a ratio into running shares of the total weight, and picks the first count whose share
 * lies above a given number.
 */
#include "board/CountLaw.h"

#include "framework/Engine.h"

void CountLaw::build(float ratio, int maxCount)
{
    double total = 0;
    for (int k = 1; k <= maxCount; ++k)
        total += std::pow(double(ratio), k);
    _cumulative.clear();
    double sum = 0;
    // With ratio 0.5 and maxCount 2 the entries are 0.667 and 1.
    for (int k = 1; k <= maxCount; ++k) {
        sum += std::pow(double(ratio), k);
        _cumulative.push_back(float(sum / total));
    }
}

int CountLaw::countFor(float u, int limit) const
{
    for (int k = 1; k <= limit && k <= std::ssize(_cumulative); ++k)
        if (u < _cumulative[std::size_t(k - 1)])
            return k;
    return 0;
}

int CountLaw::draw(int limit) const
{
    return countFor(rng().value(), limit);
}
