#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestBoard.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes "object<-other" for every entry it is told of; may put the other's body away, as a landing cell
// puts the shot away.
class TriggerRecorder final : public Component {
public:
    bool stopsShot = false;
    void OnTriggerEnter2D(Collider2D* other) override {
        journal->push_back(gameObject()->name + "<-" + other->gameObject()->name);
        if (stopsShot)
            if (Rigidbody2D* body = other->attachedRigidbody()) body->gameObject()->SetActive(false);
    }
};

class TriggerTest : public PhysicsTestBoard {
protected:
    TriggerTest() { journal = &entries; }
    ~TriggerTest() override { journal = nullptr; }

    TriggerRecorder* Cell(const char* name, Vector2 at) {
        CircleCollider2D* c = Circle(name, at, 0.5f, kCellOff);
        c->isTrigger = true;
        return c->gameObject()->AddComponent<TriggerRecorder>();
    }
    // A shot body with a trigger child on the shot layer, as the board's shots carry one.
    Rigidbody2D* Shot(Vector2 at, Vector2 velocity) {
        GameObject* shot = GameObject::Create("Shot");
        shot->transform()->localPosition = at;
        auto* body = shot->AddComponent<Rigidbody2D>();
        body->bodyType = RigidbodyType2D::Kinematic;
        body->velocity = velocity;
        GameObject* trigger = GameObject::Create("ShotTrigger", shot);
        trigger->layer = kShot;
        trigger->AddComponent<CircleCollider2D>()->radius = 0.3f;
        trigger->GetComponent<CircleCollider2D>()->isTrigger = true;
        trigger->AddComponent<TriggerRecorder>();
        return body;
    }
    std::vector<std::string> entries;
};

TEST_F(TriggerTest, EnterIsToldOncePerEntryToBothSides) {
    Cell("Cell", {0, 3});
    Rigidbody2D* shot = Shot({0, 0}, {0, 3});  // 0.05 a frame: many frames inside the cell
    Step(60);
    EXPECT_EQ(entries, (std::vector<std::string>{"Cell<-ShotTrigger", "ShotTrigger<-Cell"}));
    Step(60);  // out the other side
    EXPECT_EQ(entries.size(), 2u);
    shot->transform()->localPosition = {0, 0, 0};  // pooled and fired again
    Step(60);
    EXPECT_EQ(entries.size(), 4u);
}

TEST_F(TriggerTest, FastShotMeetsEveryCellItCrossesWithinOneStepInPathOrder) {
    Cell("Far", {0, 7});  // made first, met last
    Cell("Near", {0, 3});
    Cell("Beside", {3, 5});
    Shot({0, 0}, {0, 600});  // 10 units in one frame: from below Near to beyond Far
    Step();
    EXPECT_EQ(entries, (std::vector<std::string>{"Near<-ShotTrigger", "ShotTrigger<-Near", "Far<-ShotTrigger",
                                                  "ShotTrigger<-Far"}));
}

TEST_F(TriggerTest, ShotPutAwayByItsLandingCellMeetsNothingMore) {
    Cell("Far", {0, 7});
    Cell("Landing", {0, 3})->stopsShot = true;
    Shot({0, 0}, {0, 600});
    Step();
    EXPECT_EQ(entries, (std::vector<std::string>{"Landing<-ShotTrigger"}));
}

TEST_F(TriggerTest, IgnoredLayersAndSolidPairsMakeNoContact) {
    Cell("Cell", {0, 3});
    Circle("Solid", {0, 5}, 0.5f, kCellOn);  // solid, but the shot's side is a trigger: a contact
    Physics2D::Current().IgnoreLayerCollision(kShot, kCellOff);
    Shot({0, 0}, {0, 600});
    Step();
    EXPECT_EQ(entries, (std::vector<std::string>{"ShotTrigger<-Solid"}));
}

}  // namespace
