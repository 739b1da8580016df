// The daily goals panel of the clear popup, opened from the popup's template after a won level: it shows
// the counts from before the game, fades in once the stars are in, and counts the goals the game moved up
// (the old number fading out, the new one fading in, each step a well-formed colour tag); the third of
// the first three goals met opens the secret level, and the secret level won shows it won without a
// counter fade. The popup's own contents wait for the panel.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "scenes/ResultPopups.h"
#include "tests/ui/ShellFixture.h"
#include "ui/AnimTween.h"
#include "ui/ClearPopupSetter.h"

namespace {

// The goals' kinds: a daily challenge, a booster used, a dozen levels and the secret level.
const std::vector<int> kKinds{0, 4, 5, 6};
const std::vector<int> kTargets{1, 1, 12, 1};

struct PanelCase {
    const char* what;
    std::vector<int> before, after;
    std::vector<int> moved;  // the goal kinds the game moved
    std::vector<std::string> counters;  // the counters once the panel is done
    bool secretOpen, secretWon;
};

class ClearGoalsPanelTest : public ShellTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    ClearGoalsPanelTest() {
        scenes::RegisterResultPopups();
        fullscreen = engine::GameObject::Create("PopupOpener_Fullscreen")->AddComponent<PopupOpener>();
        popups->popupOpener_Fullscreen = fullscreen;
        popups->fullscreen_Clear = std::string(scenes::kClearPopupName);
        events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        // The player data store starts the events (and makes their records) once it has loaded: that comes
        // first, so the goals each case sets are the ones the popup shows.
        for (int frame = 0; frame < FramesFor(20) && !UserData::Instance()->loadComplete; ++frame) Step();
        Step();
    }
    // The goals as the events last showed them, then as the won game left them.
    void Goals(const std::vector<int>& before, const std::vector<int>& after, const std::vector<int>& moved) {
        events->eventInfo_Goals = EventInfo_Goals(false, kKinds, before, kTargets, "", "");
        events->RefreshCache();
        events->eventInfo_Goals = EventInfo_Goals(false, kKinds, after, kTargets, "", "");
        events->eventInfo_Goals.CheckCompleteCount();
        events->eventInfo_Goals.cleared = after[3] >= kTargets[3];
        events->clearedGoalsList = moved;
    }
    ClearPopupSetter* Open(int stars) {
        game->starCount = stars;
        ui->OpenWindow("clear");
        popups->OpenPopup_Fullscreen(popups->fullscreen_Clear);
        Step();
        return dynamic_cast<ClearPopupSetter*>(popups->currentClearPopupSetter.Get());
    }
    static std::string Counter(const GoalsSetter& panel, std::size_t goal) { return panel.clearCount[goal]->text; }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

    // A counter the fade writes: "<color=#RRGGBBAA>n</color>/t" with eight hex digits, or the plain "n/t".
    static bool WellFormed(const std::string& text) {
        const std::string open = "<color=#";
        if (text.rfind(open, 0) != 0) return text.find('<') == std::string::npos;
        const std::size_t close = text.find('>');
        if (close != open.size() + 8) return false;
        for (std::size_t i = open.size(); i < close; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i])) || std::islower(static_cast<unsigned char>(text[i]))) return false;
        return text.find("</color>/", close) != std::string::npos;
    }

    PopupOpener* fullscreen = nullptr;
    EventManager* events = nullptr;
};

TEST_P(ClearGoalsPanelTest, ThePanelCountsTheMovedGoalsUpAndThenLetsTheContentsIn) {
    const PanelCase& c = GetParam();
    Goals(c.before, c.after, c.moved);
    ClearPopupSetter* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    GoalsSetter* panel = popup->goalsSetter.Get();
    ASSERT_NE(panel, nullptr) << "the clear popup has no goals panel";
    EXPECT_EQ(panel->canvasGroup->alpha, 0) << "the panel waits for the stars";
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Counter(*panel, i), std::to_string(c.before[i]) + "/" + std::to_string(kTargets[i])) << "goal " << i << " first shows its old count";

    // Until the panel is done every counter is well formed, and the contents (faded out as the popup
    // opens) do not come in, for 3 s at most: then they come in whatever the panel does.
    const engine::CanvasGroup* contents = popup->contentsTween->gameObject()->GetComponent<engine::CanvasGroup>();
    float lastAlpha = contents->alpha;
    for (int frame = 0; frame < FramesFor(6) && !panel->updateComplete; ++frame) {
        Step();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(WellFormed(Counter(*panel, i))) << Counter(*panel, i);
        if (!panel->updateComplete && frame < FramesFor(2.5)) {
            EXPECT_LE(contents->alpha, lastAlpha) << "the contents came in before the goals were counted";
        }
        lastAlpha = contents->alpha;
    }
    ASSERT_TRUE(panel->updateComplete) << c.what;
    EXPECT_EQ(panel->canvasGroup->alpha, 1);
    for (std::size_t i = 0; i < c.counters.size(); ++i) EXPECT_EQ(Counter(*panel, i), c.counters[i]) << c.what << ", goal " << i;
    EXPECT_EQ(Shown(panel->unclearedSecret) && Shown(panel->secretContents), c.secretOpen) << c.what;
    EXPECT_EQ(Shown(panel->clearedSecret) && Shown(panel->secretContents), c.secretWon) << c.what;
    EXPECT_EQ(Shown(panel->normalContents), !c.secretOpen && !c.secretWon) << c.what;
    EXPECT_FALSE(Shown(panel->unclearedSecretPlay)) << "the secret level is played from the main screen";
    Step(FramesFor(0.5));
    EXPECT_GT(contents->alpha, 0.99f) << "the contents follow the panel";
}

INSTANTIATE_TEST_SUITE_P(
    Clears, ClearGoalsPanelTest,
    ::testing::Values(
        PanelCase{"nothing moved", {0, 0, 3, 0}, {0, 0, 3, 0}, {}, {"0/1", "0/1", "3/12"}, false, false},
        // The new count fades in to an opaque green and stays so.
        PanelCase{"a dozen levels one nearer", {1, 0, 3, 0}, {1, 0, 4, 0}, {5}, {"1/1", "0/1", "<color=#18964AFF>4</color>/12"}, false, false},
        PanelCase{"the third goal met opens the secret level", {1, 1, 11, 0}, {1, 1, 12, 0}, {5}, {"1/1", "1/1", "<color=#18964AFF>12</color>/12"}, true, false},
        PanelCase{"the secret level won", {1, 1, 12, 0}, {1, 1, 12, 1}, {6}, {"1/1", "1/1", "12/12", "0/1"}, false, true}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(GoalsSetterColour, AColourIsEightUpperCaseDigitsWithEachChannelHeldToItsRange) {
    struct Case {
        engine::Color color;
        const char* text;
    };
    for (const Case& c : {Case{{1, 1, 1, 1}, "FFFFFFFF"}, Case{{0, 0, 0, 0}, "00000000"}, Case{{0.5f, 0.2f, 1, 0.05f}, "7F33FF0C"},
                          // Twenty steps of 0.05 past an opaque colour: the tag stays opaque, not "1FE".
                          Case{{0, 0, 0, 2}, "000000FF"}, Case{{-0.2f, 1.5f, 0, 1}, "00FF00FF"}})
        EXPECT_EQ(GoalsSetter::ColorToStr(c.color), c.text);
}

}  // namespace
