#pragma once
// One Engine holds the state of a run: clock, frame time, scenes, templates, routines, the random generator
// and the services of the other engine areas (the preference store, renderer, input, audio, ...), found by
// type. Tests make a fresh Engine each; the static facades (Time, Random, SceneManager, ...) act on the
// current one.
//
// The frame, in order (Step):
//   1. clock tick and frame time (scaled and real deltas)
//   2. input            (FrameStage::Input hooks: the platform's events or scripted input)
//   3. scene loads      (pending loads advance; completed ones wake their objects)
//   4. Start            (components that have not started yet, in creation order)
//   5. Update           (every active and enabled component, hierarchy order)
//   6. routines         (resumed in the order they started; waits checked against this frame's clocks)
//   7. physics          (FrameStage::Physics hooks: bodies move, ray casts see the new positions)
//   8. triggers         (FrameStage::Triggers hooks: contact callbacks, after the step)
//   9. removals         (objects and components queued by Destroy go: OnDisable, OnDestroy, freed)
//  10. late hooks       (FrameStage::Late: tweens and animators that follow the frame's state)
//  11. drawing          (FrameStage::Draw hooks: renderer)
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {

enum class FrameStage { Input, Physics, Triggers, Late, Draw };

struct EngineOptions {
    std::unique_ptr<Clock> clock;  // default: ManualClock when headless, SystemClock otherwise
    bool headless = true;
    uint32_t randomSeed = 0;
};

class RoutineScheduler;
class ObjectLifecycle;
class SceneManagerState;
class TemplateRegistry;
class RandomGenerator;
struct TimeState;

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static facades act on: the most recently constructed live one; when it goes, the one
    // before it is current again. Current() throws std::logic_error when no engine lives.
    static Engine& Current();
    static bool HasCurrent();

    void Step();                 // one frame
    void StepFrames(int count);  // many frames
    bool headless() const { return isHeadless; }

    Clock& clock() { return *clockSource; }
    TimeState& time() { return *timeState; }
    RoutineScheduler& routines() { return *routineScheduler; }
    ObjectLifecycle& lifecycle() { return *objectLifecycle; }
    SceneManagerState& scenes() { return *sceneState; }
    TemplateRegistry& templates() { return *templateRegistry; }
    RandomGenerator& random() { return *randomGenerator; }

    // Hooks of a stage run in the order they were added; the id removes one again (a service that goes
    // before the engine takes its hooks with it).
    int AddHook(FrameStage stage, std::function<void()> hook);
    void RemoveHook(int id);

    // Services of the other engine areas, one per type; the Engine owns them and frees them in reverse order
    // of setting, after the scenes have been unloaded (components may still use a service in OnDestroy).
    // Setting a type again frees the old service at once and puts the new one last in the order.
    template <class T> void SetService(std::unique_ptr<T> service) {
        const std::type_index type(typeid(T));
        RemoveServiceEntry(type);
        if (service) services.emplace_back(type, std::shared_ptr<void>(std::move(service)));
    }
    template <class T> T* GetService() const {
        const std::type_index type(typeid(T));
        for (const auto& [key, service] : services)
            if (key == type) return static_cast<T*>(service.get());
        return nullptr;
    }

    // The app goes to the background (true) and returns (false): OnApplicationPause on every component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return isPaused; }

    void RequestQuit() { quitRequested = true; }
    bool quitWasRequested() const { return quitRequested; }

private:
    struct Hook {
        int id;
        std::function<void()> run;
    };
    void RunHooks(FrameStage stage);
    void RemoveServiceEntry(std::type_index type);

    bool isHeadless;
    bool isPaused = false;
    bool quitRequested = false;
    std::unique_ptr<Clock> clockSource;
    std::unique_ptr<TimeState> timeState;
    std::unique_ptr<RoutineScheduler> routineScheduler;
    std::unique_ptr<ObjectLifecycle> objectLifecycle;
    std::unique_ptr<SceneManagerState> sceneState;
    std::unique_ptr<TemplateRegistry> templateRegistry;
    std::unique_ptr<RandomGenerator> randomGenerator;
    std::array<std::vector<Hook>, 5> hooks;
    int nextHookId = 1;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;  // in order of setting
};

}  // namespace engine
