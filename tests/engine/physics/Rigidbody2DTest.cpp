#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsTestBoard.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public PhysicsTestBoard {
protected:
    Rigidbody2D* Body(const char* name, Vector2 at, Vector2 velocity, RigidbodyType2D type) {
        CircleCollider2D* c = Circle(name, at, 0.5f, kShot);
        auto* body = c->gameObject()->AddComponent<Rigidbody2D>();
        body->bodyType = type;
        body->velocity = velocity;
        return body;
    }
    static Vector2 At(const Rigidbody2D* body) { return body->transform()->position().xy(); }
};

TEST_F(Rigidbody2DTest, DynamicBodyFollowsTheBallisticArcFrameByFrame) {
    Rigidbody2D* body = Body("Drop", {1, 2}, {3, 4}, RigidbodyType2D::Dynamic);
    body->gravityScale = 2;
    constexpr int kFrames = 45;
    Step(kFrames);
    // Each step gains velocity first, then moves: y = y0 + v0 t + g dt^2 N(N+1)/2.
    const double dt = 1.0 / 60, g = -9.81 * 2;
    EXPECT_NEAR(At(body).x, 1 + 3 * kFrames * dt, 1e-4);
    EXPECT_NEAR(At(body).y, 2 + 4 * kFrames * dt + g * dt * dt * kFrames * (kFrames + 1) / 2, 1e-3);
    EXPECT_NEAR(body->velocity.y, 4 + g * kFrames * dt, 1e-4);
}

TEST_F(Rigidbody2DTest, OnlySimulatedMovingBodiesMoveAndOnlyByScaledTime) {
    Rigidbody2D* kinematic = Body("Shot", {0, 0}, {6, -3}, RigidbodyType2D::Kinematic);
    Rigidbody2D* resting = Body("Static", {0, 0}, {6, -3}, RigidbodyType2D::Static);
    Rigidbody2D* off = Body("Off", {0, 0}, {6, -3}, RigidbodyType2D::Dynamic);
    off->simulated = false;
    Step(30);
    EXPECT_NEAR(At(kinematic).x, 3, 1e-4);  // gravity does not act on a kinematic body
    EXPECT_NEAR(At(kinematic).y, -1.5f, 1e-4);
    EXPECT_EQ(At(resting), Vector2(0, 0));
    EXPECT_EQ(At(off), Vector2(0, 0));
    Time::SetTimeScale(0);  // a popup holds the game
    Step(10);
    EXPECT_NEAR(At(kinematic).x, 3, 1e-4);
}

TEST_F(Rigidbody2DTest, ShotBouncesOffTheSideWallsWithoutLosingSpeed) {
    Box("WallL", {-3.25f, 0}, {0.5f, 100});
    Box("WallR", {3.25f, 0}, {0.5f, 100});
    Circle("Bubble", {0, 4}, 0.5f, kCellOn);  // not on the body's mask: passed through
    Rigidbody2D* shot = Body("Shot", {0, 0}, {40, 10}, RigidbodyType2D::Dynamic);
    shot->gravityScale = 0;
    shot->collisionMask = 1 << kWall;
    float minX = 0, maxX = 0;
    int reversals = 0;
    float lastVx = shot->velocity.x;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        minX = std::min(minX, At(shot).x);
        maxX = std::max(maxX, At(shot).x);
        if ((shot->velocity.x > 0) != (lastVx > 0)) ++reversals;
        lastVx = shot->velocity.x;
        EXPECT_NEAR(std::fabs(shot->velocity.x), 40, 1e-3);
        EXPECT_FLOAT_EQ(shot->velocity.y, 10);
    }
    EXPECT_GE(minX, -2.5f - 1e-3f);  // never into a wall
    EXPECT_LE(maxX, 2.5f + 1e-3f);
    EXPECT_GT(reversals, 4);
    EXPECT_NEAR(At(shot).y, 10, 1e-3);
    // Perfect reflections: 40 units of sideways travel in a corridor 5 wide (2.5 out, eight crossings of 5,
    // 2.5 back) end on the centre line.
    EXPECT_NEAR(At(shot).x, 0, 1e-2);
}

}  // namespace
