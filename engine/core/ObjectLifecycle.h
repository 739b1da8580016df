#pragma once
// The per-frame lifecycle of one Engine's objects: the components waiting for Start (stage 4), the Update
// pass (stage 5) and the objects and components queued for removal (stage 9).
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

class Component;
class GameObject;
class SceneManagerState;

class ObjectLifecycle {
public:
    explicit ObjectLifecycle(SceneManagerState& scenes) : scenes(scenes) {}

    void QueueStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

    void RunStarts();      // stage 4
    void RunUpdates();     // stage 5
    void FlushDestroyed(); // stage 9
    // Stage 9 without callbacks (engine teardown, after the scenes are gone).
    void Clear();

    // OnDisable then OnDestroy over the object's tree, then the object is freed (removals and unloads).
    static void DestroyNow(GameObject* object);
    static void DestroyComponentNow(Component* component);

private:
    static void DisableTree(GameObject* object);
    static void DestroyCallbacks(GameObject* object);

    SceneManagerState& scenes;
    std::vector<Tracked<Component>> pendingStart;
    std::vector<Tracked<GameObject>> doomedObjects;
    std::vector<Tracked<Component>> doomedComponents;
    std::vector<Tracked<Component>> updateList;  // reused each frame
};

}  // namespace engine
