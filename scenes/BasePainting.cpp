/*
 * Paints the one-cell pictures of the base kinds and the black-hole marker from plain geometry.
 * PaintBaseKind picks a painter by number, while PaintBlackHole is called directly; each painter
 * starts a transparent canvas, works around its centre in fractions of kBubbleRadius and returns
 * the canvas by value. Layers go from back to front: the first fills lay down the silhouette with
 * Blend::Over, and the shading after them mostly uses Blend::Atop, which tints what is there
 * without widening it. The order of the fills therefore matters, and an Atop fill on a still empty
 * canvas would leave nothing.
 */
#include "scenes/BasePainting.h"

#include <cmath>

#include "scenes/BubblePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// A fixed jitter in -1..1, the same on every run, so the stone is the same lump every time.
float Jitter(int i) {
    // Unsigned arithmetic wraps by definition, so the mixing gives the same bits everywhere. The
    // added constant keeps i = 0 from staying 0 through the multiplications and shifts; at the end
    // the remainders 0, 1000 and 2000 map to -1, 0 and 1.
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u + 0x9E3779B9u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x % 2001u) / 1000.f - 1.f;
}

using shapes::Polar;

BoardCanvas PaintStone() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    const float r = kBubbleRadius;
    std::vector<Vector2> outline;
    // Fourteen corners about 25.7 degrees apart, each at 0.85 to 0.95 of the radius. Growing the
    // polygon afterwards rounds the corners that stick out, and the rock reaches at most 0.95 +
    // 0.06 = 1.01 of the radius.
    for (int i = 0; i < 14; ++i) outline.push_back(Polar(c, r * (0.9f + 0.05f * Jitter(i)), i * 360.f / 14 + 8));
    const Shape rock = shapes::Grow(shapes::Polygon(outline), r * 0.06f);
    const Color base = Color::FromRGBA8(142, 128, 114);
    // The darker, slightly larger copy goes first, so that just its 1.2-pixel rim stays visible as
    // an outline.
    canvas.Fill(shapes::Grow(rock, 1.2f), Darken(base, 0.7f));
    canvas.Fill(rock, Paint::Radial(c + Vector2{-0.35f, -0.4f} * r, r * 1.6f,
                                    {GradientStop{0, Lighten(base, 0.45f)}, GradientStop{0.45f, base},
                                     GradientStop{1, Darken(base, 0.55f)}}));
    // Flat faces catching the light, and pits: a chipped rock rather than a ball.
    canvas.Fill(shapes::Polygon({Polar(c, r * 0.85f, 120), Polar(c, r * 0.82f, 150), Polar(c, r * 0.3f, 160), Polar(c, r * 0.35f, 100)}),
                WithAlpha(Lighten(base, 0.5f), 0.45f), Blend::Atop);
    canvas.Fill(shapes::Polygon({Polar(c, r * 0.88f, 20), Polar(c, r * 0.86f, -25), Polar(c, r * 0.4f, -10), Polar(c, r * 0.45f, 30)}),
                WithAlpha(Darken(base, 0.3f), 0.4f), Blend::Atop);
    for (int i = 0; i < 7; ++i) {
        // Indices from 40 and from 60 give the pits numbers of their own, apart from the outline's
        // 0 to 13. The centres lie 0.25 to 0.65 of the radius out, clear of the rim.
        const Vector2 at = Polar(c, r * (0.25f + 0.4f * std::fabs(Jitter(40 + i))), 51.f * i + 20);
        const float size = r * (0.05f + 0.03f * std::fabs(Jitter(60 + i)));
        // The light disc sits 0.8 pixels right and down, and the dark one then tones down all but
        // a crescent of it. That lit lower lip makes the spot read as a hollow under light from
        // the upper left.
        canvas.Fill(shapes::Circle(at + Vector2{0.8f, 0.8f}, size), WithAlpha(Lighten(base, 0.4f), 0.5f), Blend::Atop);
        canvas.Fill(shapes::Circle(at, size), WithAlpha(Darken(base, 0.5f), 0.6f), Blend::Atop);
    }
    // A crack across the face: the stone breaks under a hit.
    const Vector2 crack[] = {Polar(c, r * 0.95f, 70), Polar(c, r * 0.45f, 58), Polar(c, r * 0.12f, 20),
                             Polar(c, r * 0.38f, -60), Polar(c, r * 0.93f, -75)};
    for (std::size_t i = 0; i + 1 < std::size(crack); ++i) {
        // The light stroke, shifted right and down, must come before the dark one, or it would
        // wash over the crack instead of edging it.
        canvas.Fill(shapes::Capsule(crack[i] + Vector2{0.9f, 0.9f}, crack[i + 1] + Vector2{0.9f, 0.9f}, 0.9f),
                    WithAlpha(Lighten(base, 0.4f), 0.6f), Blend::Atop);
        canvas.Fill(shapes::Capsule(crack[i], crack[i + 1], 1.1f), Darken(base, 0.65f), Blend::Atop);
    }
    canvas.Fill(shapes::Capsule(crack[2], Polar(c, r * 0.55f, 200), 0.9f), Darken(base, 0.6f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintIron() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    const float r = kBubbleRadius;
    const Color steel = Color::FromRGBA8(150, 160, 174);
    canvas.Fill(shapes::Circle(c, r), Paint::Radial(c + Vector2{-0.3f, -0.38f} * r, r * 1.6f,
                                                    {GradientStop{0, Color::FromRGBA8(250, 252, 255)},
                                                     GradientStop{0.35f, steel}, GradientStop{0.75f, Darken(steel, 0.35f)},
                                                     GradientStop{1, Darken(steel, 0.7f)}}));
    // A bolted plate: a raised square with a bevel and four rivets, armour nothing can break.
    const Shape plate = shapes::RoundRect(c, {r * 0.56f, r * 0.56f}, r * 0.16f, 45);
    canvas.Fill(shapes::Grow(plate, 2.2f), WithAlpha(Darken(steel, 0.75f), 0.75f), Blend::Atop);
    canvas.Fill(plate, Paint::Linear(c - Vector2{r, r} * 0.5f, c + Vector2{r, r} * 0.5f, Lighten(steel, 0.45f), Darken(steel, 0.45f)),
                Blend::Atop);
    // This inset face runs dark to light where the plate under it runs light to dark; the opposed
    // ramps make the 3.2-pixel border between them look bevelled.
    canvas.Fill(shapes::Grow(plate, -3.2f), Paint::Linear(c - Vector2{r, r} * 0.4f, c + Vector2{r, r} * 0.4f, Darken(steel, 0.15f), Lighten(steel, 0.2f)),
                Blend::Atop);
    for (int i = 0; i < 4; ++i) {
        // The plate is turned by 45 degrees, so its corners point along 0, 90, 180 and 270
        // degrees, where the rivets go. A rounded corner reaches 0.4 * 1.414 + 0.16, about 0.73 of
        // the radius, and a rivet ends at 0.52 + 0.1 = 0.62, so it stays on the plate.
        const Vector2 at = Polar(c, r * 0.52f, 90.f * i);
        canvas.Fill(shapes::Circle(at + Vector2{0.8f, 1.2f}, r * 0.1f), WithAlpha(Darken(steel, 0.8f), 0.7f), Blend::Atop);
        canvas.Fill(shapes::Circle(at, r * 0.1f), Paint::Radial(at - Vector2{1.2f, 1.2f}, r * 0.14f, Color::White(), Darken(steel, 0.3f)),
                    Blend::Atop);
    }
    canvas.Fill(shapes::Ring(c, r - 1, 1.2f), WithAlpha(Darken(steel, 0.8f), 0.7f), Blend::Atop);
    PaintGloss(canvas, c, r, 0.8f);
    return canvas;
}

BoardCanvas PaintCloud() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    const float r = kBubbleRadius;
    Shape puff = shapes::RoundRect(c + Vector2{0, r * 0.32f}, {r * 0.86f, r * 0.34f}, r * 0.34f);
    const Vector2 lobes[] = {{-0.5f, 0.05f}, {-0.08f, -0.32f}, {0.42f, -0.12f}, {0.62f, 0.22f}};
    const float sizes[] = {0.4f, 0.55f, 0.45f, 0.32f};
    // Merging the lobes into one shape before filling lets a single outline and gradient run round
    // the whole cloud, with no seams where the lobes overlap.
    for (std::size_t i = 0; i < std::size(lobes); ++i) puff = shapes::Union(std::move(puff), shapes::Circle(c + lobes[i] * r, sizes[i] * r));
    const Color shade = Color::FromRGBA8(150, 178, 214);
    canvas.Fill(shapes::Grow(puff, 1.6f), Color::FromRGBA8(98, 128, 172));
    canvas.Fill(puff, Paint::Linear(c - Vector2{0, r * 0.8f}, c + Vector2{0, r * 0.7f},
                                    {GradientStop{0, Color::White()}, GradientStop{0.55f, Color::FromRGBA8(240, 246, 255)},
                                     GradientStop{1, shade}}));
    // Soft inner shadows under each lobe give the puff its volume.
    for (std::size_t i = 0; i < std::size(lobes); ++i) {
        const Vector2 at = c + lobes[i] * r;
        // A disc minus the same disc moved up and left leaves a crescent along the lower right.
        canvas.Fill(shapes::Subtract(shapes::Circle(at, sizes[i] * r), shapes::Circle(at - Vector2{2.5f, 3.5f}, sizes[i] * r)),
                    WithAlpha(shade, 0.55f), Blend::Atop);
        canvas.Fill(shapes::Ellipse(at + Vector2{-0.25f, -0.35f} * (sizes[i] * r), sizes[i] * r * 0.35f, sizes[i] * r * 0.2f, 20),
                    WithAlpha(Color::White(), 0.9f), Blend::Atop);
    }
    return canvas;
}

}  // namespace

// The atlas painter passes the index of a name in atlasBubble_Special_0 as the kind, so these case
// numbers must follow the order of that table.
BoardCanvas PaintBaseKind(int kind) {
    switch (kind) {
        case 0: return PaintStone();
        case 1: return PaintIron();
        case 4: return PaintCloud();
        default: return BoardCanvas(kCellPixels, kCellPixels);
    }
}

BoardCanvas PaintBlackHole() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    const float r = kBubbleRadius;
    const Color violet = Color::FromRGBA8(150, 60, 230);
    canvas.Fill(shapes::Circle(c, r), Paint::Radial(c, r, {GradientStop{0, Color::FromRGBA8(8, 0, 20)},
                                                         GradientStop{0.35f, Color::FromRGBA8(20, 4, 44)},
                                                         GradientStop{0.75f, Darken(violet, 0.35f)},
                                                         GradientStop{0.9f, WithAlpha(violet, 0.8f)},
                                                         GradientStop{1, WithAlpha(Lighten(violet, 0.4f), 0)}}));
    // Arms of light spiralling into the pit: arcs that tighten and brighten towards the centre.
    for (int arm = 0; arm < 4; ++arm)
        for (int step = 0; step < 5; ++step) {
            // From step 0 to 4 the radius shrinks from 0.82 to 0.26 of the hole's and the opacity
            // rises from 0.35 to 0.87. Each arc is 70 degrees long but starts 38 after the last,
            // so neighbours overlap by 32 degrees and read as one arm.
            const float radius = r * (0.82f - step * 0.14f);
            const float from = arm * 90.f + step * 38.f;
            const float fade = 0.35f + 0.13f * step;
            canvas.Fill(shapes::Arc(c, radius, 1.1f + step * 0.2f, from, from + 70),
                        WithAlpha(Lighten(violet, 0.25f + 0.12f * step), fade), Blend::Atop);
        }
    canvas.Fill(shapes::Circle(c, r * 0.2f), Paint::Radial(c, r * 0.2f, Color::Black(), Color::FromRGBA8(10, 0, 30)));
    canvas.Fill(shapes::Ring(c, r * 0.2f, 1.2f), WithAlpha(Color::FromRGBA8(240, 200, 255), 0.9f));
    canvas.Fill(shapes::Ring(c, r - 2, 1.3f), WithAlpha(Color::FromRGBA8(220, 170, 255), 0.7f), Blend::Atop);
    return canvas;
}

}  // namespace scenes
