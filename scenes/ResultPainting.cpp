/*
 * Paints the result popups' pictures from vector shapes onto small canvases and hands them out as
 * a list of named sprites. Each painter is a free function that builds its own canvas and returns
 * it, so no state is shared and their order doesn't matter. PaintResultSprites pairs each canvas
 * with its name, the common pixel density and the border that BorderOf gives for that name. Within
 * a painter the fills do depend on order, since later ones cover or tint earlier ones.
 */
#include "scenes/ResultPainting.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr int kPlateBorder = 36;   // pixels of a plate's rounded corners kept when it is stretched
// Equals the capsule's end radius: the canvas is 2 * 48 + 8 = 104 high, and half of that less the
// 4 pixel margin is 48.
constexpr int kButtonBorder = 48;
constexpr float kPixelsPerUnit = 200;  // painted at twice the canvas's units: sharp on large screens

using palette::kPlumDeep;
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);

BoardCanvas PaintWhite() {
    BoardCanvas canvas(8, 8);
    // The half size 6 overshoots the canvas's half size 4, so no soft shape edge falls inside the
    // picture.
    canvas.Fill(shapes::RoundRect(canvas.center(), {6, 6}, 0), Color::White());
    return canvas;
}

BoardCanvas PaintFade() {
    BoardCanvas canvas(8, 256);
    canvas.Fill(shapes::RoundRect(canvas.center(), {6, 130}, 0),
                Paint::Linear({0, 0}, {0, 256}, WithAlpha(Color::White(), 0), Color::White()));
    return canvas;
}

BoardCanvas PaintPlate() {
    BoardCanvas canvas(2 * kPlateBorder + 8, 2 * kPlateBorder + 8);
    const Vector2 c = canvas.center();
    // The 2 pixel margin plus the radius 30 puts the end of a corner at pixel 32, inside the 36
    // pixel border, so stretching touches straight edges only. A larger radius needs a larger
    // border.
    const Vector2 half{canvas.width() * 0.5f - 2, canvas.height() * 0.5f - 2};
    canvas.Fill(shapes::RoundRect(c, half, 30), Color::White());
    return canvas;
}

BoardCanvas PaintButton() {
    BoardCanvas canvas(2 * kButtonBorder + 8, 2 * kButtonBorder + 8);
    const Vector2 c = canvas.center();
    const float h = canvas.height() * 0.5f - 4;
    const Shape capsule = shapes::RoundRect(c, {canvas.width() * 0.5f - 4, h}, h);
    // The shadow goes down first, under the capsule. Its 4 pixel drop uses up the margin left
    // below the capsule.
    canvas.Fill(shapes::Offset(capsule, {0, 4}), WithAlpha(Color::Black(), 0.35f));
    canvas.Fill(capsule, Paint::Linear({0, c.y - h}, {0, c.y + h}, Color::White(), Color::FromRGBA8(214, 214, 214)));
    // Atop keeps the gloss within pixels already painted, so it can't add to the silhouette.
    canvas.Fill(shapes::RoundRect(c - Vector2{0, h * 0.45f}, {canvas.width() * 0.5f - 18, h * 0.28f}, h * 0.28f),
                WithAlpha(Color::White(), 0.5f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintStar(bool lit) {
    BoardCanvas canvas(256, 256);
    // A star reaches further up than down from its centre (118 against about 95), so the centre
    // sits 8 pixels low to balance it.
    const Vector2 c = canvas.center() + Vector2{0, 8};
    // Lit star and socket share this outline, so a star laid over its socket at the same size
    // covers it exactly.
    const Shape star = shapes::Star(c, 5, 118, 56);
    if (lit) {
        canvas.Fill(shapes::Grow(star, 8), Color::FromRGBA8(150, 80, 10));
        canvas.Fill(star, Paint::Linear(c - Vector2{0, 110}, c + Vector2{0, 110}, Lighten(kGold, 0.4f), Darken(kGold, 0.2f)));
        canvas.Fill(shapes::Ellipse(c + Vector2{-22, -38}, 30, 14, -30), WithAlpha(Color::White(), 0.6f), Blend::Atop);
    } else {
        canvas.Fill(shapes::Grow(star, 8), WithAlpha(kPlumDeep, 0.55f));
        canvas.Fill(star, WithAlpha(Color::FromRGBA8(92, 76, 130), 0.8f));
    }
    return canvas;
}

BoardCanvas PaintShine() {
    BoardCanvas canvas(360, 360);
    const Vector2 c = canvas.center();
    for (int ray = 0; ray < 12; ++ray) {
        // Rays stand 30 degrees apart and are 14 wide: ray 1 runs from 23 to 37 degrees, leaving
        // gaps of 16.
        const float a = ray * 30.f;
        canvas.Fill(shapes::Polygon({c, shapes::Polar(c, 176, a - 7), shapes::Polar(c, 176, a + 7)}),
                    WithAlpha(Color::FromRGBA8(255, 240, 170), 0.35f));
    }
    canvas.Fill(Softened(shapes::Circle(c, 70), 60), WithAlpha(Color::FromRGBA8(255, 240, 170), 0.7f));
    return canvas;
}

BoardCanvas PaintClose() {
    BoardCanvas canvas(128, 128);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 60), Color::White());
    // The radius is 6 less than the white disc's, which leaves a white rim.
    canvas.Fill(shapes::Circle(c, 54), Paint::Radial(c - Vector2{12, 16}, 80, Color::FromRGBA8(110, 70, 190), kPlumDeep));
    canvas.Fill(shapes::Union(shapes::Capsule(c + Vector2{-20, -20}, c + Vector2{20, 20}, 7),
                              shapes::Capsule(c + Vector2{-20, 20}, c + Vector2{20, -20}, 7)),
                Color::White());
    return canvas;
}

BoardCanvas PaintBookmark() {
    BoardCanvas canvas(96, 160);
    const Shape ribbon = shapes::Polygon({{8, 0}, {88, 0}, {88, 152}, {48, 118}, {8, 152}});
    canvas.Fill(ribbon, Paint::Linear({0, 0}, {0, 150}, Color::FromRGBA8(255, 120, 176), Color::FromRGBA8(214, 60, 130)));
    canvas.Fill(shapes::Star({48, 54}, 5, 22, 10), Color::White());
    return canvas;
}

// Until the board snapshots come, the frame holds a little cluster of bubbles.
BoardCanvas PaintPicture() {
    BoardCanvas canvas(400, 400);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, {196, 196}, 28), Paint::Linear({0, 0}, {0, 400}, Color::FromRGBA8(70, 44, 128), kPlumDeep));
    constexpr std::array<Color, 6> kBubbles{Color::FromRGBA8(255, 96, 160), Color::FromRGBA8(255, 208, 64),
                                            Color::FromRGBA8(90, 200, 255), Color::FromRGBA8(120, 220, 120),
                                            Color::FromRGBA8(190, 120, 255), Color::FromRGBA8(255, 150, 70)};
    // Runs on across rows instead of restarting, so it ends at 28 (rows of 6, 5, 6, 5, 6).
    int n = 0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6 - (row % 2); ++col, ++n) {
            // Odd rows shift by half the 57 pixel step, so their bubbles sit between those above.
            const Vector2 at{58 + col * 57.f + (row % 2) * 28.5f, 100 + row * 50.f};
            // As 7 leaves 1 when divided by 6, the colour moves on by one per bubble: row 1 starts
            // at n = 6, giving (42 + 1) % 6 = 1, then 2, 3 and so on.
            const Color body = kBubbles[static_cast<std::size_t>((n * 7 + row) % 6)];
            canvas.Fill(shapes::Circle(at, 26), Paint::Radial(at - Vector2{8, 10}, 34, Lighten(body, 0.35f), Darken(body, 0.15f)));
        }
    return canvas;
}

// A picture shown sliced needs its case here, with the same constant its painter sizes the canvas
// by; all others get 0, no border.
int BorderOf(std::string_view name) {
    if (name == ResultSpriteNames::plate) return kPlateBorder;
    if (name == ResultSpriteNames::button) return kButtonBorder;
    return 0;
}

}  // namespace

std::vector<PaintedSprite> PaintResultSprites() {
    std::vector<PaintedSprite> list;
    // Takes the canvas by value and moves it into the list, while the name is copied into a string
    // of its own.
    const auto add = [&list](std::string_view name, BoardCanvas canvas) {
        list.push_back({std::string(name), std::move(canvas), kPixelsPerUnit, static_cast<float>(BorderOf(name))});
    };
    add(ResultSpriteNames::white, PaintWhite());
    add(ResultSpriteNames::fade, PaintFade());
    add(ResultSpriteNames::plate, PaintPlate());
    add(ResultSpriteNames::button, PaintButton());
    add(ResultSpriteNames::star, PaintStar(true));
    add(ResultSpriteNames::starSocket, PaintStar(false));
    add(ResultSpriteNames::shine, PaintShine());
    add(ResultSpriteNames::close, PaintClose());
    add(ResultSpriteNames::bookmark, PaintBookmark());
    add(ResultSpriteNames::picture, PaintPicture());
    return list;
}

// Runs at template registration and again whenever a clear popup is built, so it has to bear
// repeated calls.
void RegisterResultSprites() {
    RegisterPaintedAtlas(kResultAtlas);
}

}  // namespace scenes
