#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for each index below `count`, on whatever cores are idle, so calls may nest.
/// If any throw, the exception of the lowest index is rethrown at the end.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
