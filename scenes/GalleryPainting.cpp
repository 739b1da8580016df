/*
 * Draws the gallery's seven pictures on canvases of fixed pixel size and lists them with their
 * names and pixel density. In each painter the order of fills is the order of layers, from the
 * shadow or outline at the back to the highlight or mark in front, with y running down. The pieces
 * meant for tinting keep to white and grey, while the padlock and the flag carry their own
 * colours. RegisterGallerySprites passes on only the atlas name.
 */
#include "scenes/GalleryPainting.h"

#include <string>

#include "scenes/Palette.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// Enters only the density here, since the canvases below are given straight in pixels. Changing it
// alters the size the sprites stand for, not the number of pixels painted.
constexpr float kDetail = 2;
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);

BoardCanvas PaintPiece() {
    constexpr int size = 64;
    BoardCanvas canvas(size, size);
    const Vector2 c = canvas.center();
    const float s = static_cast<float>(size);
    // The grey tile fills the canvas and the lighter one ends at 0.44 of it, so a bevel of nearly
    // 4 pixels stays visible on each side.
    canvas.Fill(shapes::RoundRect(c, {s * 0.5f, s * 0.5f}, s * 0.08f), Color(0.78f, 0.78f, 0.8f, 1));
    canvas.Fill(shapes::RoundRect(c, {s * 0.44f, s * 0.44f}, s * 0.07f),
                Paint::Linear({0, 0}, {0, s}, Color::White(), Color(0.86f, 0.86f, 0.88f, 1)));
    // A knob in the middle, the mark of a jigsaw piece.
    canvas.Fill(shapes::Circle(c, s * 0.12f), Color(0.9f, 0.9f, 0.92f, 1));
    canvas.Fill(shapes::Ring(c, s * 0.12f, 1.5f), Color(0.7f, 0.7f, 0.74f, 1));
    return canvas;
}

BoardCanvas PaintLock() {
    constexpr int size = 160;
    BoardCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Vector2 body{s * 0.5f, s * 0.64f};
    canvas.Fill(shapes::Arc({s * 0.5f, s * 0.40f}, s * 0.19f, s * 0.055f, 0, 180), Color::FromRGBA8(220, 220, 235));
    // The body's shape grown by 3 pixels serves as its dark outline, so it has to be filled before
    // the body itself.
    canvas.Fill(shapes::Grow(shapes::RoundRect(body, {s * 0.3f, s * 0.22f}, s * 0.07f), 3), palette::kPlumDeep);
    canvas.Fill(shapes::RoundRect(body, {s * 0.3f, s * 0.22f}, s * 0.07f),
                Paint::Linear(body - Vector2{0, s * 0.22f}, body + Vector2{0, s * 0.22f}, Lighten(kGold, 0.3f), Darken(kGold, 0.2f)));
    canvas.Fill(shapes::Circle(body - Vector2{0, s * 0.03f}, s * 0.05f), palette::kPlumDeep);
    canvas.Fill(shapes::Capsule(body, body + Vector2{0, s * 0.1f}, s * 0.022f), palette::kPlumDeep);
    return canvas;
}

BoardCanvas PaintDot() {
    BoardCanvas canvas(24, 24);
    // A radius of 10 on a canvas of 24 leaves 2 pixels clear on each side.
    canvas.Fill(shapes::Circle(canvas.center(), 10), Color::White());
    return canvas;
}

BoardCanvas PaintStep() {
    constexpr int size = 120;
    BoardCanvas canvas(size, size);
    const Vector2 c = canvas.center();
    const float r = size * 0.5f - 3;
    // With r at 57, the shadow's lower edge is at 60 + 4 + 55 = 119 and the button's at 117. The
    // shadow therefore shows 2 pixels below the button and still fits the canvas of 120.
    canvas.Fill(shapes::Circle(c + Vector2{0, 4}, r - 2), Color(0, 0, 0, 0.25f));
    canvas.Fill(shapes::Circle(c, r), Color(0.85f, 0.85f, 0.88f, 1));
    canvas.Fill(shapes::Circle(c, r - 7), Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Color::White(), Color(0.8f, 0.8f, 0.84f, 1)));
    canvas.Fill(shapes::Ellipse(c - Vector2{r * 0.25f, r * 0.45f}, r * 0.35f, r * 0.16f, -20), Color(1, 1, 1, 0.55f));
    return canvas;
}

BoardCanvas PaintFlag() {
    constexpr int size = 120;
    BoardCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    canvas.Fill(shapes::Capsule({s * 0.3f, s * 0.12f}, {s * 0.3f, s * 0.92f}, s * 0.035f), Color::FromRGBA8(120, 80, 60));
    canvas.Fill(shapes::Polygon({{s * 0.33f, s * 0.14f}, {s * 0.86f, s * 0.3f}, {s * 0.33f, s * 0.5f}}),
                Paint::Linear({0, s * 0.14f}, {0, s * 0.5f}, Color::FromRGBA8(255, 110, 150), Color::FromRGBA8(220, 50, 110)));
    // At the star's x of 0.5 the cloth spans about 0.19 to 0.44 of the height, so a centre at 0.31
    // puts the star in its middle.
    canvas.Fill(shapes::Star({s * 0.5f, s * 0.31f}, 5, s * 0.07f, s * 0.03f), kGold);
    return canvas;
}

// The bends stay within 12 pixels of each corner. The sides between them are straight, so they can
// be stretched to any tile size without distortion.
BoardCanvas PaintFrame() {
    constexpr int size = 48;
    BoardCanvas canvas(size, size);
    const Vector2 c = canvas.center();
    const float s = static_cast<float>(size);
    // A rim only: what it frames shows through.
    canvas.Fill(shapes::Subtract(shapes::RoundRect(c, {s * 0.5f, s * 0.5f}, 12), shapes::RoundRect(c, {s * 0.5f - 5, s * 0.5f - 5}, 8)),
                palette::kRim);
    return canvas;
}

BoardCanvas PaintPlay() {
    constexpr int size = 96;
    BoardCanvas canvas(size, size);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 44), Color(0, 0, 0, 0.45f));
    // The tip reaches 24 to the right and the base only 14 to the left. That puts the triangle's
    // centre of gravity about 1 pixel from the disc's centre, so it looks centred.
    canvas.Fill(shapes::Polygon({{c.x - 14, c.y - 22}, {c.x + 24, c.y}, {c.x - 14, c.y + 22}}), Color::White());
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintGallerySprites() {
    constexpr float ppu = 100 * kDetail;
    std::vector<PaintedSprite> list;
    list.push_back({std::string(GallerySpriteNames::piece), PaintPiece(), ppu});
    list.push_back({std::string(GallerySpriteNames::lock), PaintLock(), ppu});
    list.push_back({std::string(GallerySpriteNames::dot), PaintDot(), ppu});
    list.push_back({std::string(GallerySpriteNames::step), PaintStep(), ppu});
    list.push_back({std::string(GallerySpriteNames::flag), PaintFlag(), ppu});
    // The one entry with a fourth value, and the sprite that the tile and the jigsaw piece draw as
    // a sliced image.
    list.push_back({std::string(GallerySpriteNames::frame), PaintFrame(), ppu, 16});
    list.push_back({std::string(GallerySpriteNames::play), PaintPlay(), ppu});
    return list;
}

void RegisterGallerySprites() { RegisterPaintedAtlas(kGalleryAtlas); }

}  // namespace scenes
