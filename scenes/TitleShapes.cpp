/*
 * Wraps a shape's distance function in a new one, so the results can be painted like any other
 * shape. Sampled trades memory for speed by answering from a grid filled up front, and Softened
 * stretches the distances to widen the edge.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "scenes/TitlePainting.h"

namespace scenes {

Shape Sampled(const Shape& shape, float margin) {
    // The box starts on a whole pixel, and the extra pixel makes up for what the floor shifts.
    // With x 10.4, width 20.2 and margin 3 it runs from 7 to 35, past the 33.6 that is needed.
    const engine::Rect box{std::floor(shape.bounds.x - margin), std::floor(shape.bounds.y - margin),
                           std::ceil(shape.bounds.width + 2 * margin) + 1, std::ceil(shape.bounds.height + 2 * margin) + 1};
    const int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
    auto grid = std::make_shared<std::vector<float>>(static_cast<std::size_t>(w) * h);
    // Distances at the pixel centres, as the canvas asks for them.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) (*grid)[static_cast<std::size_t>(y) * w + x] = shape.distance({box.x + x + 0.5f, box.y + y + 0.5f});
    // The grid is shared, so copies of the returned shape read the same distances and keep them
    // alive.
    return {[grid, box, w, h](Vector2 p) {
                const float fx = p.x - box.x - 0.5f, fy = p.y - box.y - 0.5f;
                // Points beyond the grid count as infinitely far, so the margin must cover the
                // widest outline or shadow drawn from this shape.
                if (fx < 0 || fy < 0 || fx > w - 1 || fy > h - 1) return std::numeric_limits<float>::max();
                // Stopping one short of the last sample keeps a neighbour to blend with: at w 28
                // and fx 27, x0 is 26 and tx is 1.
                const int x0 = std::min(static_cast<int>(fx), w - 2), y0 = std::min(static_cast<int>(fy), h - 2);
                const float tx = fx - x0, ty = fy - y0;
                const auto at = [&](int x, int y) { return (*grid)[static_cast<std::size_t>(y) * w + x]; };
                const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
                const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
                return top + (bottom - top) * ty;
            },
            shape.bounds};
}

Shape Softened(Shape shape, float width) {
    // Distances are divided by k, so at width 4 a point 2 pixels out reads as 0.5. Widths below 1
    // count as 1, which never makes an edge harder than it was.
    const float k = std::max(width, 1.f);
    const engine::Rect box{shape.bounds.x - k, shape.bounds.y - k, shape.bounds.width + 2 * k, shape.bounds.height + 2 * k};
    return {[d = std::move(shape.distance), k](Vector2 p) { return d(p) / k; }, box};
}

}  // namespace scenes
