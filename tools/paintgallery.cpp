// Paints the jigsaw gallery the game ships (the seed of the gallery cache) and writes it with its catalogue:
//
//   paintgallery FOLDER [--no-video]
//       FOLDER/GalleryMeta.csv               the catalogue: No, Theme, Video
//       FOLDER/<theme>/NNNN.jpg              512 x 512 pictures, three for each jigsaw theme, four for the first
//       FOLDER/<theme>/NNNN.mp4              a few short videos: a slow drift over their picture
//
// To make them again after changing a painting (the files are committed; keep them small):
//   make build JOBS=4 && ./build/paintgallery StreamingAssets/JigsawGallery
// The videos are made by the ffmpeg program (apt-get install ffmpeg), which the game itself never runs;
// --no-video leaves the videos that are there as they are. The pictures are the same on every run.
//
// The first jigsaw event of a player shows pictures 2, 3 and 4 of the first theme, so those are "hobby"
// pictures; every other theme has three, which one jigsaw event takes.
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/PixelImage.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"
#include "scenes/BoardCanvas.h"

// Paints a numbered series of pictures in code, saves them as JPGs in theme folders, has an
// external program turn a few into short videos and lists them in a CSV. The main loop runs
// through the themes and gives each picture a fresh canvas and a random sequence seeded with its
// running number, then calls the theme's painter from a table. A painter lays a full background
// with Sky first and then fills shapes over it from back to front, so the order of its calls
// decides what hides what. That running number ties the parts together: it seeds the painting,
// names the files, selects the videos and their drift, and is the catalogue's key. The catalogue
// is written last, after the pictures and videos have succeeded.
extern char** environ;

namespace {

using engine::Color;
using engine::Paint;
using engine::Vector2;
using scenes::BoardCanvas;
using scenes::Shape;
namespace shapes = scenes::shapes;
using namespace engine::Shade;

// Painters mix fractions of this size with plain pixel distances (a fence picket every 64 pixels,
// a head 170 wide), so changing it alone would pull their parts out of place.
constexpr int kSize = 512;
constexpr int kQuality = 80;
// The size as a float, so that expressions such as S / 2 and i * S / 8 are not integer divisions.
constexpr float S = kSize;
// The pictures that get a video.
const std::vector<int> kVideoPictures = {1, 14, 29, 44};

// A fixed sequence of numbers in 0..1 for one picture, the same on every run.
class Dice {
public:
    // The multiplier is odd, so different seeds give different start states. The steps in Next
    // would keep a state of 0 at 0 for ever; the picture numbers used as seeds, 1 to 52, do not
    // lead to it.
    explicit Dice(int seed) : state(static_cast<uint32_t>(seed) * 2654435761u + 12345u) {}
    // A 32-bit xorshift step, reduced to four decimals: the result is one of 0, 0.0001 and so on
    // up to 0.9999, and 1 itself does not come out. Each call moves the one sequence on, so adding
    // or removing a draw in a painter changes whatever that picture draws afterwards, but no other
    // picture, since each has its own Dice.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state % 10000u) / 10000.f;
    }
    // Takes one draw. The upper end is just missed, which matters where the result is cut to an
    // integer: Range(0, 5) gives 4.9995 at most, so 4.
    float Range(float from, float to) { return from + (to - from) * Next(); }

private:
    uint32_t state;
};

// The parts must lie in 0..255; the casts would wrap a larger value round instead of limiting it.
Color Rgb(int r, int g, int b) { return Color::FromRGBA8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)); }

// Hue 0..360, saturation and value 0..1.
Color Hsv(float h, float s, float v) {
    // Brings the hue into one turn and then into sectors 0..6. Painters rely on this for hues past
    // 360: FlowerTheme's variant 2 asks for 570, which becomes 210 and so sector 3.5. A negative
    // hue gets one turn added, which covers hues down to -360.
    h = std::fmod(h < 0 ? h + 360 : h, 360.f) / 60.f;
    // Here c is the spread between the strongest and weakest part, x the part that rises or falls
    // within the sector, and m the amount added to each part to reach the wanted value. For
    // Hsv(210, 0.65, 0.95): c = 0.6175, x = 0.30875, m = 0.3325, and sector 3 gives (0.3325,
    // 0.64125, 0.95).
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Covers the whole canvas, so it must come before anything else in a painter. The gradient runs
// from top at y = 0 to bottom at y = S, since y grows downwards.
void Sky(BoardCanvas& canvas, Color top, Color bottom) {
    canvas.Fill(shapes::RoundRect({S / 2, S / 2}, {S, S}, 0), Paint::Linear({0, 0}, {0, S}, top, bottom));
}

// Fills from y down past the lower edge of the canvas, lighter at the horizon and darker towards
// the bottom. RoundRect takes a centre and half sizes, so the centre at y + S / 2 puts the upper
// edge exactly at y.
void Ground(BoardCanvas& canvas, float y, Color color) {
    canvas.Fill(shapes::RoundRect({S / 2, y + S / 2}, {S, S / 2}, 0), Paint::Linear({0, y}, {0, S}, Lighten(color, 0.15f), Darken(color, 0.25f)));
}

// The shadow is filled first, shifted right and down, so that the ball leaves only a rim of it
// visible. The gradient is centred up and to the left to match, which gives balls the same light
// from the top left in every picture.
void Ball(BoardCanvas& canvas, Vector2 at, float r, Color color) {
    canvas.Fill(shapes::Circle(at + Vector2{r * 0.12f, r * 0.15f}, r), WithAlpha(Color::Black(), 0.18f));
    canvas.Fill(shapes::Circle(at, r), Paint::Radial(at - Vector2{r * 0.35f, r * 0.4f}, r * 1.5f, Lighten(color, 0.45f), Darken(color, 0.35f)));
}

// The halo goes under the disc and fades out at 2.2 times the radius. It fades to the same colour
// with no opacity, so that its edge melts into whatever sky was painted before.
void Sun(BoardCanvas& canvas, Vector2 at, float r, Color color) {
    canvas.Fill(shapes::Circle(at, r * 2.2f), Paint::Radial(at, r * 2.2f, WithAlpha(color, 0.45f), WithAlpha(color, 0)));
    canvas.Fill(shapes::Circle(at, r), Paint::Radial(at, r, Lighten(color, 0.6f), color));
}

// The ellipse is centred halfway between the base and the tip with half the length as its radius,
// so the leaf starts exactly at the given point. Polar and Ellipse turn in opposite directions,
// hence the negated angle.
void Leaf(BoardCanvas& canvas, Vector2 at, float length, float angle, Color color) {
    const Vector2 tip = shapes::Polar(at, length, angle);
    canvas.Fill(shapes::Ellipse((at + tip) * 0.5f, length * 0.5f, length * 0.2f, -angle), color);
}

// Petals are centred at 0.55 r with a half length of 0.5 r, so they reach from 0.05 r to 1.05 r;
// allow for that little excess over r when placing a flower near an edge. The middle is painted
// last to hide where the petals meet.
void Flower(BoardCanvas& canvas, Vector2 at, float r, Color petal, int petals) {
    for (int i = 0; i < petals; ++i) {
        const float angle = i * 360.f / petals;
        canvas.Fill(shapes::Ellipse(shapes::Polar(at, r * 0.55f, angle), r * 0.5f, r * 0.26f, -angle),
                    Paint::Radial(at, r * 1.1f, Lighten(petal, 0.35f), petal));
    }
    Ball(canvas, at, r * 0.3f, Rgb(250, 196, 40));
}

void Stem(BoardCanvas& canvas, Vector2 from, Vector2 to, Color color) { canvas.Fill(shapes::Capsule(from, to, 5), color); }

// The three circles are joined into one shape before filling. Filled one by one, a see-through
// cloud would show brighter patches where they overlap.
void Cloud(BoardCanvas& canvas, Vector2 at, float r, float opacity) {
    const Color white = WithAlpha(Color::White(), opacity);
    canvas.Fill(shapes::Union(shapes::Union(shapes::Circle(at, r), shapes::Circle(at + Vector2{r * 0.9f, r * 0.25f}, r * 0.75f)),
                              shapes::Circle(at - Vector2{r * 0.9f, -r * 0.25f}, r * 0.7f)),
                white);
}

// Scatters stars between the top and the given lower limit. The size is drawn once beforehand
// because both the outer and the inner radius need the same number.
void Stars(BoardCanvas& canvas, Dice& dice, int count, float bottom) {
    for (int i = 0; i < count; ++i) {
        const Vector2 at{dice.Range(10, S - 10), dice.Range(10, bottom)};
        const float r = dice.Range(3, 9);
        canvas.Fill(shapes::Star(at, 5, r, r * 0.45f, dice.Range(0, 70)), WithAlpha(Rgb(255, 244, 190), dice.Range(0.6f, 1)));
    }
}

// Takes variants 0 to 3, one more than the other painters, and each has its own subject: 0 is the
// palette, 1 the guitar, 2 the camera and 3 the yarn. The last branch catches any other number, so
// a fifth variant would be another guitar in a slightly different wood.
void Hobby(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(200 + variant * 40, 0.35f, 0.95f), Hsv(210 + variant * 40, 0.2f, 1));
    canvas.Fill(shapes::RoundRect({S / 2, S * 0.86f}, {S * 0.55f, S * 0.16f}, 16), Rgb(150, 104, 70));  // the table
    if (variant == 2) {
        // A camera.
        const Vector2 c{S * 0.5f, S * 0.52f};
        canvas.Fill(shapes::RoundRect(c, {S * 0.3f, S * 0.19f}, 24), Paint::Linear(c - Vector2{0, S * 0.19f}, c + Vector2{0, S * 0.19f}, Rgb(90, 90, 100), Rgb(40, 40, 48)));
        canvas.Fill(shapes::RoundRect(c + Vector2{-S * 0.16f, -S * 0.2f}, {S * 0.07f, S * 0.03f}, 6), Rgb(60, 60, 70));
        canvas.Fill(shapes::Circle(c, S * 0.15f), Rgb(200, 200, 210));
        canvas.Fill(shapes::Circle(c, S * 0.12f), Paint::Radial(c - Vector2{20, 20}, S * 0.16f, Rgb(120, 150, 220), Rgb(20, 24, 60)));
        canvas.Fill(shapes::Circle(c - Vector2{22, 22}, 14), WithAlpha(Color::White(), 0.6f));
        canvas.Fill(shapes::Circle(c + Vector2{S * 0.22f, -S * 0.12f}, 12), Rgb(250, 200, 60));
    } else if (variant == 3) {
        // Balls of yarn and two needles.
        for (int i = 0; i < 3; ++i) {
            // The middle ball sits higher: the centres are at 0.3, 0.5 and 0.7 across and at 0.62,
            // 0.50 and 0.62 down. Neighbours are about 119 pixels apart with a radius of 70, so
            // they overlap and a later ball covers part of the one before.
            const Vector2 at{S * (0.3f + i * 0.2f), S * (0.62f - (i % 2) * 0.12f)};
            const Color wool = Hsv(dice.Range(0, 360), 0.6f, 0.9f);
            Ball(canvas, at, 70, wool);
            // The strands shrink from radius 60 to 20, inside the ball's 70, and each is turned 30
            // degrees further, which makes them look wound.
            for (int turn = 0; turn < 5; ++turn) canvas.Fill(shapes::Arc(at, 60 - turn * 10.f, 2, 20.f + turn * 30, 160.f + turn * 30), Darken(wool, 0.3f));
        }
        canvas.Fill(shapes::Capsule({S * 0.2f, S * 0.2f}, {S * 0.62f, S * 0.5f}, 5), Rgb(200, 170, 120));
        canvas.Fill(shapes::Capsule({S * 0.8f, S * 0.2f}, {S * 0.4f, S * 0.5f}, 5), Rgb(200, 170, 120));
    } else if (variant == 0) {
        // A painter's palette with its dabs and a brush.
        const Vector2 c{S * 0.48f, S * 0.5f};
        // The thumb hole is cut out of the shape, so the sky gradient behind shows through it
        // whatever colour the variant gives it.
        canvas.Fill(shapes::Subtract(shapes::Ellipse(c, S * 0.32f, S * 0.24f, -12), shapes::Circle(c + Vector2{S * 0.16f, S * 0.08f}, S * 0.05f)),
                    Paint::Linear(c - Vector2{0, S * 0.24f}, c + Vector2{0, S * 0.24f}, Rgb(232, 196, 140), Rgb(190, 146, 92)));
        // Hues are 60 apart with a shift of less than 20 (0 to 20, 60 to 80 and so on), so no two
        // dabs can come out in the same colour.
        for (int i = 0; i < 6; ++i)
            Ball(canvas, shapes::Polar(c, S * 0.17f, 150 + i * 40.f), S * 0.045f, Hsv(i * 60.f + dice.Range(0, 20), 0.85f, 0.95f));
        canvas.Fill(shapes::Capsule({S * 0.7f, S * 0.2f}, {S * 0.42f, S * 0.62f}, 6), Rgb(120, 70, 40));
        // The bristles start a little up the handle and are wider (9 against 6), which hides the
        // handle's round end.
        canvas.Fill(shapes::Capsule({S * 0.44f, S * 0.59f}, {S * 0.4f, S * 0.66f}, 9), Hsv(dice.Range(0, 360), 0.8f, 0.9f));
    } else {
        // A guitar.
        const Vector2 c{S * 0.45f, S * 0.58f};
        const Color wood = Hsv(25 + variant * 6, 0.7f, 0.85f);
        // One joined shape with one gradient, so no seam shows between the two halves of the body.
        canvas.Fill(shapes::Union(shapes::Circle(c, S * 0.19f), shapes::Circle(c + Vector2{S * 0.12f, -S * 0.14f}, S * 0.14f)),
                    Paint::Radial(c - Vector2{S * 0.05f, S * 0.05f}, S * 0.3f, Lighten(wood, 0.3f), Darken(wood, 0.3f)));
        canvas.Fill(shapes::Circle(c + Vector2{S * 0.05f, -S * 0.06f}, S * 0.05f), Rgb(40, 26, 20));
        canvas.Fill(shapes::Capsule(c + Vector2{S * 0.1f, -S * 0.12f}, {S * 0.82f, S * 0.12f}, 12), Rgb(70, 44, 30));
        // Both ends of a string are moved by the same -3, 0 or 3 pixels, which keeps the three
        // parallel. They are filled after the sound hole and the neck because they run over both.
        for (int i = -1; i <= 1; ++i)
            canvas.Fill(shapes::Capsule(c + Vector2{i * 3.f, 0}, {S * 0.82f + i * 3.f, S * 0.12f}, 0.8f), Rgb(230, 230, 220));
    }
}

// The variant shifts the sky and grass colours and adds flowers; variant 1 alone gets a sun. The
// fence comes after the ground, since its pickets end at 0.7, below the horizon at 0.62, and must
// stand in the grass.
void Garden(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(205 - variant * 25, 0.45f, 0.95f), Hsv(200 - variant * 30, 0.15f, 1));
    Cloud(canvas, {S * dice.Range(0.2f, 0.8f), S * 0.16f}, 34, 0.9f);
    if (variant == 1) Sun(canvas, {S * 0.8f, S * 0.18f}, 34, Rgb(255, 220, 120));
    Ground(canvas, S * 0.62f, Hsv(100 + variant * 15, 0.55f, 0.65f));
    for (int i = 0; i < 8; ++i) {  // the fence
        const float x = 30 + i * 64.f;
        canvas.Fill(shapes::Polygon({{x - 14, S * 0.7f}, {x - 14, S * 0.45f}, {x, S * 0.41f}, {x + 14, S * 0.45f}, {x + 14, S * 0.7f}}), Rgb(244, 238, 226));
    }
    canvas.Fill(shapes::RoundRect({S / 2, S * 0.52f}, {S, 6}, 3), Rgb(226, 218, 204));
    for (int i = 0; i < 5 + variant; ++i) {
        // Divides by one less than the number of flowers, so that the row runs from 0.1 to 0.9 of
        // the width however many there are: variant 2 has 7 flowers 0.133 apart. The lowest flower
        // is at 0.8 * 512 = 410, so its stem of 90 pixels still ends inside the picture.
        const Vector2 at{S * (0.1f + i * 0.8f / (4 + variant)), S * dice.Range(0.68f, 0.8f)};
        Stem(canvas, at, at + Vector2{0, 90}, Rgb(60, 130, 50));
        Leaf(canvas, at + Vector2{0, 50}, 30, i % 2 ? 30.f : 150.f, Rgb(70, 150, 60));
        Flower(canvas, at, dice.Range(18, 28), Hsv(variant * 90 + i * 25.f, 0.7f, 0.95f), 6);
    }
}

// Three dresses side by side, each built from the hanger down: skirt and bodice in one polygon,
// then the collar piece, the belt and the dots over it. The cloth colour is drawn once for each
// dress, so its parts stay shades of one colour.
void Fashion(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(330 - variant * 30, 0.25f, 0.98f), Hsv(300 - variant * 30, 0.12f, 1));
    for (int i = 0; i < 3; ++i) {
        const float x = S * (0.22f + i * 0.28f);
        const Color cloth = Hsv(dice.Range(0, 360), 0.65f, 0.85f);
        canvas.Fill(shapes::Capsule({x, S * 0.12f}, {x, S * 0.2f}, 3), Rgb(90, 90, 100));  // the hanger
        canvas.Fill(shapes::Polygon({{x - 40, S * 0.26f}, {x + 40, S * 0.26f}, {x + 22, S * 0.42f}, {x + 70, S * 0.86f}, {x - 70, S * 0.86f}, {x - 22, S * 0.42f}}),
                    Paint::Linear({x - 70, 0}, {x + 70, 0}, Lighten(cloth, 0.2f), Darken(cloth, 0.25f)));
        canvas.Fill(shapes::Polygon({{x - 40, S * 0.26f}, {x - 10, S * 0.2f}, {x + 10, S * 0.2f}, {x + 40, S * 0.26f}}), Darken(cloth, 0.2f));
        // Half as wide as 26 pixels on each side against the waist's 22, so the belt sticks out a
        // little and covers the corner where the bodice meets the skirt.
        canvas.Fill(shapes::RoundRect({x, S * 0.42f}, {26, 6}, 3), Lighten(cloth, 0.5f));
        for (int dot = 0; dot < 5; ++dot)
            canvas.Fill(shapes::Circle({x + dice.Range(-40, 40), S * dice.Range(0.5f, 0.8f)}, 6), WithAlpha(Color::White(), 0.5f));
    }
}

void Money(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(150 + variant * 60, 0.6f, 0.38f), Hsv(150 + variant * 60, 0.6f, 0.22f));
    canvas.Fill(shapes::RoundRect({S * 0.5f, S * 0.3f}, {S * 0.36f, S * 0.16f}, 14, -6), Rgb(150, 200, 150));  // a note
    canvas.Fill(shapes::Ring({S * 0.5f, S * 0.3f}, 44, 6), Rgb(100, 160, 110));
    // Variant 1 gets a fourth stack; variants 0 and 2 have three.
    for (int stack = 0; stack < 3 + variant % 2; ++stack) {
        const float x = S * (0.2f + stack * 0.2f);
        // Cutting the draw to an integer gives 0 to 4, so a stack has 3 to 7 coins.
        const int coins = 3 + static_cast<int>(dice.Range(0, 5));
        // Stacked from the bottom up, 20 pixels a coin, so that each coin covers the one beneath.
        // The darker ellipse 8 pixels lower is filled before the face and stays visible as the
        // coin's edge.
        for (int c = 0; c < coins; ++c) {
            const Vector2 at{x, S * 0.86f - c * 20.f};
            canvas.Fill(shapes::Ellipse(at + Vector2{0, 8}, 46, 16), Rgb(176, 120, 20));
            canvas.Fill(shapes::Ellipse(at, 46, 16), Paint::Linear(at - Vector2{46, 0}, at + Vector2{46, 0}, Rgb(255, 224, 96), Rgb(214, 160, 30)));
        }
    }
}

void Landmark(BoardCanvas& canvas, Dice& dice, int variant) {
    // For variant 2 the hues pass a full turn (380 and 385 become 20 and 25), so its sky is close
    // to that of variant 0; the swapped places of tower and hall tell the two apart.
    Sky(canvas, Hsv(20 + variant * 180, 0.5f, 0.95f), Hsv(45 + variant * 170, 0.3f, 1));
    Sun(canvas, {S * 0.75f, S * 0.25f}, 40, Rgb(255, 214, 120));
    Ground(canvas, S * 0.8f, Rgb(120, 110, 96));
    const Color stone = Rgb(70, 60, 74);
    if (variant == 1) {  // pyramids
        canvas.Fill(shapes::Polygon({{S * 0.1f, S * 0.8f}, {S * 0.42f, S * 0.36f}, {S * 0.74f, S * 0.8f}}), Rgb(214, 170, 100));
        // The shaded side of the large pyramid: it shares the top and the right foot with the
        // polygon before it and must be filled after it.
        canvas.Fill(shapes::Polygon({{S * 0.42f, S * 0.36f}, {S * 0.74f, S * 0.8f}, {S * 0.5f, S * 0.8f}}), Rgb(176, 134, 76));
        canvas.Fill(shapes::Polygon({{S * 0.6f, S * 0.8f}, {S * 0.78f, S * 0.55f}, {S * 0.96f, S * 0.8f}}), Rgb(200, 156, 92));
    } else {  // an iron tower and a domed hall
        const float x = S * (variant == 0 ? 0.42f : 0.6f);
        // The point at 0.62 lies above the two inner feet at 0.8 and cuts the arch between the
        // legs, so the ground and sky painted before show through.
        canvas.Fill(shapes::Polygon({{x - 70, S * 0.8f}, {x - 8, S * 0.14f}, {x + 8, S * 0.14f}, {x + 70, S * 0.8f}, {x + 40, S * 0.8f},
                                     {x, S * 0.62f}, {x - 40, S * 0.8f}}),
                    stone);
        for (float y : {0.34f, 0.5f}) canvas.Fill(shapes::RoundRect({x, S * y}, {46 - y * 40, 5}, 2), stone);
        const float hall = S * (variant == 0 ? 0.78f : 0.24f);
        canvas.Fill(shapes::RoundRect({hall, S * 0.72f}, {60, 60}, 4), Rgb(226, 220, 210));
        canvas.Fill(shapes::Circle({hall, S * 0.62f}, 44), Rgb(236, 230, 220));
    }
    Cloud(canvas, {S * dice.Range(0.15f, 0.4f), S * 0.18f}, 26, 0.8f);
}

void Christmas(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Rgb(22, 32, 74), Rgb(60, 80, 140));
    Ground(canvas, S * 0.82f, Rgb(236, 240, 250));
    const Vector2 c{S * (0.42f + variant * 0.05f), S * 0.2f};
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier starts 80 pixels lower and is 40 wider to each side, but is 170 high, so it
        // overlaps the one above by 90 and no sky shows between them.
        const float top = c.y + tier * 80.f, half = 90.f + tier * 40.f;
        canvas.Fill(shapes::Polygon({{c.x, top}, {c.x + half, top + 170}, {c.x - half, top + 170}}),
                    Paint::Linear({c.x - half, 0}, {c.x + half, 0}, Rgb(40, 140, 70), Rgb(20, 90, 50)));
    }
    canvas.Fill(shapes::RoundRect({c.x, S * 0.86f}, {20, 30}, 4), Rgb(110, 70, 40));
    canvas.Fill(shapes::Star({c.x, c.y}, 5, 30, 13), Rgb(255, 216, 60));
    for (int i = 0; i < 12; ++i)
        Ball(canvas, {c.x + dice.Range(-110, 110) * (0.3f + i / 16.f), c.y + 60 + i * 20.f}, 9, Hsv(dice.Range(0, 360), 0.8f, 0.95f));
    for (int g = 0; g < 2; ++g) {  // the presents
        const Vector2 box{S * (0.8f - g * 0.62f), S * 0.86f};
        canvas.Fill(shapes::RoundRect(box, {34, 30}, 4), Hsv(g * 120 + variant * 40.f, 0.7f, 0.85f));
        canvas.Fill(shapes::RoundRect(box, {6, 30}, 1), Rgb(250, 230, 120));
    }
    // The snow is filled last so that it falls in front of the tree and the presents.
    for (int i = 0; i < 40; ++i) canvas.Fill(shapes::Circle({dice.Range(0, S), dice.Range(0, S * 0.8f)}, dice.Range(2, 5)), WithAlpha(Color::White(), 0.85f));
}

// The variant changes colours only; the spots behind the figure come from the dice. Both sides of
// the face are made by one loop that mirrors the offsets with side = -1 and 1.
void Cartoon(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(variant * 110.f + 40, 0.45f, 1), Hsv(variant * 110.f + 70, 0.3f, 1));
    for (int i = 0; i < 6; ++i) canvas.Fill(shapes::Circle({dice.Range(0, S), dice.Range(0, S)}, dice.Range(20, 60)), WithAlpha(Color::White(), 0.25f));
    const Vector2 c{S / 2, S * 0.56f};
    const Color body = Hsv(variant * 110.f + 200, 0.6f, 0.95f);
    canvas.Fill(shapes::Ellipse(c, 150, 140), Paint::Radial(c - Vector2{50, 60}, 240, Lighten(body, 0.35f), Darken(body, 0.25f)));
    for (int side : {-1, 1}) {
        const Vector2 eye = c + Vector2{side * 52.f, -40};
        canvas.Fill(shapes::Ellipse(eye, 36, 44), Color::White());
        canvas.Fill(shapes::Circle(eye + Vector2{side * 6.f, 8}, 18), Rgb(30, 30, 40));
        // The -6 is not multiplied by side, unlike the pupil's shift, so the glint sits on the
        // left in both eyes, as from a single light.
        canvas.Fill(shapes::Circle(eye + Vector2{side * 6.f - 6, 0}, 6), Color::White());
        canvas.Fill(shapes::Ellipse(c + Vector2{side * 150.f, 60}, 34, 20, side * 30.f), Darken(body, 0.15f));
    }
    canvas.Fill(shapes::Arc(c + Vector2{0, 30}, 50, 7, 200, 340), Rgb(90, 30, 40));
}

void FlowerTheme(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(90 + variant * 20, 0.3f, 0.9f), Hsv(60 + variant * 20, 0.2f, 1));
    for (int i = 0; i < 18; ++i) {
        const Vector2 at{dice.Range(20, S - 20), dice.Range(20, S - 20)};
        Leaf(canvas, at, dice.Range(40, 80), dice.Range(0, 360), WithAlpha(Rgb(70, 140, 60), 0.7f));
    }
    const float hue = variant * 120.f + 330;
    Flower(canvas, {S / 2, S / 2}, 150, Hsv(hue, 0.65f, 0.95f), 8);
    // Placed on the diagonals at a distance of 200, which is 141 pixels along each axis. With
    // petals reaching 63, they end 204 from the middle and stay inside the half size of 256.
    for (int i = 0; i < 4; ++i) Flower(canvas, shapes::Polar({S / 2, S / 2}, 200, 45 + i * 90.f), 60, Hsv(hue + 40 + i * 20, 0.6f, 0.95f), 6);
}

// The variant indexes the two colour tables directly, so it must be 0, 1 or 2: blossom, autumn
// leaves or snow. The crown is painted over the trunk and branches, and the loose leaves or flakes
// last of all.
void Season(BoardCanvas& canvas, Dice& dice, int variant) {
    const Color skies[] = {Rgb(170, 220, 250), Rgb(250, 200, 140), Rgb(200, 214, 230)};
    const Color leaves[] = {Rgb(250, 170, 200), Rgb(226, 110, 40), Rgb(250, 250, 255)};
    Sky(canvas, skies[variant], Lighten(skies[variant], 0.5f));
    Ground(canvas, S * 0.78f, variant == 2 ? Rgb(236, 240, 248) : variant == 1 ? Rgb(170, 120, 60) : Rgb(110, 180, 80));
    const Vector2 trunk{S / 2, S * 0.84f};
    canvas.Fill(shapes::Polygon({trunk + Vector2{-24, 0}, trunk + Vector2{-12, -220}, trunk + Vector2{12, -220}, trunk + Vector2{24, 0}}), Rgb(96, 64, 44));
    canvas.Fill(shapes::Capsule(trunk + Vector2{0, -150}, trunk + Vector2{-90, -250}, 9), Rgb(96, 64, 44));
    canvas.Fill(shapes::Capsule(trunk + Vector2{0, -180}, trunk + Vector2{100, -270}, 9), Rgb(96, 64, 44));
    for (int i = 0; i < 90; ++i) {
        // The distance is drawn evenly rather than the area, so the blobs crowd towards the middle
        // and the crown thins out at its edge.
        const Vector2 at = shapes::Polar({S / 2, S * 0.36f}, dice.Range(0, 170), dice.Range(0, 360));
        canvas.Fill(shapes::Circle(at, dice.Range(10, 22)), WithAlpha(Mix(leaves[variant], Color::White(), dice.Range(0, 0.3f)), 0.85f));
    }
    for (int i = 0; i < 14; ++i) canvas.Fill(shapes::Circle({dice.Range(0, S), dice.Range(S * 0.5f, S)}, 6), WithAlpha(leaves[variant], 0.9f));
}

// Variant 1 is the pizza. Variants 0 and 2 both take the burger branch, where nothing reads the
// variant, so they differ only in where the seeds fall.
void Food(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Rgb(240, 226, 200), Rgb(220, 196, 160));
    for (int i = 0; i < 8; ++i) canvas.Fill(shapes::RoundRect({i * 64.f + 32, S / 2}, {14, S}, 0), WithAlpha(Rgb(200, 60, 50), 0.25f));
    const Vector2 c{S / 2, S * 0.55f};
    canvas.Fill(shapes::Circle(c + Vector2{6, 10}, 200), WithAlpha(Color::Black(), 0.15f));
    canvas.Fill(shapes::Circle(c, 200), Color::White());
    canvas.Fill(shapes::Ring(c, 160, 3), Rgb(220, 220, 220));
    if (variant == 1) {  // a pizza
        canvas.Fill(shapes::Circle(c, 150), Rgb(226, 170, 80));
        canvas.Fill(shapes::Circle(c, 130), Rgb(214, 70, 40));
        for (int i = 0; i < 9; ++i) Ball(canvas, shapes::Polar(c, dice.Range(20, 110), dice.Range(0, 360)), 16, Rgb(170, 40, 40));
        for (int i = 0; i < 12; ++i) canvas.Fill(shapes::Circle(shapes::Polar(c, dice.Range(10, 120), dice.Range(0, 360)), 9), Rgb(250, 236, 170));
    } else {  // a burger
        const Color bun = Rgb(220, 150, 70);
        canvas.Fill(shapes::Ellipse(c + Vector2{0, 60}, 140, 36), bun);
        canvas.Fill(shapes::Ellipse(c + Vector2{0, 28}, 150, 26), Rgb(100, 56, 36));
        canvas.Fill(shapes::Ellipse(c + Vector2{0, 6}, 156, 16), Rgb(90, 180, 60));
        canvas.Fill(shapes::Ellipse(c + Vector2{0, -10}, 146, 14), Rgb(250, 200, 50));
        // The rectangle covers from 160 to 20 pixels above c, and the ellipse reaches 140 above
        // it, so the bun keeps its dome and is cut flat at 20, just over the cheese. It is filled
        // after the layers below it.
        canvas.Fill(shapes::Intersect(shapes::Ellipse(c + Vector2{0, -30}, 144, 110), shapes::RoundRect(c + Vector2{0, -90}, {150, 70}, 0)),
                    Paint::Radial(c + Vector2{-40, -110}, 200, Lighten(bun, 0.3f), bun));
        // The seeds stay on the bun: at the highest row, 110 above c, the dome is still about 99
        // wide to each side, and a seed reaches 90 + 6 = 96.
        for (int i = 0; i < 10; ++i) canvas.Fill(shapes::Ellipse(c + Vector2{dice.Range(-90, 90), dice.Range(-110, -60)}, 6, 3), Rgb(250, 240, 210));
    }
}

void Children(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Rgb(150, 210, 250), Rgb(230, 246, 255));
    Ground(canvas, S * 0.84f, Rgb(120, 200, 90));
    for (int b = 0; b < 5; ++b) {  // the blocks
        // Here b / 3 is an integer division and gives the row. Blocks 0 to 2 stand at 0.2, 0.4 and
        // 0.6 across; blocks 3 and 4 stand one row up at 0.3 and 0.5, over the gaps.
        const Vector2 at{S * (0.2f + (b % 3) * 0.2f + (b / 3) * 0.1f), S * (0.8f - (b / 3) * 0.14f)};
        canvas.Fill(shapes::RoundRect(at, {34, 34}, 6), Hsv(b * 70.f + variant * 20, 0.7f, 0.95f));
        canvas.Fill(shapes::RoundRect(at, {18, 18}, 4), WithAlpha(Color::White(), 0.5f));
    }
    for (int i = 0; i < 5; ++i) {  // the balloons
        const Vector2 at{S * (0.55f + i * 0.08f), S * (0.2f + dice.Range(0, 0.15f))};
        // The strings share one lower end, as if held in one hand. A string starts 44 pixels under
        // the balloon's centre, just outside its half height of 42.
        canvas.Fill(shapes::Capsule(at + Vector2{0, 44}, {S * 0.72f, S * 0.62f}, 1.2f), Rgb(90, 90, 90));
        canvas.Fill(shapes::Ellipse(at, 34, 42), Paint::Radial(at - Vector2{12, 14}, 50, Lighten(Hsv(i * 60.f, 0.75f, 0.95f), 0.4f), Hsv(i * 60.f, 0.75f, 0.9f)));
    }
}

void Dream(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(250 + variant * 15, 0.6f, 0.35f), Hsv(290 + variant * 15, 0.45f, 0.6f));
    Stars(canvas, dice, 40, S * 0.8f);
    const Vector2 moon{S * 0.68f, S * 0.3f};
    // Cutting a shifted circle out of the moon leaves the crescent with the real sky and stars in
    // the dark part, which a circle in a sky colour could not do over a gradient.
    canvas.Fill(shapes::Subtract(shapes::Circle(moon, 80), shapes::Circle(moon + Vector2{40, -26}, 70)), Rgb(255, 236, 170));
    for (int i = 0; i < 4; ++i) Cloud(canvas, {S * dice.Range(0.1f, 0.9f), S * (0.6f + i * 0.1f)}, dice.Range(30, 50), 0.55f);
}

void Travel(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Rgb(70, 160, 230), Rgb(190, 230, 250));
    Sun(canvas, {S * 0.2f, S * 0.2f}, 44, Rgb(255, 210, 90));
    Cloud(canvas, {S * 0.7f, S * 0.6f}, 40, 0.9f);
    Cloud(canvas, {S * 0.3f, S * 0.75f}, 30, 0.8f);
    const Vector2 c{S * 0.56f, S * (0.36f + variant * 0.04f)};
    const float a = -12.f;
    // The two directions, 192 and 12 degrees, are exactly opposite, so the body passes through c.
    // The tail and the windows use the same angle a; change the tilt there and they follow, but
    // the wings are plain offsets and do not.
    canvas.Fill(shapes::Capsule(shapes::Polar(c, 150, 180 - a), shapes::Polar(c, 150, -a), 22), Rgb(246, 246, 250));  // the plane
    canvas.Fill(shapes::Polygon({c + Vector2{-20, 0}, c + Vector2{40, 0}, c + Vector2{-40, 110}, c + Vector2{-80, 110}}), Rgb(220, 224, 236));
    canvas.Fill(shapes::Polygon({c + Vector2{-20, -4}, c + Vector2{40, -4}, c + Vector2{-10, -90}, c + Vector2{-40, -90}}), Rgb(200, 206, 222));
    canvas.Fill(shapes::Polygon({shapes::Polar(c, 140, 180 - a), shapes::Polar(c, 120, 180 - a) + Vector2{0, -60}, shapes::Polar(c, 100, 180 - a)}),
                Hsv(variant * 120.f, 0.7f, 0.85f));
    // The distances along the body run 90, 64, 38, 12, -14 and -40; the negative ones carry the
    // row of windows past the centre towards the tail.
    for (int w = 0; w < 6; ++w) canvas.Fill(shapes::Circle(shapes::Polar(c, 90 - w * 26.f, -a), 6), Rgb(80, 130, 200));
    const Vector2 bag{S * 0.22f, S * 0.84f};  // the suitcase
    // The handle comes before the case, which then hides the ring's lower part and leaves a bow
    // standing out at the top.
    canvas.Fill(shapes::Ring(bag + Vector2{0, -52}, 18, 5), Rgb(90, 60, 40));
    canvas.Fill(shapes::RoundRect(bag, {60, 46}, 10), Hsv(dice.Range(0, 360), 0.6f, 0.8f));
}

void Animal(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(40 + variant * 60, 0.3f, 0.98f), Hsv(60 + variant * 60, 0.2f, 1));
    for (int i = 0; i < 10; ++i) canvas.Fill(shapes::Circle({dice.Range(0, S), dice.Range(0, S)}, 16), WithAlpha(Color::White(), 0.3f));
    const Vector2 c{S / 2, S * 0.56f};
    const Color fur[] = {Rgb(236, 150, 70), Rgb(120, 120, 130), Rgb(250, 250, 246)};
    const Color coat = fur[variant % 3];
    // The ears are filled before the head, which covers their inner corners so that they seem to
    // grow out of it.
    for (int side : {-1, 1})
        canvas.Fill(shapes::Polygon({c + Vector2{side * 60.f, -110}, c + Vector2{side * 150.f, -200}, c + Vector2{side * 160.f, -40}}), Darken(coat, 0.1f));
    canvas.Fill(shapes::Ellipse(c, 170, 150), Paint::Radial(c - Vector2{50, 60}, 260, Lighten(coat, 0.3f), Darken(coat, 0.2f)));
    canvas.Fill(shapes::Ellipse(c + Vector2{0, 60}, 80, 60), Lighten(coat, 0.55f));
    for (int side : {-1, 1}) {
        canvas.Fill(shapes::Ellipse(c + Vector2{side * 62.f, -30}, 22, 28), Rgb(60, 150, 80));
        canvas.Fill(shapes::Ellipse(c + Vector2{side * 62.f, -30}, 6, 24), Rgb(20, 20, 20));
        for (int w = -1; w <= 1; ++w)
            canvas.Fill(shapes::Capsule(c + Vector2{side * 40.f, 50.f + w * 12}, c + Vector2{side * 180.f, 40.f + w * 30}, 1.5f), Rgb(60, 50, 50));
    }
    canvas.Fill(shapes::Polygon({c + Vector2{-16, 30}, c + Vector2{16, 30}, c + Vector2{0, 48}}), Rgb(230, 120, 140));
}

// Paints from far to near: sun, three ridges, water. The sun must precede the ridges, because its
// lower edge can reach 163 while the farthest ridge can rise to 155.
void Landscape(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(200 - variant * 90, 0.5f, 0.95f), Hsv(30 + variant * 10, 0.35f, 1));
    Sun(canvas, {S * dice.Range(0.2f, 0.8f), S * 0.24f}, 40, Rgb(255, 230, 150));
    for (int layer = 0; layer < 3; ++layer) {
        std::vector<Vector2> ridge{{0, S}};
        // Nine points, 64 pixels apart, go from the left edge to the right one. Together with the
        // two lower corners added before and after the loop they close the ridge into an area
        // filled down to the bottom.
        for (int i = 0; i <= 8; ++i) ridge.push_back({i * S / 8, S * (0.4f + layer * 0.12f) + dice.Range(-50, 50)});
        ridge.push_back({S, S});
        // Dividing by 2.f gives mixing weights 0, 0.5 and 1, so the far ridge has the variant's
        // hazy colour and the near one is green; an integer division would give 0, 0 and 1.
        canvas.Fill(shapes::Polygon(ridge), Mix(Hsv(220 + variant * 40, 0.35f, 0.55f), Rgb(40, 90, 60), layer / 2.f));
    }
    canvas.Fill(shapes::RoundRect({S / 2, S * 0.9f}, {S, S * 0.1f}, 0), Paint::Linear({0, S * 0.8f}, {0, S}, Rgb(90, 160, 210), Rgb(50, 110, 170)));
}

void Interior(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(35 + variant * 120, 0.25f, 0.95f), Hsv(35 + variant * 120, 0.3f, 0.85f));
    canvas.Fill(shapes::RoundRect({S / 2, S * 0.9f}, {S, S * 0.12f}, 0), Rgb(150, 110, 76));  // the floor
    canvas.Fill(shapes::RoundRect({S * 0.3f, S * 0.32f}, {80, 90}, 6), Rgb(250, 250, 250));   // the window
    // The pane is 10 pixels smaller on each side than the white shape under it, and what remains
    // of that shape is the window frame.
    canvas.Fill(shapes::RoundRect({S * 0.3f, S * 0.32f}, {70, 80}, 4), Paint::Linear({0, S * 0.2f}, {0, S * 0.45f}, Rgb(120, 190, 240), Rgb(200, 236, 250)));
    canvas.Fill(shapes::RoundRect({S * 0.3f, S * 0.32f}, {3, 80}, 1), Rgb(250, 250, 250));
    const Color sofa = Hsv(dice.Range(0, 360), 0.5f, 0.7f);
    canvas.Fill(shapes::RoundRect({S * 0.5f, S * 0.7f}, {170, 60}, 24), sofa);
    canvas.Fill(shapes::RoundRect({S * 0.5f, S * 0.78f}, {190, 34}, 16), Darken(sofa, 0.15f));
    for (int side : {-1, 1}) canvas.Fill(shapes::RoundRect({S * 0.5f + side * 170.f, S * 0.74f}, {28, 50}, 14), Darken(sofa, 0.25f));
    canvas.Fill(shapes::Capsule({S * 0.85f, S * 0.3f}, {S * 0.85f, S * 0.84f}, 4), Rgb(60, 60, 60));  // the lamp
    canvas.Fill(shapes::Polygon({{S * 0.78f, S * 0.32f}, {S * 0.92f, S * 0.32f}, {S * 0.88f, S * 0.2f}, {S * 0.82f, S * 0.2f}}), Rgb(250, 220, 150));
    // The see-through glow tints whatever is already there, so the lamp and wall come before it.
    // The frame on the wall is filled afterwards and keeps its plain colour although the glow's
    // circle reaches it.
    canvas.Fill(shapes::Circle({S * 0.85f, S * 0.36f}, 70), WithAlpha(Rgb(255, 240, 180), 0.25f));
    canvas.Fill(shapes::RoundRect({S * 0.72f, S * 0.24f}, {24, 30}, 2), Hsv(variant * 80.f, 0.5f, 0.8f));  // a frame
}

// The bowl is painted first and the fruits over it. Fruit, stem and leaf are finished one fruit at
// a time, so the next fruit, 48 pixels on with a radius of 52, can cover parts of the last one.
void Fruits(BoardCanvas& canvas, Dice& dice, int variant) {
    Sky(canvas, Hsv(50 + variant * 100, 0.25f, 0.98f), Hsv(40 + variant * 100, 0.35f, 0.92f));
    canvas.Fill(shapes::Ellipse({S / 2, S * 0.78f}, 220, 60), Rgb(170, 120, 80));  // the bowl
    canvas.Fill(shapes::Intersect(shapes::Ellipse({S / 2, S * 0.7f}, 210, 120), shapes::RoundRect({S / 2, S * 0.8f}, {220, 60}, 0)), Rgb(200, 150, 100));
    const Color kinds[] = {Rgb(220, 40, 40), Rgb(250, 150, 30), Rgb(240, 220, 60), Rgb(120, 190, 60), Rgb(140, 60, 160)};
    for (int i = 0; i < 7; ++i) {
        const Vector2 at{S * (0.22f + i * 0.093f), S * (0.62f - (i % 2) * 0.08f) + dice.Range(-10, 10)};
        // The variant shifts the start of the colour list, so the same row begins with another
        // kind of fruit; the remainder keeps the index within the five entries.
        const Color fruit = kinds[(i + variant) % 5];
        Ball(canvas, at, 52, fruit);
        Stem(canvas, at - Vector2{0, 48}, at - Vector2{-6, 66}, Rgb(100, 70, 40));
        Leaf(canvas, at - Vector2{-4, 60}, 30, 20, Rgb(70, 150, 60));
    }
}

using Painter = void (*)(BoardCanvas&, Dice&, int);
// In the order of the jigsaw themes.
const Painter kPainters[] = {Hobby,  Garden, Fashion,  Money,  Landmark,  Christmas, Cartoon,  FlowerTheme, Season,
                             Food,   Children, Dream, Travel, Animal, Landscape, Interior, Fruits};
// Compares the numbers of entries only. Two painters in the wrong order would still compile and
// would fill each other's theme folders, so a new or moved theme needs the same change in both
// lists.
static_assert(sizeof kPainters / sizeof kPainters[0] == ServerDefine::JigsawThemes.size());

// Runs a program found through PATH, with this process's environment and output, and waits for it.
// True means that it exited normally with 0; a program that cannot be started, fails or dies of a
// signal gives false. The list must not be empty, as its first entry is the program.
bool Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which live until the call returns. No shell is
    // involved, so a folder name with spaces stays a single argument.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A slow drift and zoom over the picture, three seconds at 24 frames a second.
bool MakeVideo(const std::string& picture, const std::string& video, int number) {
    // Odd numbers zoom into the middle, even ones keep the right edge in view. With the picture at
    // 1024 and a zoom of 1.28 the window is 800 wide, so x is 112 for an odd number and 224 for an
    // even one.
    const std::string drift = number % 2 ? "iw/2-(iw/zoom/2)" : "iw-(iw/zoom)";
    // The scaling comes first because zoompan moves by whole pixels, and steps in a larger picture
    // look smoother. The quotes are for ffmpeg's filter parser, which would otherwise take the
    // comma in min() for the end of the filter. The zoom grows by 0.004 a frame and gets to 1.284
    // at frame 71, just under its limit of 1.3.
    const std::string filter = "scale=1024:1024,zoompan=z='min(1+0.004*on,1.3)':x='" + drift + "':y='ih/2-(ih/zoom/2)':d=72:s=384x384:fps=24";
    // The looped input has no end of its own, so -t 3 is what stops the program. -y replaces an
    // older video without asking, yuv420p is the pixel format most players can show, and faststart
    // puts the index at the front of the file.
    return Run({"ffmpeg", "-v", "error", "-y", "-loop", "1", "-i", picture, "-vf", filter, "-t", "3", "-c:v", "libx264", "-preset", "slow",
                "-crf", "30", "-pix_fmt", "yuv420p", "-an", "-movflags", "+faststart", video});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--no-video")) {
        std::fputs("usage: paintgallery FOLDER [--no-video]\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    // Without the flag there are just two arguments, and the check above has made sure that a
    // third one can only be --no-video.
    const bool videos = argc == 2;
    std::string catalogue = "No,Theme,Video\n";
    int number = 0;
    for (size_t theme = 0; theme < ServerDefine::JigsawThemes.size(); ++theme) {
        const std::string name(ServerDefine::JigsawThemes[theme]);
        const std::string themeFolder = engine::Files::JoinPath(folder, name);
        if (!engine::Files::CreateDirectories(themeFolder)) {
            std::fprintf(stderr, "paintgallery: cannot make %s\n", themeFolder.c_str());
            return 1;
        }
        const int pictures = theme == 0 ? 4 : 3;
        for (int variant = 0; variant < pictures; ++variant) {
            // Counts on through all themes from 1: the first theme takes 1 to 4 and the later ones
            // three each, so 14 is the first picture of the fifth theme. Another picture or theme
            // in the middle would renumber everything after it, and with that change the seeds,
            // the file names and which pictures kVideoPictures means.
            ++number;
            BoardCanvas canvas(kSize, kSize);
            Dice dice(number);
            // The first painter has four variants. The remainder keeps the others within 0 to 2,
            // the range of Season's tables, even if the number of pictures for a theme were
            // raised.
            kPainters[theme](canvas, dice, theme == 0 ? variant : variant % 3);
            const std::string file = FormatNumber(static_cast<int64_t>(number), ServerDefine::FileNameFormat);
            const std::string picture = engine::Files::JoinPath(themeFolder, file + ".jpg");
            if (!engine::SaveJpg(canvas.ToImage(), picture, kQuality)) {
                std::fprintf(stderr, "paintgallery: cannot write %s\n", picture.c_str());
                return 1;
            }
            // Depends on the list alone, not on --no-video, so the catalogue still marks these
            // pictures when their videos are left untouched. The picture has to be saved before
            // this point because ffmpeg reads it from disk.
            const bool video = std::find(kVideoPictures.begin(), kVideoPictures.end(), number) != kVideoPictures.end();
            if (video && videos && !MakeVideo(picture, engine::Files::JoinPath(themeFolder, file + ".mp4"), number)) {
                std::fputs("paintgallery: ffmpeg could not make the videos (apt-get install ffmpeg)\n", stderr);
                return 1;
            }
            catalogue += std::to_string(number) + "," + name + "," + (video ? "1" : "0") + "\n";
        }
    }
    // A failure earlier has already returned, so the old catalogue then stays in place although
    // some pictures may have been replaced.
    if (!engine::Files::WriteAllText(engine::Files::JoinPath(folder, "GalleryMeta.csv"), catalogue)) return 1;
    std::printf("paintgallery: %d pictures in %s\n", number, folder.c_str());
    return 0;
}
