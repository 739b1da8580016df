#pragma once
// Scenes are built in C++: a scene is registered by name with a function that builds its object tree.
// Loads are asynchronous and spread over frames; a single-mode load replaces every loaded scene except
// the objects kept across loads (DontDestroyOnLoad).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class SceneManagerState;
    std::string sceneName;
    bool loaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load; done once the scene's objects exist and have woken.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    std::string error;                // empty on success; otherwise why nothing was loaded (still done)
    std::function<void()> completed;  // called once, on the main loop, when done
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void RegisterScene(const std::string& name, Builder build);
    static bool IsRegistered(const std::string& name);

    // Builds the scene over the next frames; a single-mode load unloads the others when it completes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame (as a synchronous engine load does).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // Never null: when no scene is loaded yet, a scene named "Default" is made so objects always have one.
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    // The loaded scenes in load order, then the scene of the kept objects ("DontDestroyOnLoad") if any.
    static std::vector<Scene*> LoadedScenes();
    // Loaded scenes without the kept objects' scene (as engines count them).
    static int sceneCount();

    // Keeps the object alive across single-mode loads (its root, when given a child): it moves to the
    // kept objects' scene.
    static void DontDestroyOnLoad(GameObject* object);
    static constexpr const char* keptSceneName = "DontDestroyOnLoad";
};

// Every live component of type T in the loaded scenes (and the kept objects), in hierarchy order.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) root->GetComponentsInChildren<T>(out, includeInactive);
    return out;
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
