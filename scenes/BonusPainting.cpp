/*
 * Paints the bonus pictures in code: day cells, the prize wheel and its parts, prizes, buttons, a
 * badge and a gauge. Each painter makes its own canvas, sizes it through Px and lays shapes on it
 * from back to front, so the order of the Fill calls is the stacking order. PaintBonusSprites runs
 * the painters and pairs each canvas with its name and one shared scale, while
 * RegisterBonusSprites puts the atlas in the registry. The painters keep no state between calls;
 * what ties pictures together is shared geometry and colour, above all SegmentCentre and
 * WheelSegmentColor, used by both the wheel and its button.
 */
#include "scenes/BonusPainting.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BubblePainting.h"
#include "scenes/Palette.h"
#include "scenes/PopupPainting.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float D = kBonusDetail;
using palette::kPlum;
using palette::kPlumDeep;
using palette::kRim;
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);
constexpr Color kGoldDeep = Color::FromRGBA8(196, 120, 16);
constexpr Color kCandy = Color::FromRGBA8(255, 96, 160);
constexpr Color kMint = Color::FromRGBA8(72, 200, 120);
// Coin segments warm, booster segments cool, so the eight read as two kinds of prize.
constexpr std::array<Color, 4> kSegmentTones{Color::FromRGBA8(255, 96, 160), Color::FromRGBA8(120, 86, 220),
                                             Color::FromRGBA8(255, 158, 48), Color::FromRGBA8(56, 162, 236)};

// The float literal keeps the division exact for a count that does not divide 360: seven segments
// would give 51.43 degrees, where integer division would give 51.
constexpr float kSegment = 360.f / GlobalDefine::RULLETBONUS_COUNT;

// Turns a size in design units into whole canvas pixels, dropping any fraction. Only sizes passed
// through here grow with D; margins and line widths written as bare numbers in the painters are
// pixels, so a change of D makes them look thinner or thicker against the picture.
int Px(float units) { return static_cast<int>(units * D); }

// ---- Day cells ----

Shape CellShape(const BoardCanvas& canvas, float inset) {
    // A larger inset gives a smaller shape with the same centre, which is how the cell's layers
    // nest. The corner radius shrinks at half the rate: inset 6 gives 23 pixels and inset 12 gives
    // 20.
    const Vector2 half{canvas.width() * 0.5f - inset, canvas.height() * 0.5f - inset};
    return shapes::RoundRect(canvas.center(), half, 26 - inset * 0.5f);
}

// The glow goes down first and the rim, two pixels further in, covers its middle, so only a soft
// halo is left around the cell. The body at inset 12 then leaves a rim 6 pixels wide.
BoardCanvas PaintDayCell(Color rim, Color top, Color bottom, bool glow) {
    BoardCanvas canvas(Px(kDayCellSize.x), Px(kDayCellSize.y));
    const float h = static_cast<float>(canvas.height());
    if (glow) canvas.Fill(Softened(CellShape(canvas, 4), 10), WithAlpha(kGold, 0.9f));
    canvas.Fill(CellShape(canvas, 6), rim);
    canvas.Fill(CellShape(canvas, 12), Paint::Linear({0, 0}, {0, h}, top, bottom));
    // The band the day's number sits on.
    canvas.Fill(shapes::RoundRect({canvas.width() * 0.5f, 34}, {canvas.width() * 0.5f - 20, 20}, 16), WithAlpha(kPlumDeep, 0.35f),
                Blend::Atop);
    // A thin highlight near the band's upper edge. It has to follow the band, which would
    // otherwise darken it.
    canvas.Fill(shapes::RoundRect({canvas.width() * 0.5f, 24}, {canvas.width() * 0.5f - 28, 5}, 5), WithAlpha(Color::White(), 0.25f),
                Blend::Atop);
    return canvas;
}

// A dark veil over a collected day: its prize shows through, dimmed.
BoardCanvas PaintDayDone() {
    // The same canvas size as PaintDayCell and the same inset as its rim, so the veil laid over a
    // cell covers rim and body exactly. Change the two insets together.
    BoardCanvas canvas(Px(kDayCellSize.x), Px(kDayCellSize.y));
    canvas.Fill(CellShape(canvas, 6), WithAlpha(kPlumDeep, 0.72f));
    return canvas;
}

BoardCanvas PaintCheck() {
    BoardCanvas canvas(Px(kCheckSize), Px(kCheckSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 3;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 6), Paint::Linear({0, 0}, {0, 2 * r}, Lighten(kMint, 0.2f), Darken(kMint, 0.2f)));
    // y runs downwards here, so the short stroke falls to the right and the long one climbs. Both
    // strokes share the point (-0.1r, 0.32r), which keeps the corner of the tick closed.
    const Shape tick = shapes::Union(shapes::Capsule(c + Vector2{-r * 0.42f, 0}, c + Vector2{-r * 0.1f, r * 0.32f}, 7),
                                     shapes::Capsule(c + Vector2{-r * 0.1f, r * 0.32f}, c + Vector2{r * 0.45f, -r * 0.35f}, 7));
    canvas.Fill(tick, Color::White());
    return canvas;
}

// ---- The wheel ----

// A wedge of the wheel: from the centre out past `radius`, between two screen angles (counter-clockwise from +x).
Shape Wedge(Vector2 c, float radius, float fromDegrees, float toDegrees) {
    // The polygon is the centre plus 19 points on an arc 4 pixels too far out, and the circle then
    // cuts it to a round edge. Without the extra 4 pixels the straight chords would fall inside
    // the circle and flatten the rim. For a 45 degree wedge each chord spans 2.5 degrees and sags
    // by about 0.02 percent of the radius, well within that margin.
    std::vector<Vector2> points{c};
    constexpr int kSteps = 18;
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(shapes::Polar(c, radius + 4, fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps));
    return shapes::Intersect(shapes::Polygon(std::move(points)), shapes::Circle(c, radius));
}

// Segment i is centred 45 degrees times i clockwise from the top.
float SegmentCentre(int segment) { return 90.f - kSegment * static_cast<float>(segment); }

BoardCanvas PaintWheel() {
    BoardCanvas canvas(Px(kWheelSize), Px(kWheelSize));
    const Vector2 c = canvas.center();
    const float outer = canvas.width() * 0.5f - 4;
    // The outer 34 pixels are kept for the frame. The dark disc of radius rim + 6 takes 6 of them
    // as a groove around the wedges, which leaves a gold band 28 pixels wide for the bulbs.
    const float rim = outer - 34;
    const float half = kSegment * 0.5f;
    canvas.Fill(shapes::Circle(c + Vector2{0, 8}, outer), WithAlpha(kPlumDeep, 0.5f));
    canvas.Fill(shapes::Circle(c, outer), Paint::Linear({0, 0}, {0, 2 * outer}, Lighten(kGold, 0.25f), kGoldDeep));
    canvas.Fill(shapes::Circle(c, rim + 6), Darken(kGoldDeep, 0.3f));
    for (int i = 0; i < GlobalDefine::RULLETBONUS_COUNT; ++i) {
        const Color tone = WheelSegmentColor(i);
        const float mid = SegmentCentre(i);
        // The light sits near the wedge's outer end, so each segment is brightest towards the rim
        // and darkens towards the hub.
        const Vector2 light = shapes::Polar(c, rim * 0.85f, mid);
        canvas.Fill(Wedge(c, rim, mid - half, mid + half), Paint::Radial(light, rim * 1.1f, Lighten(tone, 0.3f), Darken(tone, 0.15f)));
    }
    // The dividers need a loop of their own: drawn along with the wedges, each line would be half
    // covered by a neighbour painted after it. Taking only the counter-clockwise edge of each
    // segment still draws every divider once, as that edge is also the clockwise edge of the
    // segment before.
    for (int i = 0; i < GlobalDefine::RULLETBONUS_COUNT; ++i) {
        const float edge = SegmentCentre(i) + half;
        canvas.Fill(shapes::Capsule(c, shapes::Polar(c, rim, edge), 4), WithAlpha(Color::White(), 0.9f));
    }
    // Bulbs around the rim, one on each divider and one in each segment's middle.
    for (int i = 0; i < 2 * GlobalDefine::RULLETBONUS_COUNT; ++i) {
        // The bulbs run along the middle of the gold band, half a segment apart. Even ones fall on
        // segment centres and odd ones on dividers: with eight segments, i = 1 gives 112.5
        // degrees, the edge between segments 0 and 7. The i % 2 below therefore makes divider
        // bulbs white and centre bulbs cream.
        const Vector2 at = shapes::Polar(c, (outer + rim + 6) * 0.5f, 90.f + half * static_cast<float>(i));
        canvas.Fill(Softened(shapes::Circle(at, 12), 6), WithAlpha(Color::FromRGBA8(255, 250, 210), 0.8f));
        canvas.Fill(shapes::Circle(at, 7), i % 2 ? Color::White() : Color::FromRGBA8(255, 240, 170));
    }
    canvas.Fill(shapes::Ring(c, rim * 0.32f, 3), WithAlpha(Color::White(), 0.25f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintHub() {
    BoardCanvas canvas(Px(kWheelHubSize), Px(kWheelHubSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 4;
    canvas.Fill(shapes::Circle(c + Vector2{0, 4}, r), WithAlpha(kPlumDeep, 0.5f));
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 8), Paint::Radial(c - Vector2{r * 0.3f, r * 0.35f}, r * 1.5f, Lighten(kCandy, 0.4f), Darken(kCandy, 0.25f)));
    const Shape star = shapes::Star(c, 5, r * 0.55f, r * 0.24f);
    // The star grown by 3 pixels and painted first becomes its outline; the same trick gives the
    // other icons their borders.
    canvas.Fill(shapes::Grow(star, 3), Darken(kGoldDeep, 0.2f));
    canvas.Fill(star, Paint::Linear(c - Vector2{0, r * 0.5f}, c + Vector2{0, r * 0.5f}, Lighten(kGold, 0.5f), kGold));
    // The gloss gets the radius of the pink disc, not of the whole hub, to match the coloured face
    // inside the white rim.
    PaintGloss(canvas, c, r - 8, 0.7f);
    return canvas;
}

BoardCanvas PaintPointer() {
    BoardCanvas canvas(Px(kWheelPointerSize.x), Px(kWheelPointerSize.y));
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // The head is measured by the width alone, so a taller canvas only lengthens the point. The
    // triangle's upper corners lie about 0.394w from the head's centre, just inside the circle's
    // 0.4w, so they do not stick out of the outline. The tip stops 6 pixels short of the lower
    // edge to leave room for the 5 pixel white border.
    const Vector2 head{w * 0.5f, w * 0.45f};
    const Shape body = shapes::Union(shapes::Circle(head, w * 0.4f),
                                     shapes::Polygon({head + Vector2{-w * 0.36f, w * 0.16f}, head + Vector2{w * 0.36f, w * 0.16f}, {w * 0.5f, h - 6}}));
    canvas.Fill(shapes::Offset(shapes::Grow(body, 4), {0, 5}), WithAlpha(kPlumDeep, 0.5f));
    canvas.Fill(shapes::Grow(body, 5), Color::White());
    canvas.Fill(body, Paint::Linear({0, 0}, {0, h}, Lighten(kCandy, 0.25f), Darken(kCandy, 0.3f)));
    canvas.Fill(shapes::Circle(head, w * 0.14f), Color::White());
    canvas.Fill(shapes::Ellipse(head + Vector2{-w * 0.14f, -w * 0.18f}, w * 0.12f, w * 0.06f, -30), WithAlpha(Color::White(), 0.5f), Blend::Atop);
    return canvas;
}

// ---- Prizes ----

BoardCanvas PaintShine() {
    BoardCanvas canvas(Px(kShineSize), Px(kShineSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(Softened(shapes::Circle(c, r * 0.45f), r * 0.4f), WithAlpha(Color::FromRGBA8(255, 236, 150), 0.7f));
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays stand 30 degrees apart and are 14 degrees wide, leaving gaps of 16 before
        // softening. They are translucent and all start at the centre, so they build up there into
        // a brighter core.
        const float at = 360.f / kRays * static_cast<float>(i);
        canvas.Fill(Softened(Wedge(c, r * 0.95f, at - 7, at + 7), 10), WithAlpha(Color::FromRGBA8(255, 226, 120), 0.45f));
    }
    return canvas;
}

// Draws one coin seen from a slant, with `c` the centre of its upper face. The side is the same
// ellipse 0.22r lower, painted first so that only its lower crescent shows; the coin thus reaches
// 0.84r below `c`.
void Coin(BoardCanvas& canvas, Vector2 c, float r) {
    canvas.Fill(shapes::Ellipse(c + Vector2{0, r * 0.22f}, r, r * 0.62f), Darken(kGoldDeep, 0.2f));
    canvas.Fill(shapes::Ellipse(c, r, r * 0.62f), Paint::Linear(c - Vector2{0, r * 0.6f}, c + Vector2{0, r * 0.6f}, Lighten(kGold, 0.4f), kGold));
    canvas.Fill(shapes::Ellipse(c, r * 0.62f, r * 0.36f), Darken(kGold, 0.12f));
    canvas.Fill(shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.22f}, r * 0.22f, r * 0.08f, -12), WithAlpha(Color::White(), 0.7f), Blend::Atop);
}

BoardCanvas PaintCoinPile() {
    BoardCanvas canvas(Px(kCoinPileSize), Px(kCoinPileSize));
    const float w = static_cast<float>(canvas.width());
    const float r = w * 0.22f;
    canvas.Fill(shapes::Ellipse({w * 0.5f, w * 0.86f}, w * 0.44f, w * 0.08f), WithAlpha(kPlumDeep, 0.35f));
    // Three stacks, the middle one tallest and in front, drawn back to front.
    struct Stack {
        float x, base;
        int coins;
    };
    for (const Stack& stack : {Stack{0.27f, 0.74f, 3}, Stack{0.73f, 0.74f, 2}, Stack{0.5f, 0.8f, 5}})
        for (int i = 0; i < stack.coins; ++i) Coin(canvas, {w * stack.x, w * stack.base - static_cast<float>(i) * r * 0.42f}, r);
    return canvas;
}

BoardCanvas PaintLock() {
    BoardCanvas canvas(Px(kLockSize), Px(kLockSize));
    const float w = static_cast<float>(canvas.width());
    // The arc's ends are at x = 0.5w ± 0.22w, that is 0.28w and 0.72w, where the legs begin;
    // moving one means moving the other. The legs run down to 0.55w, past the body's top at 0.44w,
    // so the body painted later hides their ends.
    const Shape shackle = shapes::Arc({w * 0.5f, w * 0.42f}, w * 0.22f, w * 0.07f, 0, 180);
    const Shape legs = shapes::Union(shapes::Capsule({w * 0.28f, w * 0.42f}, {w * 0.28f, w * 0.55f}, w * 0.07f),
                                     shapes::Capsule({w * 0.72f, w * 0.42f}, {w * 0.72f, w * 0.55f}, w * 0.07f));
    const Shape body = shapes::RoundRect({w * 0.5f, w * 0.68f}, {w * 0.34f, w * 0.24f}, w * 0.08f);
    // The outline is grown from all the parts joined, so it runs around the whole lock as one
    // silhouette.
    canvas.Fill(shapes::Grow(shapes::Union(shapes::Union(shackle, legs), body), 3), kPlumDeep);
    canvas.Fill(shapes::Union(shackle, legs), Color::FromRGBA8(220, 214, 236));
    canvas.Fill(body, Paint::Linear({0, w * 0.44f}, {0, w * 0.92f}, Lighten(kGold, 0.3f), kGoldDeep));
    canvas.Fill(shapes::Circle({w * 0.5f, w * 0.66f}, w * 0.07f), kPlumDeep);
    return canvas;
}

// ---- The main screen's bonus buttons ----

// The round plate every bonus button stands on, with a bright rim.
void ButtonPlate(BoardCanvas& canvas, Color body) {
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 5;
    canvas.Fill(shapes::Circle(c + Vector2{0, 6}, r), WithAlpha(kPlumDeep, 0.5f));
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 7), Paint::Radial(c - Vector2{r * 0.3f, r * 0.4f}, r * 1.7f, Lighten(body, 0.35f), Darken(body, 0.35f)));
}

BoardCanvas PaintButtonDaily() {
    BoardCanvas canvas(Px(kBonusButtonSize), Px(kBonusButtonSize));
    ButtonPlate(canvas, kPlum);
    const float w = static_cast<float>(canvas.width());
    const Color box = kCandy;
    const Shape body = shapes::RoundRect({w * 0.5f, w * 0.62f}, {w * 0.25f, w * 0.18f}, 8);
    const Shape lid = shapes::RoundRect({w * 0.5f, w * 0.42f}, {w * 0.29f, w * 0.07f}, 6);
    const Shape bow = shapes::Union(shapes::Ellipse({w * 0.41f, w * 0.3f}, w * 0.1f, w * 0.06f, -25),
                                    shapes::Ellipse({w * 0.59f, w * 0.3f}, w * 0.1f, w * 0.06f, 25));
    const Shape all = shapes::Union(shapes::Union(body, lid), bow);
    canvas.Fill(shapes::Grow(all, 5), Color::White());
    canvas.Fill(body, Paint::Linear({0, w * 0.44f}, {0, w * 0.8f}, Lighten(box, 0.2f), Darken(box, 0.25f)));
    canvas.Fill(lid, Lighten(box, 0.3f));
    // The ribbon spans 0.35w to 0.81w, so it crosses both lid and box and must come after them.
    // The bow follows and covers its upper end.
    canvas.Fill(shapes::RoundRect({w * 0.5f, w * 0.58f}, {w * 0.05f, w * 0.23f}, 3), kGold, Blend::Atop);
    canvas.Fill(bow, kGold);
    canvas.Fill(shapes::Circle({w * 0.5f, w * 0.31f}, w * 0.04f), Darken(kGold, 0.2f));
    PaintGloss(canvas, canvas.center(), canvas.width() * 0.5f - 12, 0.5f);
    return canvas;
}

BoardCanvas PaintButtonSpin() {
    BoardCanvas canvas(Px(kBonusButtonSize), Px(kBonusButtonSize));
    ButtonPlate(canvas, kPlum);
    const float w = static_cast<float>(canvas.width());
    // The small wheel sits slightly below the middle to make room for the pointer above it.
    const Vector2 c{w * 0.5f, w * 0.53f};
    const float r = w * 0.3f;
    canvas.Fill(shapes::Circle(c, r + 6), Color::White());
    canvas.Fill(shapes::Circle(c, r + 3), kGold);
    const float half = kSegment * 0.5f;
    // The wedges use the big wheel's angles and colours, so a change to the segment count or tones
    // shows on both.
    for (int i = 0; i < GlobalDefine::RULLETBONUS_COUNT; ++i)
        canvas.Fill(Wedge(c, r - 2, SegmentCentre(i) - half, SegmentCentre(i) + half), WheelSegmentColor(i));
    canvas.Fill(shapes::Circle(c, r * 0.22f), Color::White());
    // The pointer starts 10 pixels above the radius r and its tip reaches 12 pixels inside it,
    // overlapping the gold ring and the wedges.
    const Shape pointer = shapes::Polygon({{c.x - w * 0.08f, c.y - r - 10}, {c.x + w * 0.08f, c.y - r - 10}, {c.x, c.y - r + 12}});
    canvas.Fill(shapes::Grow(pointer, 3), Color::White());
    canvas.Fill(pointer, kCandy);
    PaintGloss(canvas, canvas.center(), canvas.width() * 0.5f - 12, 0.5f);
    return canvas;
}

BoardCanvas PaintButtonCoins() {
    BoardCanvas canvas(Px(kBonusButtonSize), Px(kBonusButtonSize));
    ButtonPlate(canvas, kPlum);
    const float w = static_cast<float>(canvas.width());
    const Vector2 c{w * 0.46f, w * 0.5f};
    const float r = w * 0.27f;
    canvas.Fill(shapes::Circle(c, r + 4), Darken(kGoldDeep, 0.2f));
    canvas.Fill(shapes::Circle(c, r), Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Lighten(kGold, 0.35f), kGold));
    canvas.Fill(shapes::Ring(c, r * 0.66f, 4), kGoldDeep);
    canvas.Fill(shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.4f}, r * 0.26f, r * 0.12f, -30), WithAlpha(Color::White(), 0.65f), Blend::Atop);
    // The play mark: this coin comes with a video.
    const Vector2 p{w * 0.7f, w * 0.7f};
    const float pr = w * 0.15f;
    canvas.Fill(shapes::Circle(p, pr + 4), Color::White());
    canvas.Fill(shapes::Circle(p, pr), kMint);
    // The triangle runs from -0.35pr to 0.55pr, further to the right than to the left, because its
    // weight lies near the flat side; this puts its centroid almost on the disc's centre.
    canvas.Fill(shapes::Polygon({p + Vector2{-pr * 0.35f, -pr * 0.5f}, p + Vector2{-pr * 0.35f, pr * 0.5f}, p + Vector2{pr * 0.55f, 0}}), Color::White());
    PaintGloss(canvas, canvas.center(), canvas.width() * 0.5f - 12, 0.4f);
    return canvas;
}

BoardCanvas PaintBadge() {
    BoardCanvas canvas(Px(kBadgeSize), Px(kBadgeSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 5), Paint::Linear({0, 0}, {0, 2 * r}, Color::FromRGBA8(255, 90, 90), Color::FromRGBA8(210, 20, 50)));
    canvas.Fill(shapes::Capsule(c + Vector2{0, -r * 0.42f}, c + Vector2{0, r * 0.12f}, 5), Color::White());
    canvas.Fill(shapes::Circle(c + Vector2{0, r * 0.45f}, 5.5f), Color::White());
    return canvas;
}

// Makes either the empty trough or the bar that fills it. Both use the same canvas size and end
// points, so the two line up when laid over each other. The canvas must be at least as wide as it
// is high, or the end points would change places.
BoardCanvas PaintGauge(bool fill) {
    BoardCanvas canvas(Px(kBonusGaugeSize.x), Px(kBonusGaugeSize.y));
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float r = h * 0.5f - 2;
    const Vector2 a{r + 2, h * 0.5f}, b{w - r - 2, h * 0.5f};
    if (!fill) {
        canvas.Fill(shapes::Capsule(a, b, r), Color::White());
        canvas.Fill(shapes::Capsule(a, b, r - 4), kPlumDeep);
        return canvas;
    }
    // The bar's radius is one pixel less than the dark trough's r - 4, so a thin dark line remains
    // around it.
    canvas.Fill(shapes::Capsule(a, b, r - 5), Paint::Linear({0, 0}, {0, h}, Lighten(kMint, 0.35f), Darken(kMint, 0.1f)));
    return canvas;
}

}  // namespace

engine::Color WheelSegmentColor(int segment) {
    // The tones repeat every four segments. The added 4 keeps the index in range for negative
    // numbers, whose remainder is negative in C++: -1 gives -1, then 3, the last tone.
    return kSegmentTones[static_cast<std::size_t>(((segment % 4) + 4) % 4)];
}

std::vector<PaintedSprite> PaintBonusSprites() {
    // The detail factor is in both the canvas size and this scale, so it cancels out: a picture of
    // 200 design units shows as 2 world units whatever D is, apart from Px's rounding, and D sets
    // only the sharpness.
    constexpr float ppu = 100 * D;
    std::vector<PaintedSprite> list;
    list.push_back({std::string(BonusSpriteNames::dayCell), PaintDayCell(kRim, Color::FromRGBA8(110, 74, 190), kPlumDeep, false), ppu});
    // Today's cell comes from the same painter as an ordinary day, with warmer colours and the
    // glow. The canvas is the same size, so one can replace the other without moving the layout.
    list.push_back({std::string(BonusSpriteNames::dayToday),
                    PaintDayCell(Color::White(), Lighten(kGold, 0.2f), Color::FromRGBA8(214, 84, 24), true), ppu});
    list.push_back({std::string(BonusSpriteNames::dayDone), PaintDayDone(), ppu});
    list.push_back({std::string(BonusSpriteNames::check), PaintCheck(), ppu});
    list.push_back({std::string(BonusSpriteNames::wheel), PaintWheel(), ppu});
    list.push_back({std::string(BonusSpriteNames::wheelHub), PaintHub(), ppu});
    list.push_back({std::string(BonusSpriteNames::wheelPointer), PaintPointer(), ppu});
    list.push_back({std::string(BonusSpriteNames::shine), PaintShine(), ppu});
    list.push_back({std::string(BonusSpriteNames::coinPile), PaintCoinPile(), ppu});
    list.push_back({std::string(BonusSpriteNames::lock), PaintLock(), ppu});
    list.push_back({std::string(BonusSpriteNames::buttonDaily), PaintButtonDaily(), ppu});
    list.push_back({std::string(BonusSpriteNames::buttonSpin), PaintButtonSpin(), ppu});
    list.push_back({std::string(BonusSpriteNames::buttonCoins), PaintButtonCoins(), ppu});
    list.push_back({std::string(BonusSpriteNames::badge), PaintBadge(), ppu});
    list.push_back({std::string(BonusSpriteNames::gaugeBack), PaintGauge(false), ppu});
    list.push_back({std::string(BonusSpriteNames::gaugeFill), PaintGauge(true), ppu});
    return list;
}

// Registers the popup atlas along with the bonus one, so a caller gets both from this one call.
void RegisterBonusSprites() {
    RegisterPopupSprites();
    RegisterPaintedAtlas(kBonusAtlas);
}

}  // namespace scenes
