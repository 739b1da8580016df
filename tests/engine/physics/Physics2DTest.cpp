/*
 * Covers the collider registry and point queries: layer names and masks, the order of answers,
 * shapes placed through parent transforms, and removal. Colliders are made on named layers and
 * queried through Physics2D::Current(), mostly without a Step in between, so the tests also show
 * which changes count at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class Physics2DTest : public EngineTest {
protected:
    Physics2DTest() {
        Physics2D::Current().SetLayerName(8, "CellOn");
        Physics2D::Current().SetLayerName(9, "CellOff");
    }
    CircleCollider2D* Circle(const char* name, Vector3 at, int layer) {
        GameObject* object = GameObject::Create(name);
        object->transform()->localPosition = at;
        object->layer = layer;
        return object->AddComponent<CircleCollider2D>();
    }
};

TEST_F(Physics2DTest, LayerNamesGiveMasks) {
    const Physics2D& physics = Physics2D::Current();
    EXPECT_EQ(physics.NameToLayer("CellOn"), 8);
    EXPECT_EQ(physics.NameToLayer("Nothing"), -1);
    // The unknown name adds no bit, so the mask is 256 | 512 = 768.
    EXPECT_EQ(physics.GetMask({"CellOn", "CellOff", "Nothing"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(physics.LayerToName(9), "CellOff");
}

// The point lies 0.1 from both centres, well inside either circle. The later layer change and
// deactivation must show in the next query with no frame run in between.
TEST_F(Physics2DTest, OverlapsAnswerInCreationOrderOnTheMaskedLayers) {
    CircleCollider2D* second = Circle("B", {0.2f, 0, 0}, 8);
    CircleCollider2D* first = Circle("A", {0, 0, 0}, 8);
    Circle("Off", {0, 0, 0}, 9);
    const int mask = Physics2D::Current().GetMask({"CellOn"});
    const auto hits = Physics2D::Current().OverlapPointAll({0.1f, 0}, mask);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], second);  // made first, whatever its name or distance
    EXPECT_EQ(hits[1], first);

    // The object's layer decides: a cell that loses its bubble leaves the "CellOn" queries at once.
    second->gameObject()->layer = 9;
    EXPECT_EQ(Physics2D::Current().OverlapPointAll({0.1f, 0}, mask).size(), 1u);
    first->gameObject()->SetActive(false);
    EXPECT_TRUE(Physics2D::Current().OverlapPointAll({0.1f, 0}, mask).empty());
}

// The child sits at the parent's origin, x = 10, and the parent's scale of 2 doubles its offset
// and size. The box thus spans x from 11 to 13 and y from -4 to 4. The circle's default radius of
// 0.5 becomes 1.
TEST_F(Physics2DTest, ShapesFollowTheirObjectsPlaceAndScale) {
    GameObject* parent = GameObject::Create("Box");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->localScale = {2, 2, 1};
    GameObject* child = GameObject::Create("Wall", parent);
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {1, 4};
    box->offset = {1, 0};
    EXPECT_TRUE(box->OverlapPoint({12.9f, 3.9f}));  // centre 12, half size 1 x 4
    EXPECT_FALSE(box->OverlapPoint({13.1f, 0}));
    auto* circle = child->AddComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->worldRadius(), 1.0f);
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveTheRegistry) {
    CircleCollider2D* a = Circle("A", {0, 0, 0}, 8);
    Circle("B", {0, 0, 0}, 8);
    // Destruction is queued until a frame runs, yet the count drops at once. The Step then must
    // not take B away as well.
    GameObject::Destroy(a->gameObject());
    EXPECT_EQ(Physics2D::Current().Colliders().size(), 1u);  // queued counts as gone
    Step();
    EXPECT_EQ(Physics2D::Current().Colliders().size(), 1u);
}

}  // namespace
