/*
 * Queues scene loads and unloads and completes them as frames advance. Load and Unload append to
 * pending, Advance counts the frames down and passes the due entries to Complete, which builds or
 * tears down the scene before it reports to the AsyncOperation. The scenes vector owns the
 * ordinary scenes and kept is held apart from it, which is why single-mode loads spare the kept
 * objects. The active and building pointers own nothing and decide where new root objects go.
 */
#include "engine/core/SceneManagerState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"

namespace engine {

namespace {
constexpr const char* kDefaultSceneName = "Default";
}

SceneManagerState::~SceneManagerState() {
    // Normally emptied by UnloadAll with callbacks; what is left goes without them.
    pending.clear();
    scenes.clear();
    kept.reset();
}

// Registering a name again replaces its builder.
void SceneManagerState::Register(const std::string& name, SceneManager::Builder build) {
    builders[name] = std::move(build);
}

bool SceneManagerState::IsRegistered(const std::string& name) const { return builders.count(name) != 0; }

std::shared_ptr<AsyncOperation> SceneManagerState::Load(const std::string& name, LoadSceneMode mode, int frames) {
    auto op = std::make_shared<AsyncOperation>();
    Pending p;
    p.name = name;
    p.mode = mode;
    // At least one frame is enforced, which also keeps the division in Advance away from zero.
    p.frames = p.framesLeft = std::max(1, frames);
    p.op = op;
    pending.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManagerState::Unload(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    Pending p;
    p.name = name;
    // The default countdown of 1 stays, so an unload completes on the next Advance.
    p.unload = true;
    p.op = op;
    pending.push_back(std::move(p));
    return op;
}

void SceneManagerState::Advance() {
    // Builders and completion callbacks may start new loads; those begin moving next frame.
    std::vector<Pending> ready;
    std::vector<Pending> waiting;
    for (auto& p : pending) {
        // With frames 2, the first pass leaves 1 and sets progress to (2 - 1) / 2 = 0.5; the
        // second reaches 0 and the entry is ready.
        if (--p.framesLeft > 0) {
            p.op->progress = static_cast<float>(p.frames - p.framesLeft) / static_cast<float>(p.frames);
            waiting.push_back(std::move(p));
        } else {
            ready.push_back(std::move(p));
        }
    }
    // Pending is replaced before anything completes, so loads queued by builders or callbacks are
    // appended to it while the loop below walks its own list.
    pending = std::move(waiting);
    for (auto& p : ready) Complete(p);
}

void SceneManagerState::Complete(Pending& p) {
    if (p.unload)
        CompleteUnload(p);
    else
        CompleteLoad(p);
    if (!p.op->error.empty()) Log::Error(p.op->error);
    // These are set before the callback runs, so it sees a finished operation, also after an
    // error.
    p.op->progress = 1;
    p.op->isDone = true;
    if (p.op->completed) {
        // Moving the callback out means it runs once, and its captures are released afterwards
        // even if they hold the operation itself.
        auto completed = std::move(p.op->completed);
        p.op->completed = nullptr;
        completed();
    }
}

void SceneManagerState::CompleteLoad(Pending& p) {
    // The name is looked up on completion, so a scene may be registered after its load was
    // requested. An unknown name leaves the loaded scenes untouched.
    auto it = builders.find(p.name);
    if (it == builders.end()) {
        p.op->error = "Scene \"" + p.name + "\" is not registered";
        return;
    }
    SceneManager::Builder build = it->second;  // a builder may register scenes itself
    Scene& scene = AddScene(p.name);
    if (p.mode == LoadSceneMode::Single) {
        // The new scene is active before the old ones go, so objects made in their OnDestroy land in it.
        active = &scene;
        // The pointers are collected first because UnloadScene erases from scenes. They are
        // compared by address, so reloading a scene by its own name still removes the old copy.
        std::vector<Scene*> others;
        for (auto& s : scenes)
            if (s.get() != &scene) others.push_back(s.get());
        for (Scene* other : others) UnloadScene(other);
    } else if (!active) {
        active = &scene;
    }
    // While the builder runs, new roots go to this scene even if an additive load left another one
    // active. The outer value is restored in case builds nest.
    Scene* outer = building;
    building = &scene;
    build(scene);
    building = outer;
}

void SceneManagerState::CompleteUnload(Pending& p) {
    Scene* scene = ByName(p.name);
    // ByName also finds the kept scene, which must not be unloaded by name.
    if (!scene || scene == kept.get()) {
        p.op->error = "Scene \"" + p.name + "\" is not loaded";
        return;
    }
    UnloadScene(scene);
}

Scene& SceneManagerState::AddScene(const std::string& name) {
    scenes.push_back(std::make_unique<Scene>(name));
    scenes.back()->loaded = true;
    return *scenes.back();
}

void SceneManagerState::UnloadScene(Scene* scene) {
    if (active == scene) active = nullptr;
    if (building == scene) building = nullptr;
    // Roots may be added while the others go (an OnDestroy that makes an object); take them until none.
    while (!scene->roots.empty()) ObjectLifecycle::DestroyNow(scene->roots.front().get());
    scene->loaded = false;
    if (scene == kept.get()) {
        kept.reset();
        return;
    }
    auto it = std::find_if(scenes.begin(), scenes.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes.end()) return;
    // The scene is taken out of the list before it is freed, so its destructor runs when scenes no
    // longer contains it and the fallback active scene is chosen.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (!active && !scenes.empty()) active = scenes.front().get();
}

Scene* SceneManagerState::Active() {
    if (!active) {
        if (scenes.empty()) AddScene(kDefaultSceneName);
        active = scenes.front().get();
    }
    return active;
}

void SceneManagerState::SetActive(Scene* scene) {
    if (!scene || scene == kept.get() || !scene->loaded) {
        Log::Warning("Only a loaded scene can be the active one");
        return;
    }
    active = scene;
}

// Names may repeat after additive loads; the one loaded first wins, and the kept scene is tried
// last.
Scene* SceneManagerState::ByName(const std::string& name) const {
    for (const auto& s : scenes)
        if (s->name() == name) return s.get();
    if (kept && kept->name() == name) return kept.get();
    return nullptr;
}

std::vector<Scene*> SceneManagerState::Loaded() const {
    std::vector<Scene*> out;
    out.reserve(scenes.size() + 1);
    for (const auto& s : scenes) out.push_back(s.get());
    if (kept) out.push_back(kept.get());
    return out;
}

void SceneManagerState::Keep(GameObject* object) {
    if (!object) return;
    // Only roots are owned by a scene, so a child can be kept only together with its whole tree.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (root != object) Log::Warning("DontDestroyOnLoad keeps the root of \"" + object->name + "\", \"" + root->name + "\"");
    if (!kept) {
        kept = std::make_unique<Scene>(SceneManager::keptSceneName);
        kept->loaded = true;
    }
    if (root->scene() == kept.get()) return;
    // Detach hands over ownership of the root; without it there is nothing to move.
    std::unique_ptr<GameObject> owned = root->Detach();
    if (!owned) return;
    root->SetSceneRecursive(kept.get());
    kept->roots.push_back(std::move(owned));
}

Scene& SceneManagerState::TargetForNewRoot() { return building ? *building : *Active(); }

// Queued operations are dropped first and never report done. Scenes then go newest first, the kept
// one last.
void SceneManagerState::UnloadAll() {
    pending.clear();
    while (!scenes.empty()) UnloadScene(scenes.back().get());
    if (kept) UnloadScene(kept.get());
    active = nullptr;
}

}  // namespace engine
