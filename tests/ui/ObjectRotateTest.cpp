/*
 * Spins objects for counted frames, sixty to the second, and compares the angle reached with the
 * start angle plus speed times time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/TestEngine.h"
#include "ui/ObjectRotate.h"

using namespace engine;

namespace {

class ObjectRotateTest : public EngineTest {};

TEST_F(ObjectRotateTest, EachShowingStartsTheSpinAgainFromTheStartAngle) {
    GameObject* trophy = GameObject::Create("Trophy");
    trophy->SetActive(false);
    auto* spin = trophy->AddComponent<ObjectRotate>();
    spin->startDegree = 90;  // set before the object is first shown, as the trophy does
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        trophy->SetActive(true);
        // Read before any frame has run, so activation itself must set the angle; the second time
        // round it has to replace the 60 left from the first showing.
        EXPECT_FLOAT_EQ(spin->rotationEuler.z, 90);
        Step(60);  // one second at -30 degrees a second
        EXPECT_NEAR(trophy->transform()->rotation(), 60, 1e-3);
        trophy->SetActive(false);
    }
}

TEST_F(ObjectRotateTest, TheAngleComesBackByAWholeTurnPastAFullCircle) {
    GameObject* wheel = GameObject::Create("Wheel");
    auto* spin = wheel->AddComponent<ObjectRotate>();
    spin->degreesPerSecond = 600;
    // Forty frames are two thirds of a second, and 600 times that is 400; taking off one turn of
    // 360 leaves 40.
    Step(40);  // 400 degrees
    EXPECT_NEAR(spin->rotationEuler.z, 40, 1e-2);
}

TEST_F(ObjectRotateTest, ItStandsStillWhileTheGameIsPaused) {
    GameObject* wheel = GameObject::Create("Wheel");
    auto* spin = wheel->AddComponent<ObjectRotate>();
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(spin->rotationEuler.z, 0);
}

}  // namespace
