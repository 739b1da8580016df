#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestBoard.h"

using namespace engine;

namespace {

using OverlapTest = PhysicsTestBoard;

std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (const Collider2D* c : found) out.push_back(c ? c->gameObject()->name : "-");
    return out;
}

TEST_F(OverlapTest, CircleListsNearestCentresFirstThenCreationOrder) {
    Circle("Far", {1.2f, 0}, 0.5f, kCellOff);
    Circle("TieMadeFirst", {0, 0.6f}, 0.5f, kCellOff);
    Circle("TieMadeSecond", {0.6f, 0}, 0.5f, kCellOff);
    Circle("Near", {0.1f, 0}, 0.5f, kCellOff);
    Circle("OtherLayer", {0, 0}, 0.5f, kCellOn);
    Circle("OutOfReach", {2.3f, 0}, 0.5f, kCellOff);
    const int off = 1 << kCellOff;
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.75f, off)),
              (std::vector<std::string>{"Near", "TieMadeFirst", "TieMadeSecond", "Far"}));
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0, 0}, 0.75f, off)), "Near");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 30}, 0.75f, off), nullptr);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2.3f, 0}, 0.01f)), (std::vector<std::string>{"OutOfReach"}));
}

TEST_F(OverlapTest, BoxesTurnAndMeetTurnedBoxes) {
    // A row of bubbles along the x axis and one above it.
    Circle("Left", {-3, 0}, 0.4f);
    Circle("Centre", {0, 0}, 0.4f);
    Circle("Right", {3, 0}, 0.4f);
    Circle("Above", {0, 3}, 0.4f);
    Box("TurnedWall", {2, 2}, {0.2f, 4}, 45, kCellOn);  // a thin bar from (0.6, 3.4) to (3.4, 0.6)
    const int on = 1 << kCellOn;
    // The row itself, as the row blast takes it: 30 by 0.5, not turned.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {30, 0.5f}, 0, on)),
              (std::vector<std::string>{"Centre", "Left", "Right"}));
    // A beam 1 by 500 turned 90 degrees lies along the x axis too; turned 0 it is the column.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {1, 500}, 90, on)),
              (std::vector<std::string>{"Centre", "Left", "Right"}));
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {1, 500}, 0, on)),
              (std::vector<std::string>{"Centre", "Above"}));
    // Turned 45 degrees the beam leaves the row and meets the turned wall broadside (box against box).
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {0.2f, 10}, -45, on)),
              (std::vector<std::string>{"Centre", "TurnedWall"}));
    EXPECT_TRUE(Physics2D::OverlapBoxAll({-1.5f, 1.5f}, {0.2f, 1}, 45, on).empty());
}

}  // namespace
