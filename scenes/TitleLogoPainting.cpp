// The name plate: "Plimberry" in thick round strokes, as if piped in candy, each letter in one of the
// bubble colours with a white and a deep violet outline; a bunch of three glossy bubbles sits above it like
// a berry on its stalk, and the dot of the i is a little berry too.
#include <array>
#include <cmath>
#include <vector>

#include "scenes/BubblePainting.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using engine::GradientStop;
using engine::Paint;
using namespace engine::Shade;

// Letters are drawn in design units (baseline at y = 0, up is negative) and placed by a pen.
struct Pen {
    Vector2 origin;
    float scale;
    Vector2 At(float x, float y) const { return origin + Vector2{x, y} * scale; }
    float Size(float v) const { return v * scale; }
};

constexpr float kStroke = 11.5f;  // half the stroke width
constexpr float kLetterGap = 8;   // between the outer edges of two letters
constexpr float kXHeight = 84;    // outer heights above the baseline: small letters
constexpr float kCapHeight = 134; // the capital and the ascenders
constexpr float kBowl = kXHeight / 2 - kStroke;  // the radius of the round small letters

struct Letter {
    Shape shape;
    float top;  // design units above the baseline, for the shading
};

Shape Stroke(const Pen& pen, float x0, float y0, float x1, float y1, float halfWidth = kStroke) {
    return shapes::Capsule(pen.At(x0, y0), pen.At(x1, y1), pen.Size(halfWidth));
}

Shape Bow(const Pen& pen, float cx, float cy, float r, float from, float to) {
    return shapes::Arc(pen.At(cx, cy), pen.Size(r), pen.Size(kStroke), from, to);
}

// The width of each letter's strokes' centre lines, in design units.
float LetterWidth(char c) {
    switch (c) {
        case 'P': return 55;
        case 'm': return 84;
        case 'b': case 'e': return kBowl * 2;
        case 'r': return 44;
        case 'y': return 58;
        default: return 0;  // 'l', 'i': one upright stroke
    }
}

Letter MakeLetter(char c, const Pen& pen) {
    constexpr float s = kStroke, x = kXHeight - kStroke, cap = kCapHeight - kStroke, tall = cap + 4;
    switch (c) {
        case 'P':
            return {shapes::Union(shapes::Union(Stroke(pen, 0, -s, 0, -cap), Stroke(pen, 0, -cap, 22, -cap)),
                                  shapes::Union(Bow(pen, 22, -cap + 33, 33, -90, 90), Stroke(pen, 22, -cap + 66, 0, -cap + 66))),
                    kCapHeight};
        case 'l':
            return {Stroke(pen, 0, -s, 0, -tall), tall + s};
        case 'i':
            return {Stroke(pen, 0, -s, 0, -x), kXHeight};
        case 'm':
            return {shapes::Union(shapes::Union(Stroke(pen, 0, -s, 0, -x + 21), Bow(pen, 21, -x + 21, 21, 0, 180)),
                                  shapes::Union(shapes::Union(Stroke(pen, 42, -x + 21, 42, -s), Bow(pen, 63, -x + 21, 21, 0, 180)),
                                                Stroke(pen, 84, -x + 21, 84, -s))),
                    kXHeight};
        case 'b':
            return {shapes::Union(Stroke(pen, 0, -s, 0, -tall), shapes::Ring(pen.At(kBowl, -kXHeight / 2), pen.Size(kBowl), pen.Size(s))),
                    tall + s};
        case 'e':
            // A slimmer bar keeps the eye of the e open.
            return {shapes::Union(Bow(pen, kBowl, -kXHeight / 2, kBowl, 0, 318), Stroke(pen, 0, -kXHeight / 2, kBowl * 2, -kXHeight / 2, s * 0.62f)),
                    kXHeight};
        case 'r':
            return {shapes::Union(Stroke(pen, 0, -s, 0, -x), Bow(pen, 26, -x + 26, 26, 48, 180)), kXHeight};
        case 'y':
            return {shapes::Union(Stroke(pen, 0, -x, 29, -s), Stroke(pen, 58, -x, 12, 24)), kXHeight};
        default:
            return {shapes::Circle(pen.At(0, 0), 0), 0};
    }
}

float WordWidth(const char* word) {
    float width = 0;
    for (std::size_t i = 0; word[i]; ++i) width += LetterWidth(word[i]) + kStroke * 2 + (i > 0 ? kLetterGap : 0);
    return width;
}

// A glossy bubble with the plate's two outlines, as the berries of the motif.
void PaintBerry(BoardCanvas& canvas, Vector2 c, float r, Color base, float outline) {
    canvas.Fill(shapes::Circle(c, r + outline), Color::FromRGBA8(59, 35, 112));
    canvas.Fill(shapes::Circle(c, r + outline * 0.5f), Color::White());
    PaintSphere(canvas, c, r, base);
    PaintGloss(canvas, c, r, 1);
}

void PaintLeaf(BoardCanvas& canvas, Vector2 c, float size, float angle, float outline) {
    const Shape leaf = shapes::Ellipse(c, size, size * 0.45f, angle);
    canvas.Fill(shapes::Grow(leaf, outline), Color::FromRGBA8(59, 35, 112));
    canvas.Fill(shapes::Grow(leaf, outline * 0.5f), Color::White());
    canvas.Fill(leaf, Paint::Linear(c - Vector2{0, size * 0.5f}, c + Vector2{0, size * 0.5f}, Color::FromRGBA8(132, 222, 96),
                                    Color::FromRGBA8(46, 156, 58)));
    const float a = angle * engine::Mathf::Deg2Rad;
    const Vector2 along{std::cos(a) * size * 0.7f, -std::sin(a) * size * 0.7f};
    canvas.Fill(shapes::Capsule(c - along, c + along, size * 0.05f), WithAlpha(Color::FromRGBA8(30, 110, 40), 0.6f), Blend::Atop);
}

void PaintSparkle(BoardCanvas& canvas, Vector2 c, float size, float opacity) {
    canvas.Fill(shapes::Circle(c, size * 0.9f), Paint::Radial(c, size * 0.9f, WithAlpha(Color::White(), 0.5f * opacity), WithAlpha(Color::White(), 0)));
    canvas.Fill(shapes::Star(c, 4, size, size * 0.22f), WithAlpha(Color::White(), opacity));
}

// Returns each letter's pen, for what is painted on the letters afterwards.
std::vector<Pen> PaintWord(BoardCanvas& canvas, const char* word, Vector2 start, float scale) {
    // Lay the letters out first: their widths set the pen, the little bounce sets each baseline.
    static constexpr std::array<float, 9> bounce{0, -5, 3, -3, 5, -4, 3, -4, 2};
    std::vector<Letter> letters;
    std::vector<Pen> pens;
    float x = 0;
    for (std::size_t i = 0; word[i]; ++i) {
        const Pen pen{start + Vector2{x + kStroke, bounce[i % bounce.size()]} * scale, scale};
        Letter letter = MakeLetter(word[i], pen);
        letter.shape = Sampled(letter.shape, scale * 24);  // room for the outlines and the shadow
        letters.push_back(std::move(letter));
        pens.push_back(pen);
        x += LetterWidth(word[i]) + kStroke * 2 + kLetterGap;
    }
    const float outer = scale * 12, inner = scale * 6.5f;
    for (const auto& l : letters) canvas.Fill(shapes::Offset(shapes::Grow(l.shape, outer), {0, scale * 7}), WithAlpha(Color::FromRGBA8(40, 20, 90), 0.35f));
    for (const auto& l : letters) canvas.Fill(shapes::Grow(l.shape, outer), Color::FromRGBA8(59, 35, 112));
    for (const auto& l : letters) canvas.Fill(shapes::Grow(l.shape, inner), Color::White());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Color base = BubbleColors()[i % BubbleColors().size()];
        const Pen& pen = pens[i];
        const Shape& shape = letters[i].shape;
        canvas.Fill(shape, Paint::Linear(pen.At(0, -letters[i].top), pen.At(0, 10),
                                         {GradientStop{0, Lighten(base, 0.45f)}, GradientStop{0.55f, base}, GradientStop{1, Darken(base, 0.22f)}}));
        // A bevel: light along the upper edges, shade along the lower ones.
        canvas.Fill(shapes::Subtract(shape, shapes::Offset(shape, {0, -pen.Size(kStroke * 0.5f)})), WithAlpha(Darken(base, 0.45f), 0.45f), Blend::Atop);
        canvas.Fill(shapes::Subtract(shape, shapes::Offset(shape, {pen.Size(1.5f), pen.Size(kStroke * 0.45f)})), WithAlpha(Color::White(), 0.6f), Blend::Atop);
    }
    return pens;
}

}  // namespace

BoardCanvas PaintTitleLogo() {
    constexpr float k = kTitleLogoDetail;
    BoardCanvas canvas(kTitleLogoWidth * kTitleLogoDetail, kTitleLogoHeight * kTitleLogoDetail);
    const float w = static_cast<float>(canvas.width());
    // A soft halo behind the plate lifts it off the sky.
    canvas.Fill(Softened(shapes::Ellipse({w / 2, 250 * k}, 250 * k, 110 * k), 90 * k), WithAlpha(Color::White(), 0.5f));

    // The berry of bubbles over the name.
    const float outline = 7 * k;
    PaintLeaf(canvas, {w / 2 + 34 * k, 44 * k}, 30 * k, 28, outline);
    PaintLeaf(canvas, {w / 2 - 26 * k, 50 * k}, 24 * k, 152, outline);
    PaintBerry(canvas, {w / 2 - 52 * k, 118 * k}, 44 * k, BubbleColors()[3], outline);
    PaintBerry(canvas, {w / 2 + 54 * k, 114 * k}, 42 * k, BubbleColors()[5], outline);
    PaintBerry(canvas, {w / 2, 150 * k}, 50 * k, BubbleColors()[0], outline);

    // "Plimberry", centred under the berry, 600 units wide.
    const char* name = "Plimberry";
    const float scale = 600 / WordWidth(name) * k;
    const std::vector<Pen> pens = PaintWord(canvas, name, {w / 2 - WordWidth(name) * scale / 2, 340 * k}, scale);
    // The i's dot is a small berry of its own (the i is the third letter).
    PaintBerry(canvas, pens[2].At(0, -kXHeight - 22), pens[2].Size(17), BubbleColors()[0], pens[2].Size(5));

    PaintSparkle(canvas, {w / 2 - 128 * k, 92 * k}, 18 * k, 0.95f);
    PaintSparkle(canvas, {w / 2 + 126 * k, 168 * k}, 13 * k, 0.85f);
    PaintSparkle(canvas, {w / 2 + 300 * k, 222 * k}, 15 * k, 0.9f);
    PaintSparkle(canvas, {w / 2 - 305 * k, 368 * k}, 11 * k, 0.8f);
    return canvas;
}

}  // namespace scenes
