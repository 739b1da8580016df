// The small scene services: the time scale set by a shown or hidden object, objects kept across scene
// loads, and the version line of the log.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "foundation/DebugPanel.h"
#include "foundation/DontDestroyObject.h"
#include "foundation/SetTimeScale.h"
#include "foundation/VersionManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Log;
using engine::LogLevel;
using engine::Time;

using SmallServicesTest = EngineTest;

// Puts one small component at a time into a nearly empty scene and checks its effect outside
// itself: on the global time scale, on which objects outlive a scene load, on the log, or on the
// active state and position of other objects. Where a component reads its fields as it is enabled
// or wakes, its object is kept inactive until they are set, and activating it starts the
// component. Destruction and scene loads need a Step before their effect is checked, while
// activation and toggling act at once.
TEST_F(SmallServicesTest, SetTimeScaleActsOnlyOnTheEdgesItIsSetFor) {
    const struct {
        bool setOnEnable;
        bool setOnDisable;
        float afterShow;
        float afterHide;
    } cases[] = {
        {true, false, 0.f, 0.f},  // a pause popup that leaves the scale to whoever closes it
        {true, true, 0.f, 1.f},
        {false, true, 0.5f, 1.f},
        {false, false, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "onEnable " << c.setOnEnable << " onDisable " << c.setOnDisable);
        // A starting scale that the component never writes in these cases. 0.5 afterwards means
        // the edge left it alone, 0 that showing wrote it, and 1 that hiding did.
        Time::SetTimeScale(0.5f);
        Log::ClearEntries();
        GameObject* popup = GameObject::Create("Popup");
        // Keeps the component from being enabled before its fields are set; the first edge it sees
        // is the SetActive(true) below.
        popup->SetActive(false);
        SetTimeScale* setter = popup->AddComponent<SetTimeScale>();
        setter->setOnEnable = c.setOnEnable;
        setter->timeScaleOnEnable = 0;
        setter->setOnDisable = c.setOnDisable;
        setter->timeScaleOnDisable = 1;
        popup->SetActive(true);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.afterShow);
        popup->SetActive(false);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.afterHide);
        // The scale written is part of the logged line, and an edge that is not set for the
        // component logs nothing.
        EXPECT_EQ(Log::Count(LogLevel::Info, "[SetTimeScale.OnDisable] 1"), c.setOnDisable ? 1 : 0);
        // Destroyed at once, without waiting for a frame, so no popup is left over for the next
        // case.
        GameObject::DestroyImmediate(popup);
    }
}

TEST_F(SmallServicesTest, ADontDestroyObjectOutlivesASceneLoadAndSaysWhenItGoes) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    GameObject* kept = GameObject::Create("SoundRoot");
    kept->AddComponent<DontDestroyObject>();
    GameObject* plain = GameObject::Create("Board");
    // These references can be asked whether their object still lives. The raw pointer to the plain
    // object must not be used after the load, which destroys it.
    engine::Ref<GameObject> keptRef(kept), plainRef(plain);
    engine::SceneManager::LoadScene("Next");
    Step(3);
    EXPECT_TRUE(keptRef.IsValid());
    EXPECT_FALSE(plainRef.IsValid());

    GameObject::Destroy(kept);
    Step();
    const auto& entries = Log::Entries();
    ASSERT_FALSE(entries.empty());
    // The last entry, written while the object is being destroyed, and without a class and method
    // prefix.
    EXPECT_EQ(entries.back().text, "Destroy : [SoundRoot]");
}

TEST_F(SmallServicesTest, TheVersionLineNamesTheApplicationsVersion) {
    GameObject::Create("Version")->AddComponent<VersionManager>()->LogCurrentVersion();
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[VersionManager.LogCurrentVersion] <color=#EC46EB>ver " +
                                                  engine::Application::version() + "</color>"));
}

TEST_F(SmallServicesTest, TheVersionReadsAsThreeNumbers) {
    const struct {
        const char* version;
        std::array<int, 3> parts;
    } cases[] = {
        {"1.4.2", {1, 4, 2}}, {"10.0.37", {10, 0, 37}}, {"1.4", {0, 0, 1}},   {"1.4.2.9", {0, 0, 1}},
        {"", {0, 0, 1}},      {"1.x.2", {1, 0, 2}},     {"1..2", {1, 0, 2}}, {"1.4.2b", {1, 4, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(VersionManager::VersionArrayOf(c.version), c.parts) << c.version;
    EXPECT_EQ(VersionManager::GetVersionArray(), VersionManager::VersionArrayOf(engine::Application::version()));
}

// The panel as the scene holds it: its fields are set before it wakes, as a scene file's would be.
struct PanelScene {
    GameObject* panel = nullptr;
    GameObject* devButton = nullptr;
    DebugPanel* debug = nullptr;

    explicit PanelScene(bool hideOnAwake) {
        engine::Ui::Install();
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        devButton = GameObject::Create("ResetButton", canvas, true);
        panel = GameObject::Create("DebugPanel", canvas, true);
        panel->SetActive(false);
        debug = panel->AddComponent<DebugPanel>();
        debug->hideOnAwake = hideOnAwake;
        debug->hideItemsInBuild = {devButton};
        // Wakes the panel, which then acts on both fields. With hideOnAwake set, it is inactive
        // again by the time the constructor ends.
        panel->SetActive(true);
    }
    // Relies on the panel's transform being a RectTransform; with another kind the cast would give
    // null.
    engine::Vector2 Position() const { return dynamic_cast<engine::RectTransform*>(panel->transform())->anchoredPosition; }
};

TEST_F(SmallServicesTest, TheDebugPanelStartsHiddenAndToggles) {
    PanelScene scene(true);
    EXPECT_FALSE(scene.devButton->activeSelf()) << "developer items are hidden at once";
    EXPECT_FALSE(scene.debug->isShown);
    EXPECT_FALSE(scene.panel->activeSelf());
    // Hidden means both moved to x = -720 and switched off. Showing brings x back to 0, and y
    // stays at 100.
    EXPECT_FLOAT_EQ(scene.Position().x, -720);
    EXPECT_FLOAT_EQ(scene.Position().y, 100);

    // Called on an inactive object and checked without a Step, so the panel must change at once
    // and not through a per-frame update.
    scene.debug->Panel_Toggle();
    EXPECT_TRUE(scene.debug->isShown);
    EXPECT_TRUE(scene.panel->activeSelf());
    EXPECT_FLOAT_EQ(scene.Position().x, 0);
    EXPECT_FLOAT_EQ(scene.Position().y, 100);

    scene.debug->Panel_Toggle();
    EXPECT_FALSE(scene.debug->isShown);
    EXPECT_FALSE(scene.panel->activeSelf());
    EXPECT_FLOAT_EQ(scene.Position().x, -720);
}

TEST_F(SmallServicesTest, ADebugPanelLeftShownStaysWhereTheSceneHasIt) {
    PanelScene scene(false);
    EXPECT_TRUE(scene.debug->isShown);
    EXPECT_TRUE(scene.panel->activeSelf());
    EXPECT_FLOAT_EQ(scene.Position().x, 0);
    // The developer items are hidden whichever way hideOnAwake is set.
    EXPECT_FALSE(scene.devButton->activeSelf());
    scene.debug->Panel_Toggle();
    EXPECT_FALSE(scene.debug->isShown);
}

}  // namespace
