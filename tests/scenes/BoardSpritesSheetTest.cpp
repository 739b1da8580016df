// A contact sheet of every board picture, for looking at them: the atlases' pictures in rows, a small
// mock board that stacks them the way cells do (bubble, duet half, base, overlay, number), and the effects.
// Set PLIMBERRY_SPRITE_SHEET to a file path to have it written, e.g.
//   PLIMBERRY_SPRITE_SHEET=/tmp/sprites.png build/tests_scenes --gtest_filter='BoardSpritesSheet.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/PixelImage.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BoardSprites.h"
#include "scenes/BubblePainting.h"

namespace {

using namespace scenes;

const PaintedSprite* Find(const std::vector<PaintedSprite>& list, std::string_view name) {
    for (const auto& s : list)
        if (s.name == name) return &s;
    return nullptr;
}

// One cell of the mock board: what CellSet would show in each layer.
struct MockCell {
    int color0, color1, base, overlay;
};

void DrawCell(BoardCanvas& sheet, const std::vector<PaintedSprite>& sprites, Vector2 topLeft, const MockCell& cell) {
    const auto layer = [&](std::string_view name) {
        if (const PaintedSprite* s = Find(sprites, name)) sheet.Draw(s->canvas, topLeft);
    };
    if (cell.base == -1 || cell.base == 2) layer(GlobalDefine::atlasBubble_Default[static_cast<std::size_t>(cell.color0)]);
    if (cell.base == 2) layer(GlobalDefine::atlasBubble_Duet[static_cast<std::size_t>(cell.color1)]);
    if (cell.base == 3) layer(BoardSpriteNames::blackHole);
    else if (cell.base >= 0 && cell.base != 2) layer(GlobalDefine::atlasBubble_Special_0[static_cast<std::size_t>(cell.base)]);
    if (cell.overlay >= 5 && cell.overlay <= 13) layer(BoardSpriteNames::Counter(cell.overlay - 4));
    else if (cell.overlay >= 0) layer(GlobalDefine::atlasBubble_Special_1[static_cast<std::size_t>(cell.overlay)]);
}

BoardCanvas ContactSheet() {
    const auto bubbles = PaintBubbleAtlasSprites();
    const auto effects = PaintEffectAtlasSprites();
    constexpr int columns = 10, pitch = kCellPixels + 16, width = columns * pitch + 16;
    const int rows = static_cast<int>((bubbles.size() + columns - 1) / columns);
    const int boardTop = 16 + rows * pitch + 16, boardRows = 6;
    const int effectTop = boardTop + static_cast<int>(boardRows * kCellPixels * 0.866f) + kCellPixels + 16;
    BoardCanvas sheet(width, effectTop + 420);
    sheet.Fill(shapes::RoundRect(sheet.center(), {width * 0.5f, sheet.height() * 0.5f}, 0),
               engine::Paint::Linear({0, 0}, {0, static_cast<float>(sheet.height())}, Color::FromRGBA8(58, 36, 110), Color::FromRGBA8(18, 40, 92)));
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const Vector2 at{16.f + static_cast<float>(i % columns) * pitch, 16.f + static_cast<float>(i / columns) * pitch};
        sheet.Fill(shapes::RoundRect(at + Vector2{kCellPixels * 0.5f, kCellPixels * 0.5f}, {kCellPixels * 0.5f + 4, kCellPixels * 0.5f + 4}, 8),
                   Color(1, 1, 1, 0.07f));
        const BoardCanvas& c = bubbles[i].canvas;
        sheet.Draw(c, at + Vector2{(kCellPixels - c.width()) * 0.5f, (kCellPixels - c.height()) * 0.5f});
    }
    // The mock board: hex rows (odd rows half a cell to the right), every kind at least once.
    std::vector<MockCell> cells;
    for (int color = 0; color < 6; ++color) cells.push_back({color, -1, -1, -1});
    for (int color = 0; color < 6; ++color) cells.push_back({color, (color + 3) % 6, 2, -1});
    for (int base : {0, 1, 3, 4}) cells.push_back({0, -1, base, -1});
    for (int overlay = 0; overlay <= 29; ++overlay) cells.push_back({overlay % 6, (overlay + 2) % 6, overlay == 26 ? 2 : -1, overlay});
    constexpr int perRow = 11;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i / perRow), col = static_cast<int>(i % perRow);
        const Vector2 at{16.f + col * kCellPixels + (row % 2) * kCellPixels * 0.5f, boardTop + row * kCellPixels * 0.866f};
        DrawCell(sheet, bubbles, at, cells[i]);
    }
    // The effects in rows, each row as tall as its tallest picture.
    float x = 16, y = static_cast<float>(effectTop), rowHeight = 0;
    for (const auto& e : effects) {
        if (x + e.canvas.width() > width) {
            x = 16;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        sheet.Draw(e.canvas, {x, y});
        x += e.canvas.width() + 12;
        rowHeight = std::max(rowHeight, static_cast<float>(e.canvas.height()));
    }
    return sheet;
}

TEST(BoardSpritesSheet, LaysOutEveryPicture) {
    const BoardCanvas sheet = ContactSheet();
    EXPECT_GT(sheet.width(), kCellPixels * 10);
    if (const char* path = std::getenv("PLIMBERRY_SPRITE_SHEET")) {
        EXPECT_TRUE(engine::SavePng(sheet.ToImage(), path)) << path;
    }
    // A close-up of one part of the sheet, three times larger, for judging edges and detail.
    if (const char* path = std::getenv("PLIMBERRY_SPRITE_ZOOM")) {
        const char* from = std::getenv("PLIMBERRY_SPRITE_ZOOM_AT");  // "x,y" of the close-up's top-left
        int x0 = 0, y0 = 0;
        if (from) std::sscanf(from, "%d,%d", &x0, &y0);
        const engine::PixelImage full = sheet.ToImage();
        engine::PixelImage zoom(330 * 3, 330 * 3);
        for (int y = 0; y < zoom.height; ++y)
            for (int x = 0; x < zoom.width; ++x) zoom.Set(x, y, full.At(x0 + x / 3, y0 + y / 3));
        EXPECT_TRUE(engine::SavePng(zoom, path)) << path;
    }
}

}  // namespace
