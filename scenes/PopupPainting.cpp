/*
 * Paints the popup atlas picture by picture, each on its own canvas, in layers from the back to
 * the front. The Paint functions return bare canvases; PaintPopupSprites names them and gives them
 * their scale, and RegisterPopupSprites reaches it through the recipe table by the atlas's name.
 * The canvas sizes given in interface units go through Px, while the margins, rims and corner
 * radii are written directly in pixels.
 */
#include "scenes/PopupPainting.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float D = kPopupDetail;
// The top bar's night violet and candy tones, so popups and the bar read as one set.
using palette::kPlum;
using palette::kPlumDeep;
using palette::kRim;
using palette::kGold;
using palette::kCandy;
using palette::kMint;

// Cuts off any fraction. A new kPopupDetail resizes the canvases made with Px but leaves the pixel
// constants inside the pictures as they are, so rims and margins would look thinner or thicker.
int Px(float units) { return static_cast<int>(units * D); }

// The side is 2 * 56 + 16 = 128 pixels: two borders and a 16-pixel middle to stretch. The rim
// starts 1 pixel from the edge with a radius of 46, so its curve ends at pixel 47, inside the
// 56-pixel border; a radius above 55 would run into the stretched part and distort.
BoardCanvas PaintPanel() {
    const int side = 2 * kPopupPanelBorder + 16;
    BoardCanvas canvas(side, side);
    const Vector2 c = canvas.center();
    const Vector2 half{side * 0.5f - 3, side * 0.5f - 3};
    canvas.Fill(shapes::RoundRect(c, half + Vector2{2, 2}, 46), kRim);
    canvas.Fill(shapes::RoundRect(c, half - Vector2{4, 4}, 40),
                Paint::Linear({0, 0}, {0, static_cast<float>(side)}, kPlum, kPlumDeep));
    return canvas;
}

// The corner radius equals the half height, which makes the ends full half circles. The soft
// shadow and the white edge are the same band grown by 4, so all three follow a change of `half`.
BoardCanvas PaintRibbon() {
    BoardCanvas canvas(Px(460), Px(96));
    const Vector2 c = canvas.center();
    const Vector2 half{canvas.width() * 0.5f - 8, canvas.height() * 0.5f - 10};
    const Shape band = shapes::RoundRect(c, half, half.y);
    canvas.Fill(Softened(shapes::Grow(band, 4), 10), WithAlpha(kPlumDeep, 0.6f));
    canvas.Fill(shapes::Grow(band, 4), Color::White());
    canvas.Fill(band, Paint::Linear({0, c.y - half.y}, {0, c.y + half.y}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.25f)));
    // Atop keeps the gloss within pixels already painted.
    canvas.Fill(shapes::RoundRect(c - Vector2{0, half.y * 0.45f}, {half.x - 30, half.y * 0.25f}, half.y * 0.25f),
                WithAlpha(Color::White(), 0.3f), Blend::Atop);
    return canvas;
}

// The face is 6 pixels smaller in radius than the dark capsule and shifted by 5, which leaves 1
// pixel of dark on the side it moves to and 11 on the other: the button's thick lower edge.
BoardCanvas PaintButton(Color body) {
    BoardCanvas canvas(Px(kPopupButtonSize.x), Px(kPopupButtonSize.y));
    const Vector2 c = canvas.center();
    const float r = canvas.height() * 0.5f - 2;
    const Vector2 a{r + 2, c.y}, b{canvas.width() - r - 2, c.y};
    canvas.Fill(shapes::Capsule(a, b, r), Darken(body, 0.45f));
    canvas.Fill(shapes::Capsule(a - Vector2{0, 5}, b - Vector2{0, 5}, r - 6),
                Paint::Linear({0, 0}, {0, static_cast<float>(canvas.height())}, Lighten(body, 0.25f), Darken(body, 0.1f)));
    // One end adds -0.45r and the other subtracts +0.45r, so both move the same way and the streak
    // stays level.
    canvas.Fill(shapes::Capsule(a + Vector2{12, -r * 0.45f}, b - Vector2{12, r * 0.45f}, r * 0.22f),
                WithAlpha(Color::White(), 0.35f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintClose() {
    BoardCanvas canvas(Px(72), Px(72));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 6), Paint::Linear({0, 0}, {0, 2 * r}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.25f)));
    const float arm = r * 0.42f;
    // The two strokes are joined into one shape and filled once, so the crossing is not blended
    // twice.
    canvas.Fill(shapes::Union(shapes::Capsule(c - Vector2{arm, arm}, c + Vector2{arm, arm}, 7),
                              shapes::Capsule(c + Vector2{-arm, arm}, c + Vector2{arm, -arm}, 7)),
                Color::White());
    return canvas;
}

BoardCanvas PaintCoin() {
    BoardCanvas canvas(Px(48), Px(48));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::FromRGBA8(170, 100, 10));
    canvas.Fill(shapes::Circle(c, r - 4), Paint::Linear({0, 0}, {0, 2 * r}, Lighten(kGold, 0.3f), kGold));
    canvas.Fill(shapes::Ring(c, r * 0.62f, 4), Color::FromRGBA8(210, 140, 20));
    canvas.Fill(shapes::Ellipse(c + Vector2{-r * 0.3f, -r * 0.35f}, r * 0.25f, r * 0.12f, -30), WithAlpha(Color::White(), 0.6f),
                Blend::Atop);
    return canvas;
}

// The opaque dish covers the half-transparent disc except for a 6-pixel ring. The gradient's
// centre is about 31 pixels off the dish's, so the farthest dish pixel is 112 + 31 = 143 away,
// within the radius of 150.
BoardCanvas PaintSlot() {
    BoardCanvas canvas(Px(120), Px(120));
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, canvas.width() * 0.5f - 2), WithAlpha(kRim, 0.5f));
    canvas.Fill(shapes::Circle(c, canvas.width() * 0.5f - 8), Paint::Radial(c - Vector2{20, 24}, 150, Color::FromRGBA8(96, 64, 168), kPlumDeep));
    return canvas;
}

BoardCanvas PaintBanner() {
    BoardCanvas canvas(Px(640), Px(150));
    const Vector2 c = canvas.center();
    const Vector2 half{canvas.width() * 0.5f - 12, canvas.height() * 0.5f - 16};
    const Shape band = shapes::RoundRect(c, half, 40);
    canvas.Fill(Softened(shapes::Grow(band, 6), 14), WithAlpha(kPlumDeep, 0.7f));
    canvas.Fill(shapes::Grow(band, 6), kRim);
    canvas.Fill(band, Paint::Linear({0, c.y - half.y}, {0, c.y + half.y}, kPlum, kPlumDeep));
    canvas.Fill(shapes::RoundRect(c, {half.x - 14, half.y - 14}, 30), WithAlpha(kCandy, 0.18f), Blend::Atop);
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintPopupSprites() {
    // The detail factor cancels out: a button 300 units wide is 600 pixels at 200 pixels per unit,
    // the same 3 units as 300 pixels at 100.
    constexpr float ppu = 100 * D;
    std::vector<PaintedSprite> list;
    // The panel stretches to each popup's size and keeps its rounded corners.
    list.push_back({std::string(PopupSpriteNames::panel), PaintPanel(), ppu, static_cast<float>(kPopupPanelBorder)});
    list.push_back({std::string(PopupSpriteNames::ribbon), PaintRibbon(), ppu});
    list.push_back({std::string(PopupSpriteNames::buttonGo), PaintButton(kMint), ppu});
    list.push_back({std::string(PopupSpriteNames::buttonBuy), PaintButton(Color::FromRGBA8(255, 176, 40)), ppu});
    list.push_back({std::string(PopupSpriteNames::buttonOff), PaintButton(kCandy), ppu});
    list.push_back({std::string(PopupSpriteNames::close), PaintClose(), ppu});
    list.push_back({std::string(PopupSpriteNames::coin), PaintCoin(), ppu});
    list.push_back({std::string(PopupSpriteNames::slot), PaintSlot(), ppu});
    list.push_back({std::string(PopupSpriteNames::banner), PaintBanner(), ppu});
    return list;
}

void RegisterPopupSprites() {
    RegisterPaintedAtlas(kPopupAtlas);
}

}  // namespace scenes
