#pragma once
// The scenes of one Engine: the registered builders, the loaded scenes in load order, the kept objects'
// scene, the active scene and the loads in progress (advanced at stage 3 of each frame).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class SceneManagerState {
public:
    SceneManagerState() = default;
    ~SceneManagerState();
    SceneManagerState(const SceneManagerState&) = delete;
    SceneManagerState& operator=(const SceneManagerState&) = delete;

    void Register(const std::string& name, SceneManager::Builder build);
    bool IsRegistered(const std::string& name) const;

    // A load takes `frames` frames: progress moves on each frame, the last one builds the scene.
    std::shared_ptr<AsyncOperation> Load(const std::string& name, LoadSceneMode mode, int frames);
    std::shared_ptr<AsyncOperation> Unload(const std::string& name);
    void Advance();  // stage 3

    Scene* Active();  // makes the "Default" scene when nothing is loaded
    void SetActive(Scene* scene);
    Scene* ByName(const std::string& name) const;
    std::vector<Scene*> Loaded() const;
    int Count() const { return static_cast<int>(scenes.size()); }
    Scene* Kept() const { return kept.get(); }
    void Keep(GameObject* object);

    // Where a new root object goes: the scene being built, else the active scene.
    Scene& TargetForNewRoot();

    // Unloads everything with the usual callbacks (engine teardown).
    void UnloadAll();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        int framesLeft = 1;
        int frames = 1;
        std::shared_ptr<AsyncOperation> op;
    };
    void Complete(Pending& pending);
    void CompleteLoad(Pending& pending);
    void CompleteUnload(Pending& pending);
    void UnloadScene(Scene* scene);
    Scene& AddScene(const std::string& name);

    std::unordered_map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<Pending> pending;
};

}  // namespace engine
