#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestEngine.h"
#include "ui/CanvasTransition.h"
#include "ui/TransitionEX.h"
#include "ui/UIManager.h"
#include "game/GameMode.h"

using namespace engine;

namespace {

// A 0.3 s slide steps over 18 frames of 1/60 s.
constexpr int kSteps = 18;

// The main screen with three tabs in order (main, calendar, collection) on a footer of grouped toggles.
// Each toggle carries the tab's CanvasTransition and, as the scene binds it, the window-name handler of the
// shell; the game mode records the tab shown.
class TransitionEXTest : public EngineTest {
protected:
    // Both arrays are indexed by tab, and the same index serves as the tab's order, so their
    // entries have to stay in step.
    static constexpr std::array<const char*, 3> kWindows{"main", "calendar", "collection"};
    static constexpr std::array<SceneType, 3> kScenes{SceneType::Main, SceneType::DailyChallenge,
                                                      SceneType::Collections};

    void SetUp() override { Ui::Install(); }

    void Build(int shownTab, bool windowHandlerFirst = false) {
        screen = GameObject::Create("MainCanvas", nullptr, true);
        transition = screen->AddComponent<TransitionEX>();
        ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->currentScale = scale;
        mode = GameObject::Create("GameMode")->AddComponent<GameMode>();
        for (int i = 0; i < 3; ++i) {
            GameObject* tab = GameObject::Create(kWindows[i], screen, true);
            tabs[i] = tab->AddComponent<CanvasGroup>();
            tab->SetActive(i == shownTab);
        }
        transition->currentCanvas = tabs[shownTab];
        transition->transitionOrder = shownTab;
        GameObject* footer = GameObject::Create("Footer", screen, true);
        auto* group = footer->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* button = GameObject::Create(std::string("Toggle_") + kWindows[i], footer, true);
            toggles[i] = button->AddComponent<Toggle>();
            auto* tabTransition = button->AddComponent<CanvasTransition>();
            tabTransition->myScene = kScenes[i];
            tabTransition->_transitionEX = transition;
            tabTransition->_canvasGroup = tabs[i];
            tabTransition->_transitionOrder = i;
            const std::function<void(bool)> slide = [tabTransition](bool on) { tabTransition->TransitionCanvas(on); };
            const std::function<void(bool)> window = [this, i](bool on) {
                if (on) ui->OpenWindow(kWindows[i]);
            };
            toggles[i]->onValueChanged.AddListener(windowHandlerFirst ? window : slide);
            toggles[i]->onValueChanged.AddListener(windowHandlerFirst ? slide : window);
            toggles[i]->SetGroup(group);
        }
        toggles[shownTab]->SetIsOn(true);
        // The shown tab's window name settles; the game mode, started, shows the shown tab's scene.
        Step(FramesFor(ui->openWindowDelay.seconds) + 1);
        mode->currentScene = kScenes[shownTab];
        Step();
    }

    float X(int tab) const { return dynamic_cast<RectTransform*>(tabs[tab]->transform())->anchoredPosition.x; }
    void Tap(int tab) { toggles[tab]->SetIsOn(true); }  // a click on a toggle that is off

    GameObject* screen = nullptr;
    TransitionEX* transition = nullptr;
    std::array<CanvasGroup*, 3> tabs{};
    std::array<Toggle*, 3> toggles{};
    UIManager* ui = nullptr;
    GameMode* mode = nullptr;
    // The slide covers 720 units times this, so 360 at 0.5.
    float scale = 1;
};

struct SlideCase {
    int from;
    int to;
    float scale;
    float startX;  // where the new tab stands after the first step
};

class TransitionEXSlideTest : public TransitionEXTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(TransitionEXSlideTest, TheNewTabComesFromTheSideOfItsOrder) {
    const SlideCase c = GetParam();
    scale = c.scale;
    Build(c.from);
    Time::SetTimeScale(0);  // a popup holding the game still does not stop the tabs
    Tap(c.to);
    EXPECT_TRUE(transition->_isBusy);
    EXPECT_EQ(transition->_isLeftToRight, c.to < c.from ? 1 : -1);
    EXPECT_EQ(mode->currentScene, kScenes[c.to]);
    EXPECT_TRUE(tabs[c.to]->gameObject()->activeSelf());
    EXPECT_EQ(tabs[c.to]->alpha, 1);
    EXPECT_NEAR(X(c.to), c.startX, 1e-3f);
    EXPECT_NEAR(X(c.from), c.startX - 720 * c.scale * (c.to < c.from ? -1 : 1), 1e-3f);  // the old one leaves the other way
    Step(kSteps - 1);
    EXPECT_NEAR(X(c.to), 0, 1e-3f);
    EXPECT_TRUE(transition->_isBusy);
    EXPECT_TRUE(tabs[c.from]->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(transition->_isBusy);
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[c.to]);
    EXPECT_EQ(transition->transitionOrder, c.to);
    EXPECT_FALSE(tabs[c.from]->gameObject()->activeSelf());
    EXPECT_EQ(tabs[c.from]->alpha, 0);
    Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Orders, TransitionEXSlideTest,
                         ::testing::Values(SlideCase{2, 0, 1, -720 + 40},     // lower order: from the left
                                           SlideCase{0, 2, 1, 720 - 40},      // higher order: from the right
                                           SlideCase{1, 0, 0.5f, -360 + 20},  // the screen fit's scale
                                           SlideCase{1, 2, 0.5f, 360 - 20}));

TEST_F(TransitionEXTest, TheOldTabFadesWhenAsked) {
    Build(0);
    auto* calendar = toggles[1]->GetComponent<CanvasTransition>();
    // Set on the tab that is coming in, though it is the tab being left that fades.
    calendar->_fadeOutPrevCanvas = true;
    Tap(1);
    // The tap's step and these 8 make 9 of 18, so the alpha is down to 1 - 9 / 18 = 0.5.
    Step(kSteps / 2 - 1);
    EXPECT_NEAR(tabs[0]->alpha, 0.5f, 1e-4f);
    Step(kSteps);
    EXPECT_EQ(tabs[0]->alpha, 0);
}

TEST_F(TransitionEXTest, TappingTheShownTabChangesNothing) {
    Build(1);
    toggles[1]->GetComponent<CanvasTransition>()->TransitionCanvas();
    Step(3);
    EXPECT_FALSE(transition->_isBusy);
    EXPECT_EQ(mode->currentScene, kScenes[1]);
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[1]);
    // No window name was asked for again: the settled one stands.
    EXPECT_EQ(ui->currentWindow, "calendar");
    EXPECT_FALSE(tabs[0]->gameObject()->activeSelf());
}

// The parameter is windowHandlerFirst.
class TransitionEXDroppedTapTest : public TransitionEXTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransitionEXDroppedTapTest, ATapDuringASlideIsDroppedAndItsToggleAndWindowNameGoBack) {
    Build(0, GetParam());
    Tap(1);
    Step(3);
    Tap(2);  // dropped: the slide to the calendar runs on
    EXPECT_EQ(ui->currentWindowReport, "collection");  // what the tap's own handlers did before the put-back
    Step();
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_EQ(ui->currentWindowReport, "calendar");
    Step(kSteps);
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[1]);
    EXPECT_FALSE(tabs[2]->gameObject()->activeSelf());
    EXPECT_EQ(mode->currentScene, SceneType::DailyChallenge);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(ui->currentWindowReport, "calendar");

    // After the slide the same tap goes through.
    Tap(2);
    Step(kSteps + 1);
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[2]);
    EXPECT_EQ(ui->currentWindowReport, "collection");
}

INSTANTIATE_TEST_SUITE_P(HandlerOrders, TransitionEXDroppedTapTest, ::testing::Bool());

TEST_F(TransitionEXTest, ATapInTheSlidesLastFramePutsBackTheNewTab) {
    Build(0);
    Tap(1);
    Step(kSteps - 1);
    Tap(2);
    Step();  // the slide ends, then the put-back runs
    EXPECT_FALSE(transition->_isBusy);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(ui->currentWindowReport, "calendar");
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[1]);
}

TEST_F(TransitionEXTest, HidingTheScreenMidSlideFinishesIt) {
    Build(0);
    Tap(2);
    Step(3);
    // No frame is stepped after this, so hiding the screen must itself bring the slide from its
    // fourth step to the end, with the new tab exactly at 0.
    screen->SetActive(false);
    EXPECT_FALSE(transition->_isBusy);
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[2]);
    EXPECT_EQ(X(2), 0);
    EXPECT_FALSE(tabs[0]->gameObject()->activeSelf());

    // On the hidden screen a tab request switches at once.
    transition->ChangeCanvas(tabs[1], 1, false, 0.3f, Color::White(), SceneType::DailyChallenge);
    EXPECT_FALSE(transition->_isBusy);
    EXPECT_EQ(transition->currentCanvas.Get(), tabs[1]);
    EXPECT_EQ(transition->transitionOrder, 1);
    EXPECT_TRUE(tabs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(tabs[2]->gameObject()->activeSelf());

    screen->SetActive(true);
    // Once the screen is active again, a request starts a real slide, so the hidden state leaves
    // nothing behind.
    transition->ChangeCanvas(tabs[0], 0, false, 0.3f, Color::White(), SceneType::Main);
    EXPECT_TRUE(transition->_isBusy);
}

}  // namespace
