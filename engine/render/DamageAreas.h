#pragma once
// The parts of the screen a frame must draw again: rectangles of whole pixels inside the screen, few of them
// (each one drawn again costs a pass over the calls that reach it), joined where one rectangle costs about
// as little as two. Engine-internal.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DamageAreas final {
public:
    DamageAreas(int screenWidth, int screenHeight);

    void Add(RectInt area);
    // Grows the area at `index` to cover `area` too (joining it with any it comes to overlap).
    void Grow(std::size_t index, RectInt area);
    bool empty() const { return list.empty(); }
    const std::vector<RectInt>& areas() const { return list; }
    int64_t pixelCount() const;  // overlaps counted once per area
    // Whether drawing the whole screen costs no more than the areas would.
    bool WorthWholeScreen() const;
    RectInt screen() const { return whole; }

private:
    void JoinOverlapping(std::size_t index);

    RectInt whole;
    std::vector<RectInt> list;
};

}  // namespace engine
