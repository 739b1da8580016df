/*
 * Builds the parts of a run, drives them frame by frame and takes them down in a set order. Step
 * ticks the clock, then alternates between the built-in parts and the hooks registered for each
 * stage. A process-wide list of live engines decides which one Current returns, and the destructor
 * keeps its own engine current until the teardown is over. The list and the hooks have no locking,
 * so they belong to one thread.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/TimeState.h"
#include "engine/core/Tracked.h"

namespace engine {

namespace {

// Live engines, oldest first; the last is current.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

// Walks down from a root and cuts off at an inactive or doomed object, so nothing below it is
// told. Components that are merely disabled are still collected.
void CollectPauseTargets(GameObject* object, std::vector<Tracked<Component>>& out) {
    if (!object->activeSelf() || object->IsDestroyRequested()) return;
    for (const auto& c : object->AllComponents())
        if (!c->IsDestroyRequested()) out.emplace_back(c.get());
    for (const auto& child : object->children()) CollectPauseTargets(child.get(), out);
}

}  // namespace

Engine::Engine(EngineOptions options) : isHeadless(options.headless) {
    clockSource = std::move(options.clock);
    if (!clockSource) {
        if (isHeadless)
            clockSource = std::make_unique<ManualClock>();
        else
            clockSource = std::make_unique<SystemClock>();
    }
    timeState = std::make_unique<TimeState>();
    timeState->startReal = timeState->lastReal = clockSource->RealSeconds();
    // The scheduler is handed the time state, and the lifecycle below the scene state, so each of
    // those must be built first.
    routineScheduler = std::make_unique<RoutineScheduler>(*timeState);
    sceneState = std::make_unique<SceneManagerState>();
    objectLifecycle = std::make_unique<ObjectLifecycle>(*sceneState);
    templateRegistry = std::make_unique<TemplateRegistry>();
    randomGenerator = std::make_unique<RandomGenerator>(options.randomSeed);
    // Registered last: if an earlier step throws, no pointer to a half-built engine stays in the
    // list.
    LiveEngines().push_back(this);
}

Engine::~Engine() {
    auto& live = LiveEngines();
    // The teardown runs game callbacks (OnDisable, OnDestroy), which must reach this engine.
    auto self = std::find(live.begin(), live.end(), this);
    // Moves this engine to the end even when a newer one lives: with A, B live, destroying A makes
    // the list B, A, and the final pop leaves B.
    if (self != live.end()) live.erase(self);
    live.push_back(this);

    sceneState->UnloadAll();
    objectLifecycle->Clear();
    routineScheduler->StopAll();
    for (auto& stage : hooks) stage.clear();
    while (!services.empty()) services.pop_back();  // the last set goes first: it may use the earlier ones

    live.pop_back();
}

Engine& Engine::Current() {
    auto& live = LiveEngines();
    if (live.empty()) throw std::logic_error("No engine is running");
    return *live.back();
}

bool Engine::HasCurrent() { return !LiveEngines().empty(); }

int Engine::AddHook(FrameStage stage, std::function<void()> hook) {
    const int id = nextHookId++;
    hooks[static_cast<std::size_t>(stage)].push_back({id, std::move(hook)});
    return id;
}

// Ids come from one counter shared by the stages, so each list is searched. The emptied entry is
// erased when RunHooks next finishes its stage.
void Engine::RemoveHook(int id) {
    for (auto& stage : hooks)
        for (auto& hook : stage)
            if (hook.id == id) hook.run = nullptr;  // emptied, not erased: the stage may be running
}

void Engine::RunHooks(FrameStage stage) {
    auto& list = hooks[static_cast<std::size_t>(stage)];
    // Indexing with a fresh size each time lets a hook added to the running stage run in this same
    // pass.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].run) {
            // The copy also keeps the callable alive when a hook removes itself while running.
            auto run = list[i].run;  // the hook may add hooks, which can move the list
            run();
        }
    std::erase_if(list, [](const Hook& h) { return !h.run; });
}

void Engine::RemoveServiceEntry(std::type_index type) {
    auto it = std::find_if(services.begin(), services.end(), [&](const auto& entry) { return entry.first == type; });
    if (it == services.end()) return;
    // Held outside the list while the entry is erased, so the service's destructor runs against a
    // list that no longer contains it.
    std::shared_ptr<void> old = std::move(it->second);
    services.erase(it);
    old.reset();
}

void Engine::Step() {
    // A manual clock moves here, so it must come before Tick reads the seconds.
    clockSource->OnFrame();
    timeState->Tick(clockSource->RealSeconds());
    RunHooks(FrameStage::Input);
    sceneState->Advance();
    objectLifecycle->RunStarts();
    objectLifecycle->RunUpdates();
    routineScheduler->ResumeAll();
    RunHooks(FrameStage::Physics);
    RunHooks(FrameStage::Triggers);
    objectLifecycle->FlushDestroyed();
    RunHooks(FrameStage::Late);
    RunHooks(FrameStage::Draw);
}

void Engine::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == isPaused) return;
    // Set before the callbacks, so applicationPaused already gives the new state inside them.
    isPaused = paused;
    // Collected first and called afterwards, because a callback may change the tree or destroy a
    // component that is still waiting its turn.
    std::vector<Tracked<Component>> targets;
    for (Scene* scene : sceneState->Loaded())
        for (GameObject* root : scene->GetRootGameObjects()) CollectPauseTargets(root, targets);
    for (auto& target : targets)
        if (Component* c = target.Get(); c && !c->IsDestroyRequested()) c->OnApplicationPause(paused);
}

}  // namespace engine
