/*
 * Spreads indices over the calling thread and as many extra threads as the shared count of idle
 * cores allows; each thread takes the next index until none is left.
 */
#include "Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore()
{
    // A failed claim gives its decrement back, so the count stays right.
    if (idleCores-- > 0)
        return true;
    ++idleCores;
    return false;
}

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> workers;
    // The caller drains too, so a nested call advances even when no core is idle.
    while (workers.size() + 1 < count && claimCore())
        workers.emplace_back([&] {
            drain();
            ++idleCores;
        });
    drain();
    // Joins the threads, so that `failures` is complete before it is read.
    workers.clear();

    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace bake
