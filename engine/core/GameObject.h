#pragma once
// A node of a scene: name, tag, layer, active flag, parent and children, components. Every GameObject has a
// Transform (a RectTransform when created for the interface). Creation is immediate: Awake of a component
// runs inside AddComponent when the object is active. Destruction is queued and happens at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an object under `parent` (same scene), or at the root of the active scene.
    // `rect` gives it a RectTransform (interface objects) instead of a plain Transform.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rect = false);
    static GameObject* CreateInScene(std::string name, Scene& scene, bool rect = false);
    // Queues the object (and its children) for destruction at the end of the frame; OnDisable runs then too.
    static void Destroy(GameObject* object);
    // Queues one component for destruction at the end of the frame.
    static void Destroy(Component* component);
    // Destroys at once (tests and scene unloading only).
    static void DestroyImmediate(GameObject* object);

    // The interface area makes RectTransforms; core cannot name that type, so the area hands its maker in
    // (once per process). Until then a `rect` object gets a plain Transform.
    using TransformFactory = std::unique_ptr<Transform> (*)();
    static void SetRectTransformFactory(TransformFactory factory);

    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transformComponent; }
    Scene* scene() const { return ownerScene; }
    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    GameObject* Find(std::string_view childPath) const;  // "a/b/c" below this object, active or not
    int childCount() const { return static_cast<int>(childObjects.size()); }
    GameObject* GetChild(int index) const;

    // Moves the object under a new parent (nullptr: scene root), keeping its world position unless told not to.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : childObjects)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : childObjects) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class SceneManagerState;
    friend class ObjectLifecycle;
    friend class Component;
    GameObject(std::string name, Scene* scene);
    static GameObject* Link(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene, bool rect);
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    // Marks this object, its components and its children as going, and stops their routines.
    void MarkDestroyRequested();
    // Takes the object out of its parent's children or its scene's roots; the caller owns it then.
    std::unique_ptr<GameObject> Detach();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void SetSceneRecursive(Scene* scene);

    Scene* ownerScene = nullptr;
    GameObject* parentObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transformComponent = nullptr;
    bool selfActive = true;
};

template <class T> T* Component::GetComponent() const { return owner ? owner->GetComponent<T>() : nullptr; }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const { return owner ? owner->GetComponentInParent<T>() : nullptr; }

}  // namespace engine
