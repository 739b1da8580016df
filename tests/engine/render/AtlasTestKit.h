#pragma once
// Helpers of the atlas tests: a small atlas with what a saved table must keep exactly (straight alpha,
// translucent and fully transparent pixels with colour, pivots, borders, both filters, a name with a slash,
// a pixels-per-unit that no short decimal holds), and a comparison of two atlases sprite by sprite.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace rendertest {

inline std::shared_ptr<engine::SpriteAtlas> SmallAtlas(const std::string& name) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    engine::PixelImage solid(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) solid.Set(x, y, {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(60 * y), 7, 255});
    atlas->Add("Solid", engine::Sprite::Create(engine::Texture::Create(solid, engine::FilterMode::Point), {}, {0.5f, 0.5f}, 100));

    engine::PixelImage frame(9, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 9; ++x) frame.Set(x, y, {200, 100, 50, static_cast<uint8_t>(x == 4 ? 0 : 20 * y + x)});
    atlas->Add("Frame", engine::Sprite::Create(engine::Texture::Create(frame), {}, {0, 1}, 64, {3, 2, 3, 1}));

    engine::PixelImage dot(1, 1);
    dot.Set(0, 0, {1, 2, 3, 4});
    atlas->Add("Nested/Dot", engine::Sprite::Create(engine::Texture::Create(dot), {}, {0.25f, 0.75f}, 100.f / 3.f));
    return atlas;
}

// Same names in the same order, and for each the same pixels, rectangle, pivot, pixels per unit, border and
// filter.
inline ::testing::AssertionResult SameAtlas(const engine::SpriteAtlas& actual, const engine::SpriteAtlas& expected) {
    if (actual.name() != expected.name()) return ::testing::AssertionFailure() << "atlas " << actual.name();
    if (actual.spriteCount() != expected.spriteCount())
        return ::testing::AssertionFailure() << expected.name() << ": " << actual.spriteCount() << " sprites, not "
                                             << expected.spriteCount();
    for (int i = 0; i < expected.spriteCount(); ++i) {
        const engine::Sprite& a = *actual.sprites()[static_cast<std::size_t>(i)];
        const engine::Sprite& e = *expected.sprites()[static_cast<std::size_t>(i)];
        const auto fail = [&](const char* what) {
            return ::testing::AssertionFailure() << expected.name() << "/" << e.name << ": " << what << " differs";
        };
        if (a.name != e.name) return fail("the name");
        const engine::Rect ar = a.rect(), er = e.rect();
        if (ar.x != er.x || ar.y != er.y || ar.width != er.width || ar.height != er.height) return fail("the rectangle");
        if (a.pivot().x != e.pivot().x || a.pivot().y != e.pivot().y) return fail("the pivot");
        if (a.pixelsPerUnit() != e.pixelsPerUnit()) return fail("pixels per unit");
        if (!(a.border() == e.border())) return fail("the border");
        if (a.texture()->filterMode() != e.texture()->filterMode()) return fail("the filter");
        const engine::PixelImage& ap = a.texture()->pixels();
        const engine::PixelImage& ep = e.texture()->pixels();
        if (ap.width != ep.width || ap.height != ep.height || ap.rgba != ep.rgba) return fail("the pixels");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
