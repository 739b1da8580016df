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
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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

    // The engine the static facades act on: the most recently constructed live one.
    static Engine& Current();
    static bool HasCurrent();

    void Step();                 // one frame
    void StepFrames(int count);  // many frames
    bool headless() const { return isHeadless; }

    Clock& clock() { return *clockSource; }
    TimeState& time() { return *timeState; }
    RoutineScheduler& routines() { return *routineScheduler; }
    SceneManagerState& scenes() { return *sceneState; }
    TemplateRegistry& templates() { return *templateRegistry; }
    RandomGenerator& random() { return *randomGenerator; }

    void AddHook(FrameStage stage, std::function<void()> hook);

    // Services of the other engine areas, one per type; the Engine owns them and frees them in reverse order.
    template <class T> void SetService(std::unique_ptr<T> service) {
        services[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(service));
        serviceOrder.push_back(std::type_index(typeid(T)));
    }
    template <class T> T* GetService() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The app goes to the background (true) and returns (false): OnApplicationPause on every component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return isPaused; }

    void RequestQuit() { quitRequested = true; }
    bool quitWasRequested() const { return quitRequested; }

private:
    bool isHeadless;
    bool isPaused = false;
    bool quitRequested = false;
    std::unique_ptr<Clock> clockSource;
    std::unique_ptr<TimeState> timeState;
    std::unique_ptr<RoutineScheduler> routineScheduler;
    std::unique_ptr<SceneManagerState> sceneState;
    std::unique_ptr<TemplateRegistry> templateRegistry;
    std::unique_ptr<RandomGenerator> randomGenerator;
    std::unordered_map<FrameStage, std::vector<std::function<void()>>> hooks;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::type_index> serviceOrder;
    Engine* previous = nullptr;
};

}  // namespace engine
