// The covers a hit peels off: chains, the padlock, glue, web, ice, and the mask that takes three hits.
#include <cmath>

#include "scenes/BubblePainting.h"
#include "scenes/CoverPainting.h"

namespace scenes {

namespace {

using engine::Mathf::Deg2Rad;
using namespace engine::Shade;

// Offsets given as shares of R follow the bubble's size, now 38.5 pixels. Bare numbers, such as
// outline widths and chain links, are plain pixels and would not follow it.
constexpr float R = kBubbleRadius;

using shapes::Polar;

// One chain across the bubble along `degrees`: links alternately seen face-on (a loop) and edge-on (a bar).
void DrawChain(BoardCanvas& canvas, float degrees, bool shadowOnly) {
    // Links sit 10.5 pixels apart from -31.5 to 31.5 along the chain, so the end bars run just
    // past the bubble's edge. A loop reaches 7.6 pixels from its middle and a bar 8.8, so
    // neighbours overlap and look threaded. The sine is negated because y points down, which makes
    // 45 degrees rise to the right.
    const Vector2 c = canvas.center();
    const Vector2 dir{std::cos(degrees * Deg2Rad), -std::sin(degrees * Deg2Rad)};
    const Color dark = Color::FromRGBA8(36, 38, 48);
    for (int i = -3; i <= 3; ++i) {
        const Vector2 at = c + dir * (i * 10.5f);
        // Odd positions become bars, on the negative side too: -3 % 2 is -1, which is still not 0.
        Shape link = i % 2 == 0 ? shapes::Subtract(shapes::RoundRect(at, {7.6f, 4.6f}, 4.6f, degrees),
                                                   shapes::RoundRect(at, {4.6f, 1.5f}, 1.5f, degrees))
                                : shapes::Capsule(at - dir * 6.5f, at + dir * 6.5f, 2.3f);
        // The shadow pass draws a larger, shifted, translucent copy of each link and nothing else;
        // the metal comes in a separate call.
        if (shadowOnly) {
            canvas.Fill(shapes::Offset(shapes::Grow(link, 1.4f), {0.8f, 1.4f}), WithAlpha(dark, 0.45f));
            continue;
        }
        canvas.Fill(shapes::Grow(link, 1.2f), dark);
        // The gradient is fixed to the canvas and not to the chain's direction, so both diagonals
        // are lit from the same upper-left side.
        canvas.Fill(link, Paint::Linear(at - Vector2{3, 4.5f}, at + Vector2{3, 4.5f},
                                        {GradientStop{0, Color::FromRGBA8(250, 252, 255)}, GradientStop{0.45f, Color::FromRGBA8(178, 186, 198)},
                                         GradientStop{1, Color::FromRGBA8(92, 98, 112)}}));
    }
}

// A crack in a painted surface: a dark split with a lit lower edge.
void DrawCrack(BoardCanvas& canvas, std::initializer_list<Vector2> points) {
    // Joins each point to the next, so n points give n - 1 pieces. Comparing i + 1 with the size,
    // instead of i with size - 1, keeps an empty list from wrapping round the unsigned count;
    // fewer than two points draw nothing.
    const Vector2* p = points.begin();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The light line is painted first and a little lower, so it shows only as an edge below
        // the dark one. Atop keeps both on surfaces that are already painted, so a crack cannot
        // run out over empty pixels.
        canvas.Fill(shapes::Capsule(p[i] + Vector2{0.6f, 1.2f}, p[i + 1] + Vector2{0.6f, 1.2f}, 1.0f), WithAlpha(Color::White(), 0.7f), Blend::Atop);
        canvas.Fill(shapes::Capsule(p[i], p[i + 1], 1.5f), Color::FromRGBA8(30, 8, 40), Blend::Atop);
    }
}

}  // namespace

void DrawChains(BoardCanvas& canvas) {
    // Both shadows go down before any metal. If each chain were finished in turn, the shadow of
    // the second would darken the links of the first. The 45 degree chain is painted last and so
    // lies on top at the crossing.
    DrawChain(canvas, -45, true);
    DrawChain(canvas, 45, true);
    DrawChain(canvas, -45, false);
    DrawChain(canvas, 45, false);
}

void DrawPadlock(BoardCanvas& canvas) {
    // The lock is moved down 3 pixels because its shackle rises well above the middle of the body.
    const Vector2 c = canvas.center() + Vector2{0, 3};
    const Color dark = Color::FromRGBA8(60, 34, 6);
    // A half ring with two straight legs. The legs end at the height of `c`, which is 0.1 R below
    // the body's top edge, so their ends disappear once the body is painted over them.
    const Shape shackle = shapes::Union(shapes::Arc(c + Vector2{0, -R * 0.14f}, R * 0.22f, 2.6f, 0, 180),
                                        shapes::Union(shapes::Capsule(c + Vector2{-R * 0.22f, -R * 0.14f}, c + Vector2{-R * 0.22f, 0}, 2.6f),
                                                      shapes::Capsule(c + Vector2{R * 0.22f, -R * 0.14f}, c + Vector2{R * 0.22f, 0}, 2.6f)));
    const Shape body = shapes::RoundRect(c + Vector2{0, R * 0.16f}, {R * 0.34f, R * 0.26f}, R * 0.08f);
    // Shackle and body are joined before the shadow is filled. Two separate translucent fills
    // would be darker where they overlap.
    canvas.Fill(shapes::Offset(shapes::Grow(shapes::Union(shackle, body), 2), {1, 1.5f}), WithAlpha(Color::Black(), 0.35f));
    canvas.Fill(shapes::Grow(shackle, 1.2f), dark);
    canvas.Fill(shackle, Paint::Linear(c - Vector2{R * 0.2f, R * 0.4f}, c + Vector2{R * 0.2f, 0}, Color::FromRGBA8(245, 245, 250), Color::FromRGBA8(130, 135, 150)));
    canvas.Fill(shapes::Grow(body, 1.3f), dark);
    canvas.Fill(body, Paint::Linear(c - Vector2{0, R * 0.1f}, c + Vector2{0, R * 0.45f},
                                    {GradientStop{0, Color::FromRGBA8(255, 236, 130)}, GradientStop{0.5f, Color::FromRGBA8(245, 186, 30)},
                                     GradientStop{1, Color::FromRGBA8(190, 116, 10)}}));
    canvas.Fill(shapes::RoundRect(c + Vector2{0, R * 0.02f}, {R * 0.28f, 1.2f}, 1.2f), WithAlpha(Color::White(), 0.6f), Blend::Atop);
    const Vector2 hole = c + Vector2{0, R * 0.13f};
    // The keyhole is a round hole with a wedge that widens from 1.8 to 2.6 pixels each side and
    // ends about 3 pixels above the body's lower edge.
    canvas.Fill(shapes::Union(shapes::Circle(hole, 3.2f), shapes::Polygon({hole + Vector2{-1.8f, 1}, hole + Vector2{1.8f, 1}, hole + Vector2{2.6f, 8}, hole + Vector2{-2.6f, 8}})),
                dark);
}

void DrawGlue(BoardCanvas& canvas) {
    const Vector2 c = canvas.center();
    // A cap of slime over the top with drips running down the sides.
    Shape slime = shapes::Intersect(shapes::Ellipse(c + Vector2{0, -R * 0.42f}, R * 1.1f, R * 0.68f), shapes::Circle(c, R + 0.5f));
    // Each row holds a drip's sideways place, the height where it ends and the radius of its drop,
    // all as shares of R. The second row runs at 0.22 R left of the middle down to 0.5 R below it
    // and ends in a drop of 0.17 R, about 6.5 pixels.
    const float drips[][3] = {{-0.62f, 0.28f, 0.15f}, {-0.22f, 0.5f, 0.17f}, {0.2f, 0.2f, 0.13f}, {0.55f, 0.42f, 0.16f}};
    for (const auto& d : drips) {
        const Vector2 top = c + Vector2{d[0] * R, -R * 0.1f};
        const Vector2 end = c + Vector2{d[0] * R, d[1] * R};
        // The neck is three quarters as wide as the drop, so the end bulges. All drips are merged
        // into one shape before any fill, because the slime is translucent and separate fills
        // would show darker patches where they meet.
        slime = shapes::Union(std::move(slime), shapes::Union(shapes::Capsule(top, end, d[2] * R * 0.75f), shapes::Circle(end, d[2] * R)));
    }
    const Color goo = Color::FromRGBA8(150, 226, 40);
    canvas.Fill(shapes::Offset(slime, {0, 1.5f}), WithAlpha(Color::FromRGBA8(40, 90, 10), 0.45f));
    // The grown, darker layer lies under the whole slime and not just round its edge, so it also
    // deepens the colour of the see-through fill above it.
    canvas.Fill(shapes::Grow(slime, 0.8f), WithAlpha(Color::FromRGBA8(70, 140, 16), 0.95f));
    canvas.Fill(slime, Paint::Linear(c - Vector2{0, R}, c + Vector2{0, R * 0.6f}, WithAlpha(Lighten(goo, 0.35f), 0.8f), WithAlpha(goo, 0.6f)));
    // Wet shine.
    canvas.Fill(shapes::Ellipse(c + Vector2{-R * 0.38f, -R * 0.55f}, R * 0.3f, R * 0.1f, 25), WithAlpha(Color::White(), 0.85f));
    canvas.Fill(shapes::Circle(c + Vector2{R * 0.2f, -R * 0.62f}, R * 0.06f), WithAlpha(Color::White(), 0.8f));
    // The glints go up and to the left of each drop's centre, in proportion to the drop, so larger
    // drops get larger ones.
    for (const auto& d : drips)
        canvas.Fill(shapes::Circle(c + Vector2{d[0] * R - d[2] * R * 0.35f, d[1] * R - d[2] * R * 0.3f}, d[2] * R * 0.28f), WithAlpha(Color::White(), 0.75f));
}

void DrawWeb(BoardCanvas& canvas) {
    const Vector2 c = canvas.center();
    // The web gets its own canvas for two reasons: trimming it to the circle must not cut what the
    // caller's canvas already holds, and its outline is needed again for the shadow.
    BoardCanvas web(canvas.width(), canvas.height());
    const Color silk = WithAlpha(Color::FromRGBA8(250, 250, 255), 0.95f);
    constexpr int spokes = 8;
    for (int i = 0; i < spokes; ++i) web.Fill(shapes::Capsule(c, Polar(c, R * 1.02f, 22.5f + i * 45.f), 0.85f), silk);
    for (float ring : {0.3f, 0.55f, 0.8f, 1.0f})
        for (int i = 0; i < spokes; ++i) {
            // Each thread sags a little towards the centre between two spokes.
            const Vector2 a = Polar(c, R * ring, 22.5f + i * 45.f), b = Polar(c, R * ring, 22.5f + (i + 1) * 45.f);
            // The middle of a thread is pulled a tenth of the way towards the centre. On the outer
            // ring the straight midpoint would lie at about 0.92 R, and the sag brings it to about
            // 0.83 R.
            const Vector2 mid = c + ((a + b) * 0.5f - c) * 0.9f;
            web.Fill(shapes::Capsule(a, mid, 0.75f), silk);
            web.Fill(shapes::Capsule(mid, b, 0.75f), silk);
        }
    web.KeepInside(shapes::Circle(c, R));
    BoardCanvas shadow(canvas.width(), canvas.height());
    shadow.Draw(web);
    // The circle of 2 R reaches past the corners of the cell, and Atop recolours only pixels that
    // hold silk, so this turns the copied web into a dark silhouette of itself.
    shadow.Fill(shapes::Circle(c, R * 2), WithAlpha(Color::FromRGBA8(20, 20, 40), 1), Blend::Atop);
    // The silhouette goes down first, one pixel right and down and at 45 percent, and the web
    // itself covers it except along the edges.
    canvas.Draw(shadow, {1, 1}, 0.45f);
    canvas.Draw(web);
}

void DrawIce(BoardCanvas& canvas) {
    const Vector2 c = canvas.center();
    // The half side of 0.95 R is about 36.6 pixels, so the outer edge line, one pixel wider, still
    // fits within the 40 from the centre to the canvas border.
    const Shape block = shapes::RoundRect(c, {R * 0.95f, R * 0.95f}, R * 0.34f);
    // The ice is clearest in the middle, with an alpha of 95 out of 255, so that what lies beneath
    // stays readable; the corners are denser.
    canvas.Fill(block, Paint::Linear(c - Vector2{R, R}, c + Vector2{R, R},
                                     {GradientStop{0, Color::FromRGBA8(235, 250, 255, 150)}, GradientStop{0.5f, Color::FromRGBA8(170, 225, 250, 95)},
                                      GradientStop{1, Color::FromRGBA8(110, 180, 235, 140)}}));
    // Facets: a bright upper-left face and a darker lower-right one, then the frosty edge.
    canvas.Fill(shapes::Intersect(block, shapes::Polygon({c + Vector2{-R, -R}, c + Vector2{R * 0.5f, -R}, c + Vector2{-R * 0.1f, -R * 0.2f}, c + Vector2{-R, R * 0.4f}})),
                WithAlpha(Color::White(), 0.32f));
    // Intersecting with the block trims the facet at the rounded corner, where its own outline is
    // square.
    canvas.Fill(shapes::Intersect(block, shapes::Polygon({c + Vector2{R, R * 0.1f}, c + Vector2{R, R}, c + Vector2{R * 0.1f, R}, c + Vector2{R * 0.45f, R * 0.45f}})),
                WithAlpha(Color::FromRGBA8(60, 130, 200), 0.25f));
    // Subtracting a copy shrunk by 3 pixels leaves a band just inside the edge. The next fill does
    // the reverse and leaves a 1 pixel line just outside it.
    canvas.Fill(shapes::Subtract(block, shapes::Grow(block, -3)), WithAlpha(Color::White(), 0.75f));
    canvas.Fill(shapes::Subtract(shapes::Grow(block, 1), block), WithAlpha(Color::FromRGBA8(70, 140, 210), 0.8f));
    const Vector2 crack[] = {c + Vector2{R * 0.92f, -R * 0.5f}, c + Vector2{R * 0.5f, -R * 0.3f}, c + Vector2{R * 0.58f, -R * 0.02f}, c + Vector2{R * 0.3f, R * 0.12f}};
    // Four points make three pieces; the crack begins close to the right edge and runs inwards.
    for (std::size_t i = 0; i + 1 < std::size(crack); ++i) canvas.Fill(shapes::Capsule(crack[i], crack[i + 1], 0.8f), WithAlpha(Color::White(), 0.85f));
    canvas.Fill(shapes::Capsule(c + Vector2{-R * 0.6f, -R * 0.62f}, c + Vector2{-R * 0.15f, -R * 0.7f}, 1.8f), WithAlpha(Color::White(), 0.9f));
    canvas.Fill(shapes::Capsule(c + Vector2{-R * 0.72f, -R * 0.48f}, c + Vector2{-R * 0.74f, -R * 0.1f}, 1.8f), WithAlpha(Color::White(), 0.9f));
    canvas.Fill(shapes::Star(c + Vector2{R * 0.5f, R * 0.55f}, 4, R * 0.16f, R * 0.04f), WithAlpha(Color::White(), 0.9f));
}

// The wear adds up with `state`: below 1 the mask is whole, at 1 it has the first cracks, and from
// 2 on it has those, more cracks and the missing chip. The mask is painted in full each time and
// the damage is applied last.
void DrawMask(BoardCanvas& canvas, int state) {
    const Vector2 c = canvas.center() + Vector2{0, -R * 0.04f};
    // A carnival mask across the bubble: a wide band with swept-up tips and two eye holes.
    Shape mask = shapes::Union(shapes::Ellipse(c + Vector2{0, R * 0.05f}, R * 0.92f, R * 0.42f),
                               shapes::Union(shapes::Polygon({c + Vector2{-R * 0.95f, -R * 0.55f}, c + Vector2{-R * 0.3f, -R * 0.25f}, c + Vector2{-R * 0.8f, R * 0.2f}}),
                                             shapes::Polygon({c + Vector2{R * 0.95f, -R * 0.55f}, c + Vector2{R * 0.3f, -R * 0.25f}, c + Vector2{R * 0.8f, R * 0.2f}})));
    // Cuts the notch for the nose. The band's lower edge is at 0.47 R and the ellipse starts at
    // 0.38 R, so the notch is about 0.09 R deep.
    mask = shapes::Subtract(std::move(mask), shapes::Ellipse(c + Vector2{0, R * 0.5f}, R * 0.16f, R * 0.12f));
    const Shape eyes = shapes::Union(shapes::Ellipse(c + Vector2{-R * 0.38f, 0}, R * 0.22f, R * 0.12f, 12),
                                     shapes::Ellipse(c + Vector2{R * 0.38f, 0}, R * 0.22f, R * 0.12f, -12));
    // The eyes are real holes in the shape, so the purple fill leaves them open and what lies
    // behind can show through.
    const Shape face = shapes::Subtract(mask, eyes);
    const Color gold = Color::FromRGBA8(240, 190, 50);
    const Color purple = Color::FromRGBA8(120, 40, 170);
    canvas.Fill(shapes::Offset(shapes::Grow(face, 1.5f), {0, 2}), WithAlpha(Color::Black(), 0.35f));
    canvas.Fill(shapes::Grow(face, 1.2f), Darken(purple, 0.5f));
    canvas.Fill(face, Paint::Linear(c - Vector2{0, R * 0.6f}, c + Vector2{0, R * 0.5f},
                                    {GradientStop{0, Color::FromRGBA8(196, 110, 240)}, GradientStop{0.5f, purple},
                                     GradientStop{1, Darken(purple, 0.35f)}}));
    // The face minus a copy shrunk by 2.2 pixels leaves a gold trim that follows the outline.
    canvas.Fill(shapes::Subtract(face, shapes::Grow(face, -2.2f)), gold, Blend::Atop);
    canvas.Fill(shapes::Subtract(shapes::Grow(eyes, 2.2f), eyes), gold, Blend::Atop);
    // A jewel between the eyes and a shine along the brow.
    canvas.Fill(shapes::Grow(shapes::Polygon({c + Vector2{0, -R * 0.34f}, c + Vector2{R * 0.1f, -R * 0.2f}, c + Vector2{0, -R * 0.06f}, c + Vector2{-R * 0.1f, -R * 0.2f}}), 0.8f),
                Paint::Linear(c - Vector2{0, R * 0.34f}, c, Color::FromRGBA8(255, 250, 200), gold));
    canvas.Fill(shapes::Ellipse(c + Vector2{-R * 0.45f, -R * 0.28f}, R * 0.22f, R * 0.05f, 18), WithAlpha(Color::White(), 0.55f), Blend::Atop);
    // Wear: each hit leaves more cracks; the second takes a chip off the right tip.
    if (state >= 1) {
        DrawCrack(canvas, {c + Vector2{-R * 0.12f, -R * 0.46f}, c + Vector2{-R * 0.02f, -R * 0.26f}, c + Vector2{-R * 0.16f, -R * 0.1f},
                           c + Vector2{-R * 0.04f, R * 0.14f}, c + Vector2{-R * 0.12f, R * 0.4f}});
        // This short crack starts at the third point of the one before it, so the two read as a
        // fork.
        DrawCrack(canvas, {c + Vector2{-R * 0.16f, -R * 0.1f}, c + Vector2{-R * 0.34f, -R * 0.2f}});
    }
    if (state >= 2) {
        DrawCrack(canvas, {c + Vector2{R * 0.78f, R * 0.3f}, c + Vector2{R * 0.52f, R * 0.22f}, c + Vector2{R * 0.58f, R * 0.05f}, c + Vector2{R * 0.4f, -R * 0.12f}});
        DrawCrack(canvas, {c + Vector2{-R * 0.66f, R * 0.34f}, c + Vector2{-R * 0.44f, R * 0.22f}, c + Vector2{-R * 0.52f, R * 0.1f}});
        // Erase clears everything the canvas holds in this corner, the mask's outline and shadow
        // included. It has to follow the other fills, or they would paint over the gap, and a
        // bubble already on the same canvas would lose this corner too.
        canvas.Fill(shapes::Polygon({c + Vector2{R * 1.0f, -R * 0.62f}, c + Vector2{R * 0.6f, -R * 0.32f}, c + Vector2{R * 0.74f, -R * 0.16f}, c + Vector2{R * 1.0f, -R * 0.28f}}),
                    Color::White(), Blend::Erase);
    }
}

}  // namespace scenes
