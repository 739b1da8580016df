#include "engine/core/ObjectLifecycle.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManagerState.h"

namespace engine {

namespace {

// An error in one component's Start or Update is logged and the frame goes on, as players expect of a
// game that keeps running.
template <class F>
void Guarded(Component* c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + (c->gameObject() ? c->gameObject()->name : "?") + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + (c->gameObject() ? c->gameObject()->name : "?") + " failed");
    }
}

void CollectUpdates(GameObject* object, std::vector<Tracked<Component>>& out) {
    if (!object->activeSelf() || object->IsDestroyRequested()) return;
    for (const auto& c : object->AllComponents())
        if (c->enabled() && !c->IsDestroyRequested() && !c->skipsUpdate()) out.emplace_back(c.get());
    for (const auto& child : object->children()) CollectUpdates(child.get(), out);
}

}  // namespace

void ObjectLifecycle::DisableTree(GameObject* object) {
    const auto& components = object->AllComponents();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Deactivate();
    const auto& children = object->children();
    for (std::size_t i = 0; i < children.size(); ++i) DisableTree(children[i].get());
}

void ObjectLifecycle::DestroyCallbacks(GameObject* object) {
    const auto& components = object->AllComponents();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->CallOnDestroy();
    const auto& children = object->children();
    for (std::size_t i = 0; i < children.size(); ++i) DestroyCallbacks(children[i].get());
}

void ObjectLifecycle::QueueStart(Component* component) { pendingStart.emplace_back(component); }

void ObjectLifecycle::QueueDestroy(GameObject* object) { doomedObjects.emplace_back(object); }

void ObjectLifecycle::QueueDestroy(Component* component) { doomedComponents.emplace_back(component); }

void ObjectLifecycle::RunStarts() {
    // Components made by a Start wait for the next frame's stage 4, like any made during a frame.
    const std::size_t count = pendingStart.size();
    std::vector<Tracked<Component>> waiting;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart[i].Get();
        if (!c || c->IsDestroyRequested() || c->started) continue;
        // One that is switched off is queued again when it is switched on (Component::Activate), so the
        // thousands of pooled objects that wait switched off cost nothing frame after frame.
        if (!c->isActiveAndEnabled()) continue;
        if (!c->awoken) {
            waiting.push_back(pendingStart[i]);
            continue;
        }
        c->started = true;
        Guarded(c, "Start", [c] { c->Start(); });
    }
    waiting.insert(waiting.end(), pendingStart.begin() + static_cast<std::ptrdiff_t>(count), pendingStart.end());
    pendingStart = std::move(waiting);
}

void ObjectLifecycle::RunUpdates() {
    // A fixed list for the pass: objects made during Update wait for their Start, objects going are
    // skipped through their tokens.
    updateList.clear();
    for (Scene* scene : scenes.Loaded())
        for (GameObject* root : scene->GetRootGameObjects()) CollectUpdates(root, updateList);
    for (std::size_t i = 0; i < updateList.size(); ++i) {
        Component* c = updateList[i].Get();
        if (!c || !c->started || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        Guarded(c, "Update", [c] { c->Update(); });
    }
    updateList.clear();
}

void ObjectLifecycle::FlushDestroyed() {
    // Callbacks of the removed may queue more removals; they go in this same pass.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        auto objects = std::move(doomedObjects);
        doomedObjects.clear();
        for (auto& entry : objects)
            if (GameObject* o = entry.Get()) DestroyNow(o);
        auto components = std::move(doomedComponents);
        doomedComponents.clear();
        for (auto& entry : components)
            if (Component* c = entry.Get()) DestroyComponentNow(c);
    }
}

void ObjectLifecycle::Clear() {
    pendingStart.clear();
    doomedObjects.clear();
    doomedComponents.clear();
}

void ObjectLifecycle::DestroyNow(GameObject* object) {
    Tracked<GameObject> alive(object);
    object->MarkDestroyRequested();
    DisableTree(object);
    if (!alive.Get()) return;
    DestroyCallbacks(object);
    if (!alive.Get()) return;
    std::unique_ptr<GameObject> owned = object->Detach();
    owned.reset();
}

void ObjectLifecycle::DestroyComponentNow(Component* component) {
    Tracked<Component> alive(component);
    component->destroyRequested = true;
    component->Deactivate();
    if (alive.Get()) component->CallOnDestroy();
    GameObject* owner = alive.Get() ? component->gameObject() : nullptr;
    if (!owner) return;
    auto& list = owner->components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            return;
        }
}

}  // namespace engine
