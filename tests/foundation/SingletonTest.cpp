// The scene managers' accessors: the live manager of the scene, a stand-in with a warning when the scene
// has none, the new scene's manager after a reload, and a fresh one for every test's fresh engine.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/SingletonDontDestroy.h"
#include "foundation/SingletonMono.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Log;
using engine::LogLevel;

class Manager final : public SingletonMono<Manager> {
public:
    int setting = 0;  // a value the scene would set
};

class Holder final : public SingletonDontDestroy<Holder> {};

// The log is searched for this text, so it has to match the logged wording to the letter, double
// space included.
constexpr const char* kTwoManagers =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
    "might fix it.";

class SingletonTest : public EngineTest {
protected:
    // A scene "Game" with one manager, as a scene file would hold it.
    static void RegisterGameScene(int managers) {
        // The count is captured by value because the builder runs at each later load, after this
        // function has returned; a reference would dangle by then.
        engine::SceneManager::RegisterScene("Game", [managers](engine::Scene& scene) {
            // Numbers the managers through their setting: the first gets 7, the second 8.
            for (int i = 0; i < managers; ++i)
                GameObject::CreateInScene("Manager", scene)->AddComponent<Manager>()->setting = 7 + i;
        });
    }
    void LoadGameScene() {
        engine::SceneManager::LoadScene("Game");
        // Lets three frames run after the request, so that the caller looks at the new scene with
        // the old one gone.
        Step(3);
    }
};

TEST_F(SingletonTest, GivesTheScenesManager) {
    Manager* placed = GameObject::Create("Managers")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_EQ(Manager::Instance(), placed);
    // Finding a placed manager is quiet; only a missing or a doubled one is logged.
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
}

// A manager on a hidden screen is still the scene's manager, with the scene's settings.
TEST_F(SingletonTest, AManagerOnAnInactiveObjectCounts) {
    GameObject* object = GameObject::Create("Managers");
    // Switched off before the component is added, so the manager has never been active when the
    // accessor looks for it. The search must reach inactive objects too.
    object->SetActive(false);
    Manager* placed = object->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
}

TEST_F(SingletonTest, MakesAStandInOnceWhenTheSceneHasNone) {
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "(singleton) Manager");
    EXPECT_EQ(made->setting, 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning,
                         "[Singleton] An instance of Manager is needed in the scene, so '(singleton) Manager' was "
                         "created. But please create instance in the scene edit."),
              1);
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1) << "the second access is quiet";
}

TEST_F(SingletonTest, AfterAReloadGivesTheNewScenesManager) {
    RegisterGameScene(1);
    LoadGameScene();
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    first->setting = 50;
    LoadGameScene();
    Manager* second = Manager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->setting, 7) << "the new scene's manager, not a stand-in";
    EXPECT_EQ(second->gameObject()->name, "Manager");
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(SingletonTest, ADestroyedManagerIsNotHandedOut) {
    Manager* placed = GameObject::Create("Managers")->AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), placed);
    GameObject::Destroy(placed->gameObject());
    Manager* next = Manager::Instance();  // queued for destruction already counts as gone
    EXPECT_NE(next, placed);
    EXPECT_EQ(next->gameObject()->name, "(singleton) Manager");
}

TEST_F(SingletonTest, TwoManagersLogAnErrorOnEveryFirstAccessAndOneIsUsed) {
    RegisterGameScene(2);
    LoadGameScene();
    Manager* chosen = Manager::Instance();
    ASSERT_NE(chosen, nullptr);
    // Of the two, the one created first is used: 7, not 8.
    EXPECT_EQ(chosen->setting, 7);
    // A repeated access in the same scene adds no error. After the reload below the search runs
    // anew and logs again, which makes 2.
    Manager::Instance();
    EXPECT_EQ(Log::Count(LogLevel::Error, kTwoManagers), 1);
    LoadGameScene();
    EXPECT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, kTwoManagers), 2);
    EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<Manager>().size()), 2) << "nothing is destroyed";
}

TEST_F(SingletonTest, TheKeptManagersStandInSurvivesSceneLoads) {
    // The scene is registered without managers and nothing in it creates a Holder, so the one
    // found after the load can only be the one made before it.
    RegisterGameScene(0);
    Holder* made = Holder::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "(singleton) Holder");
    EXPECT_EQ(Log::Count(LogLevel::Info, "[Singleton] An instance of Holder is needed in the scene"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0) << "an information line, not a warning";
    LoadGameScene();
    EXPECT_EQ(Holder::Instance(), made);
}

TEST_F(SingletonTest, AFoundKeptManagerIsNotMovedAcrossLoads) {
    RegisterGameScene(0);
    Holder* placed = GameObject::Create("Editor")->AddComponent<Holder>();
    EXPECT_EQ(Holder::Instance(), placed);
    LoadGameScene();
    Holder* after = Holder::Instance();
    EXPECT_NE(after, placed);
    EXPECT_EQ(after, nullptr) << "its destruction ended the accessor for the run";
}

TEST_F(SingletonTest, OnceAKeptManagerWasDestroyedTheAccessorStaysEmptyAndWarns) {
    Holder* made = Holder::Instance();
    GameObject::Destroy(made->gameObject());
    // Destroy only queues the object. The accessor closes when the destruction is carried out, so
    // a frame has to run first.
    Step();
    for (int access = 1; access <= 2; ++access) {
        EXPECT_EQ(Holder::Instance(), nullptr);
        EXPECT_EQ(Log::Count(LogLevel::Warning, "[Singleton] Instance 'Holder' already destroyed on application quit. "
                                                "Won't create again - returning null."),
                  access);
    }
    GameObject::Create("Editor")->AddComponent<Holder>();
    EXPECT_EQ(Holder::Instance(), nullptr) << "not even a new one";
}

// Each test has a fresh engine, and "the rest of the run" ends with an engine: the managers of the run
// before, and the end of its kept manager, are not carried into the next.
TEST_F(SingletonTest, AFreshEngineGetsFreshManagers) {
    // Leaves both accessors in a used state, one with a changed manager and one closed, so
    // anything carried over would show in the next engine.
    Manager::Instance()->setting = 99;
    GameObject::Destroy(Holder::Instance()->gameObject());
    Step();
    ASSERT_TRUE(Holder::applicationIsQuitting());
    // The fixture's engine is ended before the next one is built; the checks below run on the new
    // one.
    ShutDownEngine();

    engine::Engine next;
    Log::ClearEntries();
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->setting, 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "(singleton) Manager"), 1);
    EXPECT_FALSE(Holder::applicationIsQuitting());
    EXPECT_NE(Holder::Instance(), nullptr);
}

}  // namespace
