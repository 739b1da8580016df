// The overlays that act: the light that blasts its row, the morph that changes colour every turn end, and
// the bombs and the UFO that go off at the turn end after they pop. Each is an emblem in the middle of the
// bubble, so the bubble's own colour (which they match by) rings it.
#include <cmath>

#include "scenes/BubblePainting.h"
#include "scenes/CoverPainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// Emblem sizes below are mostly fractions of this radius, while outlines and shadow shifts are
// fixed canvas units. A larger bubble radius therefore scales the shapes but leaves their outlines
// as thin as before.
constexpr float R = kBubbleRadius;
const Color kInk = Color::FromRGBA8(28, 22, 40);

using shapes::Polar;

// A white shape with a dark outline and a drop shadow: the emblems' common look.
void Emblem(BoardCanvas& canvas, const Shape& shape, const Paint& fill) {
    // Back to front: the shadow is grown as much as the ink and then shifted right and down, so
    // only a sliver shows past the outline. The fill goes on last at the shape's own size, leaving
    // a 1.6 rim of ink.
    canvas.Fill(shapes::Offset(shapes::Grow(shape, 1.6f), {0.8f, 1.6f}), WithAlpha(Color::Black(), 0.35f));
    canvas.Fill(shapes::Grow(shape, 1.6f), kInk);
    canvas.Fill(shape, fill);
}

// Two arrows chasing each other round a circle: the sign of a bubble that changes colour.
Shape CycleArrows(Vector2 c, float r, float width) {
    // The two arcs span 130 degrees each and leave gaps of 50 degrees for the heads. A head's tip
    // runs 28 degrees past its arc, to 193 for the first, which keeps 22 degrees clear before the
    // next arc starts at 215.
    Shape arrows = shapes::Arc(c, r, width, 35, 165);
    arrows = shapes::Union(std::move(arrows), shapes::Arc(c, r, width, 215, 345));
    for (float end : {165.f, 345.f}) {
        const Vector2 tip = Polar(c, r, end + 28);
        // The head's back corners lie 4 degrees inside the arc's end, so head and arc overlap and
        // the union has no seam.
        const Vector2 outer = Polar(c, r + width * 2.6f, end - 4), inner = Polar(c, r - width * 2.6f, end - 4);
        arrows = shapes::Union(std::move(arrows), shapes::Polygon({tip, outer, inner}));
    }
    return arrows;
}

// Here r is the half-height of the gradient, white at c.y - r and grey-blue at c.y + r; it need
// not equal the radius of the shape being filled.
Paint WhiteFill(Vector2 c, float r) { return Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Color::White(), Color::FromRGBA8(205, 210, 228)); }

}  // namespace

// The body shared by the three bombs below, which paint their own sign over it afterwards. Cap and
// fuse stick out beyond r, so the picture needs more room than a circle of that radius.
void DrawBomb(BoardCanvas& canvas, Vector2 c, float r, Color bodyColor) {
    const Vector2 capAt = Polar(c, r * 0.92f, 55);
    // The tilt of -35 is the cap's 55 degree position less 90. Moving the cap round the rim means
    // changing both, and the 55 in fuseFrom as well.
    const Shape cap = shapes::RoundRect(capAt, {r * 0.26f, r * 0.18f}, r * 0.06f, -35);
    canvas.Fill(shapes::Offset(shapes::Circle(c, r + 1.5f), {1, 2}), WithAlpha(Color::Black(), 0.35f));
    canvas.Fill(shapes::Grow(cap, 1.3f), kInk);
    canvas.Fill(cap, Paint::Linear(capAt - Vector2{r * 0.2f, r * 0.2f}, capAt + Vector2{r * 0.2f, r * 0.2f}, Color::FromRGBA8(230, 230, 240), Color::FromRGBA8(110, 114, 128)));
    // Painted after the cap, so the body hides the cap's inner part and the cap seems to sit
    // behind the rim.
    canvas.Fill(shapes::Circle(c, r + 1.3f), kInk);
    PaintSphere(canvas, c, r, bodyColor);
    PaintGloss(canvas, c, r, 0.9f);
    const Vector2 fuseFrom = Polar(c, r * 1.12f, 55);
    const Vector2 fuseTo = fuseFrom + Vector2{r * 0.32f, -r * 0.3f};
    canvas.Fill(shapes::Capsule(fuseFrom, fuseTo, 2.2f), kInk);
    canvas.Fill(shapes::Capsule(fuseFrom, fuseTo, 1.2f), Color::FromRGBA8(200, 150, 90));
    // The glow's alpha falls to 0 exactly at the circle's radius; a longer gradient would leave a
    // visible hard edge.
    canvas.Fill(shapes::Circle(fuseTo, r * 0.3f), Paint::Radial(fuseTo, r * 0.3f, Color::FromRGBA8(255, 230, 120, 230), Color::FromRGBA8(255, 140, 20, 0)));
    canvas.Fill(shapes::Star(fuseTo, 6, r * 0.24f, r * 0.09f, 15), Color::FromRGBA8(255, 214, 60));
    canvas.Fill(shapes::Star(fuseTo, 4, r * 0.14f, r * 0.05f), Color::FromRGBA8(255, 255, 235));
}

void DrawLight(BoardCanvas& canvas) {
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, R * 0.75f), Paint::Radial(c, R * 0.75f, Color::FromRGBA8(255, 255, 220, 235), Color::FromRGBA8(255, 220, 80, 0)));
    // A double arrow along the row: the light fires both ways across the board.
    Shape beam = shapes::RoundRect(c, {R * 0.5f, R * 0.1f}, R * 0.1f);
    // Bar and heads become one shape before Emblem outlines them; outlined one by one, they would
    // show ink across the joints.
    for (float side : {-1.f, 1.f})
        beam = shapes::Union(std::move(beam), shapes::Polygon({c + Vector2{side * R * 0.9f, 0}, c + Vector2{side * R * 0.45f, -R * 0.3f}, c + Vector2{side * R * 0.45f, R * 0.3f}}));
    Emblem(canvas, shapes::Grow(beam, 0.8f), Paint::Linear(c - Vector2{0, R * 0.3f}, c + Vector2{0, R * 0.3f}, Color::FromRGBA8(255, 255, 240), Color::FromRGBA8(255, 200, 40)));
    canvas.Fill(shapes::Star(c, 4, R * 0.42f, R * 0.1f), Color::FromRGBA8(255, 255, 250));
    canvas.Fill(shapes::Circle(c, R * 0.12f), Color::White());
}

void DrawMorph(BoardCanvas& canvas) {
    const Vector2 c = canvas.center();
    const Shape arrows = CycleArrows(c, R * 0.5f, R * 0.1f);
    // The arrows shimmer through the bubble colours, from top to bottom.
    const auto& colors = BubbleColors();
    std::vector<GradientStop> stops;
    // The cast comes before the division, since whole-number division would give 0 for every stop
    // but the last. Six colours land at 0, 0.2, 0.4 and so on up to 1; the list needs at least
    // two, or the divisor is 0.
    for (std::size_t i = 0; i < colors.size(); ++i) stops.push_back({static_cast<float>(i) / (colors.size() - 1), Lighten(colors[i], 0.35f)});
    Emblem(canvas, arrows, Paint::Linear(c + Vector2{-R * 0.6f, -R * 0.6f}, c + Vector2{R * 0.6f, R * 0.6f}, std::move(stops)));
    // Atop keeps the highlight on pixels already painted, so it cannot spill into the clear area
    // beside the arrows.
    canvas.Fill(shapes::Ellipse(c + Vector2{-R * 0.28f, -R * 0.44f}, R * 0.14f, R * 0.04f, 25), WithAlpha(Color::White(), 0.8f), Blend::Atop);
}

void DrawMorphBomb(BoardCanvas& canvas) {
    // Shifted left and down because the fuse and its spark reach out to the upper right.
    const Vector2 c = canvas.center() + Vector2{-1, 3};
    DrawBomb(canvas, c, R * 0.55f, Color::FromRGBA8(92, 48, 150));
    // The arrowheads' corners reach 0.26R + 2.6 * 0.065R = 0.429R, which stays inside the 0.55R
    // body.
    Emblem(canvas, CycleArrows(c, R * 0.26f, R * 0.065f), WhiteFill(c, R * 0.3f));
}

void DrawGlueBomb(BoardCanvas& canvas) {
    const Vector2 c = canvas.center() + Vector2{-1, 3};
    const float r = R * 0.55f;
    DrawBomb(canvas, c, r, Color::FromRGBA8(60, 120, 36));
    // Glue oozing over the body's top.
    Shape goo = shapes::Intersect(shapes::Ellipse(c + Vector2{0, -r * 0.45f}, r * 1.05f, r * 0.5f), shapes::Circle(c, r + 0.5f));
    for (float x : {-0.45f, 0.05f, 0.5f})
        goo = shapes::Union(std::move(goo), shapes::Union(shapes::Capsule(c + Vector2{x * r, -r * 0.2f}, c + Vector2{x * r, r * (0.25f + 0.3f * std::fabs(x))}, r * 0.12f),
                                                          shapes::Circle(c + Vector2{x * r, r * (0.25f + 0.3f * std::fabs(x))}, r * 0.16f)));
    canvas.Fill(shapes::Grow(goo, 1), Color::FromRGBA8(50, 110, 10));
    canvas.Fill(goo, Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Color::FromRGBA8(210, 255, 120), Color::FromRGBA8(140, 220, 30)));
    canvas.Fill(shapes::Ellipse(c + Vector2{-r * 0.35f, -r * 0.6f}, r * 0.28f, r * 0.08f, 20), WithAlpha(Color::White(), 0.85f));
}

void DrawColorBomb(BoardCanvas& canvas) {
    const Vector2 c = canvas.center() + Vector2{-1, 3};
    const float r = R * 0.55f;
    DrawBomb(canvas, c, r, Color::FromRGBA8(60, 60, 72));
    // A pinwheel of every bubble colour: the paint it throws.
    const auto& colors = BubbleColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The 60 degree step closes the wheel only with six colours; fewer leave a gap, more
        // overlap the first wedges.
        const float from = 90.f + 60.f * i;
        // The polygon's outer edges stay beyond 1.15r, so the circle alone shapes the wedge's rim.
        // Stopping at 59.5 degrees leaves a hairline between neighbours.
        const Shape wedge = shapes::Intersect(shapes::Circle(c, r * 0.78f),
                                              shapes::Polygon({c, Polar(c, r * 1.2f, from), Polar(c, r * 1.2f, from + 30), Polar(c, r * 1.2f, from + 59.5f)}));
        canvas.Fill(wedge, colors[i]);
    }
    canvas.Fill(shapes::Ring(c, r * 0.78f, 1.1f), kInk);
    canvas.Fill(shapes::Circle(c, r * 0.22f), Color::White());
    canvas.Fill(shapes::Ring(c, r * 0.22f, 1), kInk);
    // The wedges covered the gloss from DrawBomb, so it is painted again on top.
    PaintGloss(canvas, c, r, 0.9f);
}

void DrawUfo(BoardCanvas& canvas) {
    const Vector2 c = canvas.center() + Vector2{0, -2};
    // A beam of light under the saucer: it drops a new bubble where it hovers.
    canvas.Fill(shapes::Polygon({c + Vector2{-R * 0.25f, R * 0.25f}, c + Vector2{R * 0.25f, R * 0.25f}, c + Vector2{R * 0.55f, R * 0.85f}, c + Vector2{-R * 0.55f, R * 0.85f}}),
                Paint::Linear(c + Vector2{0, R * 0.25f}, c + Vector2{0, R * 0.85f}, Color::FromRGBA8(255, 250, 190, 200), Color::FromRGBA8(255, 250, 190, 0)));
    // The rectangle keeps the circle's upper part; the disc, painted later, hides the flat cut.
    const Shape dome = shapes::Intersect(shapes::Circle(c + Vector2{0, -R * 0.02f}, R * 0.38f), shapes::RoundRect(c + Vector2{0, -R * 0.4f}, {R * 0.5f, R * 0.4f}, 0));
    const Shape disc = shapes::Ellipse(c + Vector2{0, R * 0.08f}, R * 0.86f, R * 0.27f);
    // Dome and disc are joined first so that their translucent shadows do not darken twice where
    // they overlap.
    canvas.Fill(shapes::Offset(shapes::Grow(shapes::Union(dome, disc), 1.6f), {0.8f, 1.8f}), WithAlpha(Color::Black(), 0.35f));
    canvas.Fill(shapes::Grow(dome, 1.5f), kInk);
    canvas.Fill(dome, Paint::Radial(c + Vector2{-R * 0.12f, -R * 0.28f}, R * 0.45f, Color::FromRGBA8(230, 255, 255), Color::FromRGBA8(60, 190, 220)));
    canvas.Fill(shapes::Ellipse(c + Vector2{-R * 0.14f, -R * 0.22f}, R * 0.12f, R * 0.05f, 35), WithAlpha(Color::White(), 0.9f));
    canvas.Fill(shapes::Grow(disc, 1.5f), kInk);
    canvas.Fill(disc, Paint::Linear(c - Vector2{0, R * 0.2f}, c + Vector2{0, R * 0.35f},
                                    {GradientStop{0, Color::FromRGBA8(250, 252, 255)}, GradientStop{0.45f, Color::FromRGBA8(176, 184, 200)},
                                     GradientStop{1, Color::FromRGBA8(90, 96, 116)}}));
    canvas.Fill(shapes::Ellipse(c + Vector2{0, R * 0.02f}, R * 0.7f, R * 0.07f), WithAlpha(Color::White(), 0.7f), Blend::Atop);
    const Color lights[] = {Color::FromRGBA8(255, 80, 90), Color::FromRGBA8(255, 220, 60), Color::FromRGBA8(80, 230, 110),
                            Color::FromRGBA8(255, 220, 60), Color::FromRGBA8(255, 80, 90)};
    for (int i = 0; i < 5; ++i) {
        // The lamps follow the saucer's curve: the middle one sits at x = 0, y = 0.2R, the outer
        // ones at x = ±0.64R, y = 0.14R.
        const Vector2 at = c + Vector2{(i - 2) * R * 0.32f, R * (0.2f - 0.03f * std::fabs(i - 2.f))};
        canvas.Fill(shapes::Circle(at, R * 0.075f), lights[i]);
        canvas.Fill(shapes::Circle(at - Vector2{0.6f, 0.6f}, R * 0.03f), WithAlpha(Color::White(), 0.85f));
    }
}

}  // namespace scenes
