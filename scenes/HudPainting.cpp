/*
 * Paints the pictures of the level's display (stars, score gauge, badges, booster ring, banner,
 * pop-up, pause button) and lists them as named sprites for the display's atlas. Each painter
 * fills its own canvas from back to front: shadow or rim, then the body, then a highlight, so
 * swapping fills hides the lower ones. Several pictures are made to lie over one another, and
 * their radii and rims must be changed together.
 */
#include "scenes/HudPainting.h"

#include <mutex>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BubblePainting.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// Scales the pictures sized through Px and also the pixels-per-unit of the whole list. Pictures
// with a canvas given in plain pixels do not grow with it: a 240-pixel badge stands 120 units wide
// at a detail of 2, but would shrink to 60 at 4.
constexpr float D = kHudDetail;
constexpr int kTopBarBorder = 40;  // pixels of the plate's rounded corners kept when it is stretched

// The deep violet of the night sky behind the board, and the candy tones of the title.
using palette::kPlum;
using palette::kPlumDeep;
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);
constexpr Color kCandy = Color::FromRGBA8(255, 96, 160);

int Px(float units) { return static_cast<int>(units * D); }

BoardCanvas PaintStar(Color body, Color rim, bool glossy) {
    BoardCanvas canvas(96, 96);
    // A star with a point up reaches 44 above its centre but only about 36 below it, so the centre
    // is moved 3 pixels down to even out the space.
    const Vector2 c = canvas.center() + Vector2{0, 3};
    const Shape star = shapes::Star(c, 5, 44, 21);
    canvas.Fill(shapes::Grow(star, 2), rim);
    canvas.Fill(star, Paint::Linear(c - Vector2{0, 40}, c + Vector2{0, 40}, Lighten(body, 0.35f), Darken(body, 0.18f)));
    if (glossy)
        canvas.Fill(shapes::Ellipse(c + Vector2{-8, -14}, 12, 6, -30), WithAlpha(Color::White(), 0.55f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintFlyingStar() {
    BoardCanvas canvas(160, 160);
    const Vector2 c = canvas.center();
    canvas.Fill(Softened(shapes::Circle(c, 40), 36), WithAlpha(Color::FromRGBA8(255, 240, 170), 0.8f));
    // The 96-pixel star goes in the middle of the 160-pixel canvas, (160 - 96) / 2 = 32 from each
    // side, and after the glow so that it stays on top.
    canvas.Draw(PaintStar(kGold, Color::FromRGBA8(150, 80, 10), true), {32, 32});
    return canvas;
}

BoardCanvas PaintTopBar() {
    // Two borders and a 16-pixel middle, 96 in all. The outer corners start 1 pixel in and have a
    // radius of 34, so they end at 35, inside the 40-pixel border; a larger radius than 39 would
    // reach into the stretched middle.
    BoardCanvas canvas(2 * kTopBarBorder + 16, 2 * kTopBarBorder + 16);
    const Vector2 c = canvas.center();
    const Vector2 half{canvas.width() * 0.5f - 3, canvas.height() * 0.5f - 3};
    canvas.Fill(shapes::RoundRect(c, half + Vector2{2, 2}, 34), Color::FromRGBA8(255, 190, 230, 200));
    canvas.Fill(shapes::RoundRect(c, half, 32), Paint::Linear({0, 0}, {0, static_cast<float>(canvas.height())}, kPlum, kPlumDeep));
    canvas.Fill(shapes::RoundRect(c - Vector2{0, half.y * 0.45f}, {half.x - 8, half.y * 0.35f}, 18), WithAlpha(Color::White(), 0.08f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintCapsuleBar(Vector2 size, const Paint& paint, Color rim, float rimWidth) {
    BoardCanvas canvas(Px(size.x), Px(size.y));
    const Vector2 c = canvas.center();
    const float r = canvas.height() * 0.5f - 1;
    // The end centres lie r + 1 from the sides, which leaves 1 pixel free all round. The second
    // capsule keeps the same centres and only loses rimWidth from its radius, so the rim is
    // equally wide along the bar and round its ends.
    const Shape bar = shapes::Capsule({r + 1, c.y}, {canvas.width() - r - 1, c.y}, r);
    canvas.Fill(bar, rim);
    canvas.Fill(shapes::Capsule({r + 1, c.y}, {canvas.width() - r - 1, c.y}, r - rimWidth), paint);
    return canvas;
}

BoardCanvas PaintGaugeBack() {
    const float h = kScoreGaugeSize.y * D;
    return PaintCapsuleBar(kScoreGaugeSize, Paint::Linear({0, 0}, {0, h}, Color::FromRGBA8(16, 8, 34), Color::FromRGBA8(44, 28, 80)),
                           Color::FromRGBA8(140, 110, 200), 3);
}

BoardCanvas PaintGaugeFill() {
    const float w = kScoreGaugeSize.x * D, h = kScoreGaugeSize.y * D;
    // The clear rim draws nothing but still takes 5 pixels off the colour, against 3 in the
    // gauge's back. Laid over the back at the same size, the fill stays 2 pixels clear of its rim.
    BoardCanvas canvas = PaintCapsuleBar(kScoreGaugeSize, Paint::Linear({0, 0}, {w, 0}, kCandy, kGold), Color(0, 0, 0, 0), 5);
    canvas.Fill(shapes::Capsule({h * 0.5f, h * 0.36f}, {w - h * 0.5f, h * 0.36f}, h * 0.12f), WithAlpha(Color::White(), 0.45f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintShotsBadge() {
    BoardCanvas canvas(240, 240);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 116), Color::FromRGBA8(255, 190, 230, 220));
    // The light centre sits up and to the left. The disc's farthest point from it is about 36 +
    // 110 = 146 pixels away, just within the radius of 150, so the deep plum is nearly reached
    // only at the lower right.
    canvas.Fill(shapes::Circle(c, 110), Paint::Radial(c - Vector2{20, 30}, 150, Color::FromRGBA8(110, 70, 190), kPlumDeep));
    canvas.Fill(shapes::Ring(c, 96, 3), WithAlpha(Color::White(), 0.25f));
    return canvas;
}

BoardCanvas PaintBoosterSlot() {
    BoardCanvas canvas(200, 200);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 98), WithAlpha(kPlumDeep, 0.9f));
    canvas.Fill(shapes::Circle(c, 76), Paint::Radial(c - Vector2{16, 20}, 110, Color::FromRGBA8(96, 64, 168), kPlumDeep));
    return canvas;
}

BoardCanvas PaintGaugeRing() {
    BoardCanvas canvas(200, 200);
    const Vector2 c = canvas.center();
    // The canvas is the booster slot's size, and the radius of 88 falls in the dark band the slot
    // leaves between 76 and 98. Changing either picture's radii moves the ring off that band.
    canvas.Fill(shapes::Ring(c, 88, 9), Paint::Linear({0, 0}, {0, 200}, Lighten(kGold, 0.3f), kCandy));
    return canvas;
}

BoardCanvas PaintFullGlow() {
    BoardCanvas canvas(240, 240);
    const Vector2 c = canvas.center();
    // The ring lies close to the gauge ring's radius of 88, but on a canvas 40 pixels larger,
    // which gives the softened edge room to fade out before the border.
    canvas.Fill(Softened(shapes::Ring(c, 90, 8), 18), WithAlpha(Color::FromRGBA8(255, 236, 150), 0.9f));
    return canvas;
}

BoardCanvas PaintCountBadge() {
    BoardCanvas canvas(64, 64);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 30), Color::White());
    // The gradient runs from 6 to 58, exactly the top and bottom of this disc (32 - 26 and 32 +
    // 26).
    canvas.Fill(shapes::Circle(c, 26), Paint::Linear({0, 6}, {0, 58}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.2f)));
    return canvas;
}

BoardCanvas PaintComboBanner() {
    BoardCanvas canvas(480, 140);
    const Vector2 c = canvas.center();
    // The corner radius equals the half height, so the ribbon's ends are full half circles.
    const Shape ribbon = shapes::RoundRect(c, {224, 52}, 52);
    canvas.Fill(Softened(shapes::Grow(ribbon, 4), 10), WithAlpha(kPlumDeep, 0.6f));
    canvas.Fill(shapes::Grow(ribbon, 4), Color::White());
    canvas.Fill(ribbon, Paint::Linear({0, c.y - 52}, {0, c.y + 52}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.25f)));
    canvas.Fill(shapes::RoundRect(c - Vector2{0, 24}, {200, 14}, 14), WithAlpha(Color::White(), 0.3f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintPopUp() {
    BoardCanvas canvas(260, 140);
    const Vector2 c{130, 56};
    // The tail starts at 100 while the body ends at 56 + 48 = 104; the 4-pixel overlap joins them
    // into one shape, and the rim grown from it has no line across the joint.
    const Shape bubble = shapes::Union(shapes::RoundRect(c, {120, 48}, 40),
                                       shapes::Polygon({{112, 100}, {148, 100}, {130, 134}}));
    canvas.Fill(shapes::Grow(bubble, 4), kPlumDeep);
    canvas.Fill(bubble, Paint::Linear({0, 8}, {0, 104}, Color::White(), Color::FromRGBA8(255, 230, 200)));
    return canvas;
}

// The popups' round candy button with the two bars of a pause.
BoardCanvas PaintPause() {
    BoardCanvas canvas(Px(kPauseButtonSize), Px(kPauseButtonSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    // The shadow's lowest point, 3 + (r - 1) below the centre, is exactly the canvas's edge, since
    // r is the half width less 2. A deeper shadow would be cut off.
    canvas.Fill(shapes::Circle(c + Vector2{0, 3}, r - 1), WithAlpha(kPlumDeep, 0.6f));
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 6), Paint::Linear({0, 0}, {0, 2 * r}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.25f)));
    // The bars' centres are 0.4 r apart and each bar is 14 pixels thick whatever the size, so r
    // must stay above 35 for a gap to show between them.
    const float h = r * 0.36f, gap = r * 0.2f;
    canvas.Fill(shapes::Union(shapes::Capsule(c + Vector2{-gap, -h}, c + Vector2{-gap, h}, 7),
                              shapes::Capsule(c + Vector2{gap, -h}, c + Vector2{gap, h}, 7)),
                Color::White());
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintHudSprites() {
    constexpr float ppu = 100 * D;  // twice the canvas's units: sharp on large screens
    std::vector<PaintedSprite> list;
    // The two small stars take their names from GlobalDefine, the other pictures from
    // HudSpriteNames; a sprite's name is its key in the atlas.
    list.push_back({std::string(GlobalDefine::atlasUI_StarSmall), PaintStar(kGold, Color::FromRGBA8(150, 80, 10), true), ppu});
    list.push_back({std::string(GlobalDefine::atlasUI_StarSmallOff),
                    PaintStar(Color::FromRGBA8(92, 76, 130), Color::FromRGBA8(24, 14, 48), false), ppu});
    // The plate stretches over the screen's width and keeps its corners.
    list.push_back({std::string(HudSpriteNames::topBar), PaintTopBar(), ppu, static_cast<float>(kTopBarBorder)});
    list.push_back({std::string(HudSpriteNames::gaugeBack), PaintGaugeBack(), ppu});
    list.push_back({std::string(HudSpriteNames::gaugeFill), PaintGaugeFill(), ppu});
    list.push_back({std::string(HudSpriteNames::starFly), PaintFlyingStar(), ppu});
    list.push_back({std::string(HudSpriteNames::shotsBadge), PaintShotsBadge(), ppu});
    list.push_back({std::string(HudSpriteNames::boosterSlot), PaintBoosterSlot(), ppu});
    list.push_back({std::string(HudSpriteNames::gaugeRing), PaintGaugeRing(), ppu});
    list.push_back({std::string(HudSpriteNames::fullGlow), PaintFullGlow(), ppu});
    list.push_back({std::string(HudSpriteNames::countBadge), PaintCountBadge(), ppu});
    list.push_back({std::string(HudSpriteNames::comboBanner), PaintComboBanner(), ppu});
    list.push_back({std::string(HudSpriteNames::popUp), PaintPopUp(), ppu});
    list.push_back({std::string(HudSpriteNames::pause), PaintPause(), ppu});
    return list;
}

void RegisterHudSprites() {
    RegisterPaintedAtlas(kHudAtlas);
}

}  // namespace scenes
