#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct Recorder final : Component {
    std::vector<std::string>* trace = nullptr;
    void Start() override { trace->push_back("Start"); }
    void Update() override { trace->push_back("Update"); }
};

class StartTest : public EngineTest {
protected:
    Recorder* Make(bool objectActive, bool componentEnabled, std::vector<std::string>& into) {
        GameObject* object = GameObject::Create("Holder");
        object->SetActive(objectActive);
        auto* recorder = object->AddComponent<Recorder>();
        recorder->trace = &into;
        recorder->SetEnabled(componentEnabled);
        return recorder;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    std::vector<std::string> trace;
};

// A component that waits switched off (its object inactive or itself disabled) gets its Start on the first
// frame after it is switched on, before its first Update, and once only however often it is switched.
TEST_F(StartTest, ASwitchedOffComponentStartsOnceWhenSwitchedOn) {
    struct Case {
        bool objectActive;
        bool componentEnabled;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.objectActive) + std::to_string(c.componentEnabled));
        std::vector<std::string> trace;
        Recorder* recorder = Make(c.objectActive, c.componentEnabled, trace);
        Frames(3);
        EXPECT_TRUE(trace.empty());
        recorder->gameObject()->SetActive(true);
        recorder->SetEnabled(true);
        Frames(1);
        EXPECT_EQ(trace, (std::vector<std::string>{"Start", "Update"}));
        recorder->gameObject()->SetActive(false);
        Frames(1);
        recorder->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_EQ(trace, (std::vector<std::string>{"Start", "Update", "Update"}));
        recorder->gameObject()->SetActive(false);  // the next case's frames are its own
    }
}

// Switched on and off again before any frame ran, it still starts once it is finally on.
TEST_F(StartTest, OnAndOffBeforeAFrameStillStartsLater) {
    Recorder* recorder = Make(false, true, trace);
    recorder->gameObject()->SetActive(true);
    recorder->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_TRUE(trace.empty());
    recorder->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"Start", "Update"}));
}

}  // namespace
