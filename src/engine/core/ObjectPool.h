#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Keeps hidden copies of templates, to be handed out again.
class ObjectPool : public Component {
public:
    static constexpr int NO_LIMIT = -1;

    /// Does nothing for a template that already has a pool.
    void addPool(Template source, int preload = 0, int limit = NO_LIMIT);
    bool hasPool(Template source) const;
    /// A shown copy at the parent's origin, with scale 1; null only when the template's limit is reached.
    Object* spawn(Template source, Object& parent);
    /// Hides the copy and takes it back. A copy that is back already is left alone.
    void despawn(Object& copy);

private:
    struct Pool {
        Template source;
        int limit;
        std::vector<Object*> copies;
        std::vector<Object*> idle;
    };

    Pool& poolOf(Template source);
    void grow(Template source);

    std::vector<Pool> _pools;
};

} // namespace engine
