#pragma once
// A part of a texture drawn as one picture: its rectangle in the texture, the pivot it is placed by, how many
// of its pixels make one world unit, and an optional border for nine-slice stretching (corners keep their
// size, edges and middle stretch).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // pixels
    constexpr bool operator==(const SpriteBorder&) const = default;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite final {
public:
    // `rect` in texture pixels with the origin at the texture's top-left; an empty rect means the whole
    // texture. `pivot` is normalised with (0, 0) at the sprite's bottom-left, as placements expect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
                                          SpriteBorder border = {}, std::string name = {});

    std::string name;
    const std::shared_ptr<Texture>& texture() const { return tex; }
    Rect rect() const { return area; }
    Vector2 pivot() const { return pivotPoint; }
    float pixelsPerUnit() const { return ppu; }
    SpriteBorder border() const { return slices; }
    bool hasBorder() const { return !slices.IsZero(); }
    // Size in world units (pixels / pixelsPerUnit).
    Vector2 worldSize() const { return {area.width / ppu, area.height / ppu}; }

private:
    std::shared_ptr<Texture> tex;
    Rect area;
    Vector2 pivotPoint;
    float ppu = 100.f;
    SpriteBorder slices;
};

}  // namespace engine
