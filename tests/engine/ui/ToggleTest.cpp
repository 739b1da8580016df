/*
 * Checks toggles alone and in a group, switched by taps and from code. MakeGroup builds three in a
 * row and logs their change events as an index with + or -, while States shows them as a string of
 * 1s and 0s, so a test can compare what is on with what was announced. The group settles its
 * starting state on the first frame, so the group tests step once before anything else.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/PointerFixture.h"

using namespace engine;

namespace {

class ToggleTest : public PointerTest {
protected:
    // Three toggles side by side at x -200, 0 and 200, in one group; none on at first.
    void MakeGroup(bool allowSwitchOff) {
        Canvas* canvas = MakeCanvas("Canvas");
        group = canvas->gameObject()->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            Image* image = MakeImage("toggle" + std::to_string(i), canvas->gameObject(), {-200.f + 200.f * i, 0}, {100, 100});
            Toggle* toggle = image->gameObject()->AddComponent<Toggle>();
            toggle->SetGroup(group);
            // i is captured by value, because the listener runs after the loop is over.
            toggle->onValueChanged.AddListener([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
    }
    std::string States() const {
        std::string out;
        for (Toggle* t : toggles) out += t->isOn() ? '1' : '0';
        return out;
    }
    // Same formula as the placement: toggle 2 is at offset 200, screen x 560.
    void TapToggle(int i) { Tap(At({-200.f + 200.f * i, 0})); }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupStartsWithItsFirstToggleOnAndSwitchesBetweenThem) {
    MakeGroup(false);
    Step();  // the group starts
    EXPECT_EQ(States(), "100");
    TapToggle(2);
    EXPECT_EQ(States(), "001");
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    // The one that is on cannot be switched off by tapping it again.
    changes.clear();
    TapToggle(2);
    EXPECT_EQ(States(), "001");
    // The tap still sends one on event, though the state does not change.
    EXPECT_EQ(changes, (std::vector<std::string>{"2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffCanBeLeftEmpty) {
    MakeGroup(true);
    Step();
    // With switching off allowed, the group turns nothing on at its start.
    EXPECT_EQ(States(), "000");
    TapToggle(1);
    TapToggle(1);
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ToggleTest, SwitchingOnFromCodeSwitchesTheOthersOffQuietlyWhenAsked) {
    MakeGroup(false);
    Step();
    changes.clear();
    // Toggle 0, on since the start, goes off without an event too.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), "010");
    EXPECT_TRUE(changes.empty());
    // Empties the group even though allowSwitchOff is false.
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), "000");
}

TEST_F(ToggleTest, TheCheckMarkFadesWithTheState) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage("toggle", canvas->gameObject(), {}, {100, 100});
    Image* check = MakeImage("check", box->gameObject(), {}, {80, 80});
    check->raycastTarget = false;
    Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    // With no transition the alpha can be read right after SetIsOn, without stepping a frame.
    toggle->toggleTransition = Toggle::ToggleTransition::None;
    toggle->SetIsOn(true);
    EXPECT_EQ(check->fadeColor().a, 1);
    toggle->SetIsOn(false);
    EXPECT_EQ(check->fadeColor().a, 0);
}

}  // namespace
