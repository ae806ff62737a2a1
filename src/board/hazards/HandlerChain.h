#pragma once

#include <algorithm>
#include <array>

/// Member functions that are called in the order in which they were added, one for each kind of hazard at most. A
/// change made during a run takes effect from the next run.
template <class Owner, class... Args>
class HandlerChain {
public:
    using Handler = void (Owner::*)(Args...);

    void add(Handler handler) { _handlers.at(_count++) = handler; }
    void remove(Handler handler)
    {
        const auto first = _handlers.begin();
        _count = std::size_t(std::remove(first, first + _count, handler) - first);
    }
    void clear() { _count = 0; }

    void run(Owner& owner, Args... args) const
    {
        const HandlerChain atStart = *this;
        for (std::size_t i = 0; i < atStart._count; ++i)
            (owner.*atStart._handlers[i])(args...);
    }

private:
    std::array<Handler, 5> _handlers{};
    std::size_t _count = 0;
};
