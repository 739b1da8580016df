/*
 * Checks that a tab bar keeps its toggles, its pages and its current index in step, and that a
 * toggle with several target graphics tints them together. The tests build their widgets under a
 * hidden object and then activate it, because the components read their settings on waking. After
 * that they drive the widgets with simulated pointer input and compare the states, the bar's as
 * strings with one digit per tab.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/PointerFixture.h"
#include "ui/SelectionSupport.h"
#include "ui/ToggleController.h"
#include "ui/ToggleMultiTarget.h"

using namespace engine;

namespace {

// A tab bar of three toggles (tab indexes 0 to 2, at x -200, 0 and 200) in one group, and three tabs.
class ToggleControllerTest : public PointerTest {
protected:
    // The selectionIndex of a toggle equals its place in both arrays, which is what ties a tap to
    // its page. The pages hang under the canvas rather than the bar, so hiding the bar leaves
    // their own active flags alone.
    ToggleController* MakeBar(int currentIndex) {
        Canvas* canvas = MakeCanvas("Canvas");
        GameObject* bar = MakeBox("Bar", canvas->gameObject(), {}, {600, 100});
        bar->SetActive(false);  // built hidden, so its settings are in place when it wakes
        auto* group = bar->AddComponent<ToggleGroup>();
        group->allowSwitchOff = true;
        auto* controller = bar->AddComponent<ToggleController>();
        controller->currentIndex = currentIndex;
        for (int i = 0; i < 3; ++i) {
            GameObject* object = MakeImage("Tab" + std::to_string(i), bar, {-200.f + 200.f * i, 0}, {100, 100})->gameObject();
            object->AddComponent<SelectionSupport>()->selectionIndex = i;
            auto* toggle = object->AddComponent<Toggle>();
            toggle->SetGroup(group);
            controller->_togglesArray.emplace_back(toggle);
            controller->_tabsArray.emplace_back(MakeBox("Page" + std::to_string(i), canvas->gameObject(), {}, {10, 10}));
        }
        bar->SetActive(true);
        return controller;
    }
    // One digit per page in array order, so "010" means that just the middle page is active. It
    // reads each page's own flag, not that of its parents.
    static std::string Shown(const ToggleController* c) {
        std::string out;
        for (const auto& tab : c->_tabsArray) out += tab->activeSelf() ? '1' : '0';
        return out;
    }
    static std::string On(const ToggleController* c) {
        std::string out;
        for (const auto& t : c->_togglesArray) out += t->isOn() ? '1' : '0';
        return out;
    }
};

TEST_F(ToggleControllerTest, TheStartTabIsSwitchedOnAndATapShowsItsPage) {
    ToggleController* bar = MakeBar(1);
    EXPECT_EQ(On(bar), "010");
    EXPECT_EQ(Shown(bar), "010");
    Tap(At({200, 0}));
    EXPECT_EQ(bar->currentIndex, 2);
    EXPECT_EQ(On(bar), "001");
    EXPECT_EQ(Shown(bar), "001");
}

// Index 5 matches none of the three toggles. No toggle goes on, so no page is switched either, and
// all three stay active as they were built.
TEST_F(ToggleControllerTest, AStartIndexBeyondTheTogglesSwitchesNothingOn) {
    ToggleController* bar = MakeBar(5);
    EXPECT_EQ(On(bar), "000");
    EXPECT_EQ(Shown(bar), "111");
}

TEST_F(ToggleControllerTest, AMultiTargetToggleTintsEveryTargetForItsState) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* object = MakeImage("Tab", canvas->gameObject(), {}, {100, 100})->gameObject();
    Image* icon = MakeImage("Icon", object, {}, {50, 50});
    Image* label = MakeImage("Label", object, {}, {80, 20});
    // Hidden while the graphics and colours are set, so that the toggle wakes with both targets
    // known.
    object->SetActive(false);
    auto* support = object->AddComponent<SelectionSupport>();
    support->targetGraphics = {icon, label};
    auto* toggle = object->AddComponent<ToggleMultiTarget>();
    toggle->colors.pressedColor = {1, 0, 0, 1};
    toggle->colors.disabledColor = {0, 0, 1, 0.5f};
    object->SetActive(true);

    Press(At({}));
    // The tint fades in, so the colour is compared once the whole fade has run, with one frame to
    // spare.
    Step(FramesFor(toggle->colors.fadeDuration) + 1);
    EXPECT_EQ(icon->fadeColor(), toggle->colors.pressedColor);
    EXPECT_EQ(label->fadeColor(), toggle->colors.pressedColor);
    Release(At({}));
    // Released first, so that the disabled colour is not mixed up with a press still held.
    toggle->interactable = false;
    Step(FramesFor(toggle->colors.fadeDuration) + 1);
    EXPECT_EQ(label->fadeColor(), toggle->colors.disabledColor);
}

}  // namespace
