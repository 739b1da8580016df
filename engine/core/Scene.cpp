/*
 * Holds a scene's root objects and forwards the static SceneManager calls to the scene state of
 * the current Engine. Loads and unloads are only queued here; the state carries them out in later
 * frames, so a new scene cannot be looked up right after the call.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManagerState.h"

namespace engine {

Scene::Scene(std::string name) : sceneName(std::move(name)) {}

// Roots are destroyed one at a time, the last first.
Scene::~Scene() {
    while (!roots.empty()) roots.pop_back();
}

// Roots already marked for destruction are left out, so the list can be shorter than rootCount().
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (const auto& root : roots)
        if (!root->IsDestroyRequested()) out.push_back(root.get());
    return out;
}

namespace {
SceneManagerState& State() { return Engine::Current().scenes(); }
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder build) { State().Register(name, std::move(build)); }

bool SceneManager::IsRegistered(const std::string& name) { return State().IsRegistered(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // With two frames, progress reads 0.5 after the first advance, and the second one builds the
    // scene.
    return State().Load(name, mode, 2);
}

// The operation is discarded, so a failed load shows only in the log.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { State().Load(name, mode, 1); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) { return State().Unload(name); }

Scene* SceneManager::GetActiveScene() { return State().Active(); }

void SceneManager::SetActiveScene(Scene* scene) { State().SetActive(scene); }

Scene* SceneManager::GetSceneByName(const std::string& name) { return State().ByName(name); }

std::vector<Scene*> SceneManager::LoadedScenes() { return State().Loaded(); }

int SceneManager::sceneCount() { return State().Count(); }

void SceneManager::DontDestroyOnLoad(GameObject* object) { State().Keep(object); }

}  // namespace engine
