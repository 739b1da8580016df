/*
 * Checks where anchors, pivot, position and size put a rectangle inside its parent, and that these
 * values stay in step when one changes. The fixture's parent is 400 x 200 and centred on the
 * origin, so its edges lie at x -200 and 200, y -100 and 100, and corners can be worked out by
 * hand. Where localPosition itself is read or written, Refresh carries the change between it and
 * the anchored position.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Compares x and y only; the corner's z is ignored.
void ExpectNear(Vector3 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 lowerLeft, upperRight;  // world corners inside a 400 x 200 parent centred on the origin
};

class RectTransformTest : public UiTest {
protected:
    GameObject* parent = nullptr;
    RectTransformTest() {
        parent = MakeRect("Parent", nullptr);
        RectOf(parent)->sizeDelta = {400, 200};
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    // The split-anchor case, worked through: anchors at 0.25 and 0.75 span x -100 to 100, and a
    // sizeDelta of 0 keeps that width of 200. With the pivot on the left edge, the position of 5
    // shifts the box to -95 to 105.
    const PlacementCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80}, {-90, -30}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {140, 40}, {190, 90}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80}, {190, 80}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {-200, 40}, {200, 100}},
        {"split anchors, pivot at the left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {5, 0}, {0, 20}, {-95, -10}, {105, 10}},
        {"pivot off the centre moves the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {-100, 0}, {0, 50}},
    };
    for (const auto& c : cases) {
        GameObject* child = MakeRect(c.name, parent);
        RectTransform* rt = RectOf(child);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        // Corners run clockwise: 0 lower left, 1 upper left, 2 upper right, 3 lower right.
        const auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.lowerLeft, std::string(c.name) + " lower-left");
        ExpectNear(corners[2], c.upperRight, std::string(c.name) + " upper-right");
        EXPECT_NEAR(rt->size().x, c.upperRight.x - c.lowerLeft.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt->size().y, c.upperRight.y - c.lowerLeft.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* rt = RectOf(MakeRect("Panel", parent));
    // Stretched, the box equals the parent, so the offsets add to its corners: 200 - 30 = 170 and
    // 100 - 40 = 60.
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {-190, -80}, "lower-left");
    ExpectNear(corners[2], {170, 60}, "upper-right");
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    // Moving the lower-left corner again leaves the upper-right where it was.
    rt->SetOffsetMin({0, 0});
    corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {-200, -100}, "lower-left after");
    ExpectNear(corners[2], {170, 60}, "upper-right after");
}

TEST_F(RectTransformTest, OffsetsReadFromPositionSizeAndPivot) {
    RectTransform* rt = RectOf(MakeRect("Box", parent));
    // Place uses its first point for the anchors and the pivot alike, so the lower-left corner
    // sits at the offset itself.
    rt->Place({0, 0}, {100, 50}, {10, 20});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(110, 70));
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    RectTransform* rt = RectOf(MakeRect("Fill", parent));
    rt->Stretch();
    // Only the parent changes; the child needs no call of its own before its size is read.
    RectOf(parent)->sizeDelta = {300, 500};
    EXPECT_EQ(rt->size(), Vector2(300, 500));
    ExpectNear(rt->GetWorldCorners()[2], {150, 250}, "upper-right");
}

TEST_F(RectTransformTest, ScaleAndRotationCarryTheCornersAroundThePivot) {
    RectTransform* rt = RectOf(MakeRect("Turned", parent));
    rt->Place({0.5f, 0.5f}, {100, 50}, {20, 0});
    // The pivot becomes the lower-left corner, at (20, 0). Scaled, the box is 200 x 100; the
    // quarter turn sends its lower right from (200, 0) to (0, 200) and its upper left from (0,
    // 100) to (-100, 0), both counted from the pivot.
    rt->pivot = {0, 0};
    rt->localScale = {2, 2, 1};
    rt->localRotation = 90;  // counter-clockwise
    const auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {20, 0}, "the pivot stays");
    ExpectNear(corners[3], {20, 200}, "the lower-right corner turns up");
    ExpectNear(corners[1], {-80, 0}, "the upper-left corner turns left");
}

TEST_F(RectTransformTest, MovingThroughLocalPositionMovesTheAnchoredPosition) {
    GameObject* child = MakeRect("Moved", parent);
    RectTransform* rt = RectOf(child);
    rt->Place({1, 1}, {50, 50}, {-10, -10});
    rt->Refresh();
    EXPECT_EQ(rt->localPosition.xy(), Vector2(190, 90));
    rt->localPosition = {100, 50, 0};  // as a tween or a re-parenting writes it
    // Measured from the anchor at the parent's corner (200, 100): 100 - 200 = -100 and 50 - 100 =
    // -50.
    rt->Refresh();
    EXPECT_EQ(rt->anchoredPosition, Vector2(-100, -50));
    // The next resize of the parent keeps the new offset from the anchor.
    RectOf(parent)->sizeDelta = {600, 200};
    // The anchor is now at (300, 100), and 300 - 100 = 200.
    rt->Refresh();
    EXPECT_EQ(rt->localPosition.xy(), Vector2(200, 50));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
    GameObject* a = MakeRect("A", parent);
    RectOf(a)->Place({0, 0}, {100, 100}, {0, 0});
    GameObject* item = MakeRect("Item", parent);
    RectOf(item)->Place({1, 1}, {20, 20}, {-10, -10});
    const Vector3 before = RectOf(item)->GetWorldCorners()[0];
    // Brings A's own place up to date before the item's is converted into it. A spans x -200 to
    // -100, so the item, with its corner at (170, 70), lies far outside its new parent.
    RectOf(a)->Refresh();
    item->SetParent(a, true);
    ExpectNear(RectOf(item)->GetWorldCorners()[0], before.xy(), "same world corner");
}

}  // namespace
