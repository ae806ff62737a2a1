/*
 * Turns the frame's quads, taken from back to front, into vertices grouped by batch. build() moves
 * each quad into the target's space, skips those outside, and has chooseBatch() assign a batch.
 * Only when all are placed does writeVertices() lay the vertices out, since the batches' sizes
 * aren't known before. The batches keep the quads' texture and material pointers, which must stay
 * valid until they are drawn.
 */
#include "platform/gl/Batcher.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace platform {

using namespace engine;

namespace {

constexpr Rect TARGET{{-1, -1}, {1, 1}};
constexpr int TRIANGLE_CORNERS[] = {0, 1, 2, 0, 2, 3};
constexpr int VERTICES_PER_QUAD = std::size(TRIANGLE_CORNERS);

Rect boundsOf(const std::array<Vec2, 4>& c)
{
    return {glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])), glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]))};
}

// The bounds of a tilted quad can cover the target while its corners leave gaps, so only an
// upright one counts.
bool fillsTarget(const std::array<Vec2, 4>& corners, const Rect& bounds)
{
    const bool upright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
    return upright && bounds.contains(TARGET.min) && bounds.contains(TARGET.max);
}

// Compares by value, so separate but equal materials share a batch. Two nulls match, while a null
// and a material don't.
bool drawAlike(const Material* a, const Material* b)
{
    return a == b || (a && b && *a == *b);
}

// Maps -1..1 to a cell: 0 among 48 cells gives 24. Clamping keeps quads that reach past the target
// on the grid.
int cellOf(float position, int cells)
{
    return int(std::clamp((position + 1) * 0.5f * float(cells), 0.0f, float(cells - 1)));
}

} // namespace

void Batcher::build(const DrawList& quads, const Affine& view)
{
    restart();
    _coversTarget = false;
    for (const Quad& quad : quads) {
        Corners corners;
        std::ranges::transform(quad.corners, corners.begin(), [&](Vec2 corner) { return view * corner; });
        const Rect bounds = boundsOf(corners);
        if (!bounds.overlaps(TARGET))
            continue;
        if (quad.opaque && fillsTarget(corners, bounds)) {
            // Nothing placed so far can show through this quad, so it is all dropped.
            restart();
            _coversTarget = true;
        }
        _placed.push_back({&quad, corners, chooseBatch(quad, bounds)});
    }
    writeVertices();
}

void Batcher::restart()
{
    _topBatch = {};
    _placed.clear();
    _batches.clear();
}

// A quad may join the highest batch found in its cells or a later one, as quads within a batch
// keep their order. If its cells hold batches 0 and 2, a match in batch 1 is passed over and one
// in batch 3 is taken.
int Batcher::chooseBatch(const Quad& quad, const Rect& bounds)
{
    const int left = cellOf(bounds.min.x, COLUMNS), right = cellOf(bounds.max.x, COLUMNS);
    const int bottom = cellOf(bounds.min.y, ROWS), top = cellOf(bounds.max.y, ROWS);
    int earliest = 0;
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x)
            earliest = std::max(earliest, _topBatch[y][x]);

    const auto suitable = std::find_if(_batches.begin() + earliest, _batches.end(), [&](const Batch& batch) {
        return batch.texture == quad.texture && batch.opaque == quad.opaque && drawAlike(batch.material, quad.material);
    });
    // Taken before push_back, which can invalidate the iterator. With no match it equals the old
    // size, the index of the new batch.
    const int chosen = int(suitable - _batches.begin());
    if (suitable == _batches.end())
        _batches.push_back({quad.texture, quad.material, quad.opaque});
    _batches[chosen].vertexCount += VERTICES_PER_QUAD;

    for (int y = bottom; y <= top; ++y)
        std::fill_n(&_topBatch[y][left], right - left + 1, chosen);
    return chosen;
}

// Gives each batch one unbroken range: counts of 12 and 6 start at 0 and 12, with 18 vertices in
// all.
void Batcher::writeVertices()
{
    int total = 0;
    for (Batch& batch : _batches) {
        batch.firstVertex = total;
        total += std::exchange(batch.vertexCount, 0); // counted again as the batch is filled
    }
    _vertices.resize(total);

    for (const auto& [quad, corners, batchIndex] : _placed) {
        const Rect& uv = quad->uv;
        const Vec2 uvs[] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
        // A mirrored quad has its uv ends swapped, so they are put in order here.
        const Vec4 rect{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)};
        // An alpha above 1 counts as 1, so it can't brighten the colour.
        const Color color = withAlpha(quad->color, 1) * std::min(quad->color.a, 1.0f);
        Batch& batch = _batches[batchIndex];
        for (const int corner : TRIANGLE_CORNERS)
            _vertices[batch.firstVertex + batch.vertexCount++] = {corners[corner], uvs[corner], color, rect};
    }
}

} // namespace platform
