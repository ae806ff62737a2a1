#pragma once

#include "engine/render/DrawList.h"

namespace platform {

struct Vertex {
    engine::Vec2 position; ///< From (-1, -1) at the target's bottom left to (1, 1).
    engine::Vec2 uv;
    engine::Vec4 color; ///< Premultiplied.
    engine::Vec4 rect;  ///< The lowest and the highest uv of the quad.
};

/// The triangles of one draw call.
struct Batch {
    engine::Texture* texture;
    const engine::Material* material;
    bool opaque;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Turns sorted quads into few draw calls that give the same picture. It leaves out what can't be seen, and lets a
/// quad join an earlier batch when it overlaps nothing that is drawn in between.
class Batcher {
public:
    void build(const engine::DrawList& quads, const engine::Affine& view);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    /// An opaque quad hides all that the target held before.
    bool coversTarget() const { return _coversTarget; }

private:
    using Corners = std::array<engine::Vec2, 4>;
    struct Placed {
        const engine::Quad* quad;
        Corners corners;
        int batch;
    };

    // Overlaps are judged on a grid: it errs on the safe side, and costs the same however many quads there are.
    static constexpr int COLUMNS = 48, ROWS = 80;

    void restart();
    int chooseBatch(const engine::Quad& quad, const engine::Rect& bounds);
    void writeVertices();

    std::array<std::array<int, COLUMNS>, ROWS> _topBatch{}; ///< The last batch that draws in each cell.
    std::vector<Placed> _placed;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    bool _coversTarget = false;
};

} // namespace platform
