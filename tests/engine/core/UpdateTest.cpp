// Every frame each active component's Update runs, in the order the components were made; those whose
// class has no Update of its own are passed over without changing that order or their other callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

struct Ticker : Component {
    std::string label;
    void Update() override { trace.push_back(label); }
};
// Takes its Update from Ticker.
struct InheritedTicker final : Ticker {};
// No Update at all; its Start still comes.
struct Quiet final : Component {
    void Start() override { trace.push_back("quiet start"); }
};

class UpdateTest : public EngineTest {
protected:
    UpdateTest() { trace.clear(); }
};

TEST_F(UpdateTest, ComponentsWithoutTheirOwnUpdateLeaveTheOthersRunningInOrder) {
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Quiet>();
    first->AddComponent<Ticker>()->label = "a";
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<InheritedTicker>()->label = "b";
    second->AddComponent<Quiet>();
    Ticker* late = second->AddComponent<Ticker>();
    late->label = "c";

    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"quiet start", "quiet start", "a", "b", "c", "a", "b", "c"}));

    // Switching off and on again, and a quiet component made later, change nothing for the tickers.
    trace.clear();
    late->SetEnabled(false);
    first->AddComponent<Quiet>();
    Step();
    late->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"quiet start", "a", "b", "a", "b", "c"}));
}

}  // namespace
