/*
 * Casts rays at a small board and checks which collider is met, how far away, and with what point
 * and normal. The fixture sets one target on each side of the origin, and the tests add to them,
 * move them or switch them off. A changed position, scale or parent is followed by SyncTransforms
 * or a Step before the next query, except where a test shows that switching an object on is
 * enough. The last test compares the query with a plain loop over the colliders.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTestBoard.h"

using namespace engine;

namespace {

class RaycastTest : public PhysicsTestBoard {
protected:
    // Right, above, below and left of the origin stand one target each, so a ray from there along
    // an axis meets just one of them. Names, layers and distances here are what the tests below
    // count on.
    RaycastTest() {
        Circle("Bubble", {5, 0});                               // layer CellOn
        Box("Diamond", {0, 5}, {1, 1}, 45, kCellOff);           // a box turned on its corner
        Circle("Trigger", {0, -5}, 0.5f, kCellOn)->isTrigger = true;
        GameObject* parent = GameObject::Create("Scaled");
        parent->transform()->localPosition = {-5, 0, 0};
        parent->transform()->localScale = {2, 2, 1};
        GameObject* child = GameObject::Create("Big", parent);
        child->layer = kCellOn;
        // The radius keeps its default of 0.5, which the parent's scale of 2 doubles.
        child->AddComponent<CircleCollider2D>();  // world radius 1 at (-5, 0)
    }
};

// One ray and its expected answer. For a miss only the name is compared; hitDistance and normal
// are not read.
struct RayCase {
    const char* label;
    Vector2 origin, direction;
    float distance;
    int mask;
    const char* hit;  // "-" for none
    float hitDistance;
    Vector2 normal;
};

TEST_F(RaycastTest, ClosestHitTable) {
    const int on = 1 << kCellOn, off = 1 << kCellOff, all = Physics2D::kAllLayers;
    // The diamond's lowest corner is half a diagonal, sqrt(0.5) = 0.707, below its centre, at y =
    // 4.293. A ray at x = 0.2 meets the 45 degree edge 0.2 higher, at 4.493.
    const float diamondEdge = 5 - (std::sqrt(0.5f) - 0.2f);
    // The bubble's near side is at 5 - 0.5 = 4.5, so a reach of 4.4 falls short. A ray that starts
    // inside a collider hits at distance 0, with a normal pointing back against its direction.
    const RayCase cases[] = {
        {"straight at a bubble", {0, 0}, {1, 0}, 1000, all, "Bubble", 4.5f, {-1, 0}},
        {"direction need not be unit", {0, 0}, {7, 0}, 1000, all, "Bubble", 4.5f, {-1, 0}},
        {"too short", {0, 0}, {1, 0}, 4.4f, all, "-", 0, {}},
        {"mask without its layer", {0, 0}, {1, 0}, 1000, off, "-", 0, {}},
        {"turned box edge", {0.2f, 0}, {0, 1}, 1000, off, "Diamond", diamondEdge, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
        {"triggers are met", {0, 0}, {0, -1}, 1000, on, "Trigger", 4.5f, {0, 1}},
        {"parent scale grows the circle", {0, 0}, {-1, 0}, 1000, on, "Big", 4, {1, 0}},
        {"passes beside", {0, 1}, {1, 0}, 1000, all, "-", 0, {}},
        {"starting inside", {5.1f, 0}, {0, 1}, 1000, all, "Bubble", 0, {0, -1}},
        {"zero direction", {0, 0}, {0, 0}, 1000, all, "-", 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit.collider), c.hit);
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
        // Distance is measured along the unit direction: {7, 0} also gives the point (4.5, 0).
        const Vector2 expected = c.origin + c.direction.Normalized() * c.hitDistance;
        EXPECT_NEAR(hit.point.x, expected.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, expected.y, 1e-4f);
        // The fraction is of the greatest distance asked for: 4.5 of 1000 is 0.0045, hence the
        // finer tolerance.
        EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 1e-6f);
    }
}

TEST_F(RaycastTest, SettingsAndSwitchedOffCollidersChangeWhatIsMet) {
    Physics2D& physics = Physics2D::Current();
    // Each setting is put back after its check, so that the next one differs from the defaults in
    // one thing only.
    physics.queriesHitTriggers = false;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}));
    physics.queriesHitTriggers = true;

    physics.queriesStartInColliders = false;  // from inside the bubble on to the scaled circle behind it
    EXPECT_EQ(NameOf(Physics2D::Raycast({5, 0}, {-1, 0}).collider), "Big");
    physics.queriesStartInColliders = true;

    Collider2D* bubble = Physics2D::Raycast({0, 0}, {1, 0}).collider;
    ASSERT_NE(bubble, nullptr);
    bubble->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    // Enabled again first, so that the miss below comes from the inactive object alone.
    bubble->SetEnabled(true);
    bubble->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

// The near sides lie at 4.5, 7.5, 9.5 and 9.5; only the last two tie.
TEST_F(RaycastTest, AllHitsByDistanceThenCreationOrder) {
    Circle("Second", {10, 0});
    Circle("Third", {10, 0});  // same place as Second: made later, listed later
    Circle("Nearer", {8, 0});
    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 1000, 1 << kCellOn);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(NameOf(h.collider));
    EXPECT_EQ(names, (std::vector<std::string>{"Bubble", "Nearer", "Second", "Third"}));
    // Runs down x = 9.5, just grazing both circles at their leftmost point, 10 - 0.5. A mere touch
    // counts as a hit, and the tie goes to the one made first.
    EXPECT_EQ(NameOf(Physics2D::Raycast({9.5f, 3}, {0, -1}, 1000, 1 << kCellOn).collider), "Second");
}

TEST_F(RaycastTest, MovedCollidersAreSeenAfterASyncOrTheNextFrame) {
    Collider2D* bubble = Physics2D::Raycast({0, 0}, {1, 0}).collider;
    ASSERT_NE(bubble, nullptr);
    bubble->transform()->localPosition = {6, 0, 0};
    Physics2D::Current().SyncTransforms();
    // The centre at 6 less the radius of 0.5; after the next move it is 7 less 0.5.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 5.5f, 1e-5f);
    bubble->transform()->localPosition = {7, 0, 0};
    Step();
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 6.5f, 1e-5f);
}

// A pooled copy carried by a body: switched off it is met by nothing, wherever it stands; switched on again
// at another place it is met there at once, in the same frame, by rays and overlaps alike.
TEST_F(RaycastTest, APooledBodySwitchedOnIsMetWhereItNowStands) {
    const int on = 1 << kCellOn;  // the diamond above stands on another layer
    CircleCollider2D* copy = Circle("Copy", {0, 3});
    copy->gameObject()->AddComponent<Rigidbody2D>();
    Physics2D::Current().SyncTransforms();
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}, 1000, on).collider), "Copy");
    copy->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 1000, on));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 0.1f), nullptr);
    copy->transform()->localPosition = {0, 2, 0};  // moved while off, as a pool places a copy
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 1000, on));
    copy->gameObject()->SetActive(true);
    // No sync or Step has come since the move: switching on alone brings the new place in, 2 - 0.5
    // = 1.5.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 1}, 1000, on).distance, 1.5f, 1e-5f);
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0, 2}, 0.1f)), "Copy");
    // The copy now reaches up to y = 2.5 and the query down to 2.9, so the old place is empty.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 0.1f), nullptr);
}

TEST_F(RaycastTest, BoardChangesBetweenFramesAreSeen) {
    Collider2D* bubble = Physics2D::Raycast({0, 0}, {1, 0}).collider;
    ASSERT_NE(bubble, nullptr);
    Circle("Behind", {8, 0});
    GameObject::Destroy(bubble->gameObject());  // popped: gone at the end of the frame
    // Destroy takes effect only at the end of a frame, so the ray needs this Step to get past the
    // bubble.
    Step();
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "Behind");
    // A parent scaled or re-parented moves the shapes under it.
    Collider2D* big = Physics2D::Raycast({0, 0}, {-1, 0}).collider;
    ASSERT_EQ(NameOf(big), "Big");
    big->transform()->parent()->localScale = {3, 3, 1};
    Step();
    // Radius 0.5 * 3 = 1.5 about the unmoved centre at -5.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {-1, 0}).distance, 3.5f, 1e-5f);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->localPosition = {-10, 0, 0};
    // With false the child keeps its local values: it now stands at -10 with scale 1, so its near
    // side is at 10 - 0.5 = 9.5.
    big->transform()->SetParent(holder->transform(), false);
    Step();
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {-1, 0}).distance, 9.5f, 1e-5f);
}

// The grid must give the very answers of a look at every collider: a crowded, uneven board of bubbles
// with two long walls, rays in many directions.
TEST_F(RaycastTest, GridAnswersAsALookAtEveryCollider) {
    // The remainders scatter the cells the same way on each run. 41 and 43 share no factor and 400
    // is below their product, so no two cells have the same centre. Radii run from 0.2 to 0.6, and
    // many cells overlap.
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>((i * 37) % 41) * 0.37f - 7;
        const float y = static_cast<float>((i * 53) % 43) * 0.31f - 6;
        Circle("Cell", {x, y}, 0.2f + static_cast<float>(i % 5) * 0.1f);
    }
    Box("WallL", {-9, 0}, {0.5f, 80});
    Box("WallR", {9, 0}, {0.5f, 80});
    // Holds the fixture's own targets as well, which the rays may also meet.
    const auto everything = Physics2D::Current().Colliders();
    for (int k = 0; k < 90; ++k) {
        // Steps of 4.1 degrees over 90 rays go once round the full circle, from seven starting
        // points below the cells. Some rays point away from them, so walls and misses are compared
        // too.
        const float angle = static_cast<float>(k) * 4.1f * Mathf::Deg2Rad;
        const Vector2 origin{static_cast<float>(k % 7) - 3, -12};
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const RaycastHit2D hit = Physics2D::Raycast(origin, dir, 1000);
        Collider2D* expected = nullptr;
        float best = 0;
        for (Collider2D* c : everything) {
            const auto cast = CastCircle(c->worldShape(), origin, dir, 1000, 0, true);
            // The strict comparison keeps the earlier listed collider when two are equally far.
            if (cast && (!expected || cast->distance < best)) {
                expected = c;
                best = cast->distance;
            }
        }
        // Compares the collider itself, not its name, since the cells all share one; on a miss
        // both sides are null.
        ASSERT_EQ(hit.collider, expected) << "ray " << k;
        if (expected) {
            EXPECT_NEAR(hit.distance, best, 1e-4f);  // the query normalises the direction once more
        }
    }
}

}  // namespace
