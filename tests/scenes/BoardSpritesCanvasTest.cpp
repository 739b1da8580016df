// The painting surface under every board picture: edges, blending and the shapes' inside tests.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/BoardCanvas.h"

namespace {

using namespace scenes;

double CoveredArea(const BoardCanvas& canvas) {
    double sum = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) sum += canvas.At(x, y).a;
    return sum;
}

TEST(BoardSpritesCanvas, ACircleIsSolidInsideClearOutsideAndHasTheRightArea) {
    BoardCanvas canvas(40, 40);
    canvas.Fill(shapes::Circle({20, 20}, 12), Color::White());
    EXPECT_FLOAT_EQ(canvas.At(20, 20).a, 1.f);
    EXPECT_FLOAT_EQ(canvas.At(2, 2).a, 0.f);
    // The anti-aliased edge keeps the area of the true circle.
    EXPECT_NEAR(CoveredArea(canvas), engine::Mathf::PI * 144, 144 * 0.02);
    const float edge = canvas.At(31, 20).a;  // the pixel centre 11.5 from the middle lies half a pixel inside
    EXPECT_GT(edge, 0.f);
    EXPECT_LE(edge, 1.f);
}

TEST(BoardSpritesCanvas, BlendingKeepsColoursTrueThroughTranslucentLayers) {
    BoardCanvas canvas(8, 8);
    const Shape all = shapes::RoundRect({4, 4}, {8, 8}, 0);
    // Atop on nothing paints nothing.
    canvas.Fill(all, Color(1, 0, 0, 1), Blend::Atop);
    EXPECT_FLOAT_EQ(canvas.At(4, 4).a, 0.f);
    // Half-transparent red over nothing stays pure red at half coverage, not a darkened red.
    canvas.Fill(all, Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(canvas.At(4, 4).r, 1.f, 1e-5);
    EXPECT_NEAR(canvas.At(4, 4).a, 0.5f, 1e-5);
    // Atop recolours without adding coverage.
    canvas.Fill(all, Color(0, 0, 1, 1), Blend::Atop);
    EXPECT_NEAR(canvas.At(4, 4).b, 1.f, 1e-5);
    EXPECT_NEAR(canvas.At(4, 4).a, 0.5f, 1e-5);
    // Another canvas drawn at half opacity over it.
    BoardCanvas top(8, 8);
    top.Fill(all, Color(0, 1, 0, 1));
    canvas.Draw(top, {}, 0.5f);
    EXPECT_NEAR(canvas.At(4, 4).a, 0.75f, 1e-5);
    EXPECT_NEAR(canvas.At(4, 4).g, 0.5f / 0.75f, 1e-4);
    // Erase and KeepInside take away.
    canvas.Fill(shapes::RoundRect({2, 4}, {2, 4}, 0), Color::White(), Blend::Erase);
    EXPECT_FLOAT_EQ(canvas.At(1, 4).a, 0.f);
    canvas.KeepInside(shapes::Circle({6.5f, 4.5f}, 2));
    EXPECT_FLOAT_EQ(canvas.At(6, 1).a, 0.f);
    EXPECT_GT(canvas.At(6, 4).a, 0.7f);
    EXPECT_EQ(canvas.ToImage().At(6, 4).a, 191);
}

struct InsideCase {
    const char* name;
    Shape shape;
    Vector2 inside, outside;
};

TEST(BoardSpritesCanvas, ShapesTellInsideFromOutside) {
    const Vector2 c{50, 50};
    const InsideCase cases[] = {
        {"ellipse turned 90", shapes::Ellipse(c, 30, 5, 90), {50, 25}, {75, 50}},
        {"round rect", shapes::RoundRect(c, {20, 10}, 5), {68, 58}, {69.5f, 59.5f}},
        {"capsule", shapes::Capsule({10, 50}, {90, 50}, 3), {90, 52}, {50, 55}},
        {"ring", shapes::Ring(c, 20, 2), {70, 50}, c},
        {"arc, upper half", shapes::Arc(c, 20, 2, 0, 180), {50, 30}, {50, 70}},
        {"arc across 0 degrees", shapes::Arc(c, 20, 2, -45, 45), {70, 50}, {30, 50}},
        {"polygon", shapes::Polygon({{10, 10}, {90, 10}, {50, 90}}), {50, 40}, {15, 80}},
        {"star tip up", shapes::Star(c, 5, 40, 15), {50, 14}, {50, 88}},
        {"union", shapes::Union(shapes::Circle({20, 20}, 5), shapes::Circle({80, 80}, 5)), {80, 80}, c},
        {"intersect", shapes::Intersect(shapes::Circle({45, 50}, 10), shapes::Circle({55, 50}, 10)), c, {38, 50}},
        {"subtract", shapes::Subtract(shapes::Circle(c, 20), shapes::Circle(c, 10)), {65, 50}, c},
        {"grow", shapes::Grow(shapes::Circle(c, 10), 5), {64, 50}, {66, 50}},
        {"offset", shapes::Offset(shapes::Circle(c, 5), {20, 0}), {70, 50}, c},
    };
    for (const InsideCase& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_LT(k.shape.distance(k.inside), 0.f);
        EXPECT_GT(k.shape.distance(k.outside), 0.f);
        // The box holds every point inside the shape.
        EXPECT_TRUE(k.shape.bounds.Contains(k.inside));
    }
}

}  // namespace
