/*
 * Creates objects, attaches components and starts their destruction. Both creation calls go
 * through Link, which hands ownership to the parent or the scene's roots and then adds the
 * Transform through Attach, the path AddComponent takes too. Destroy only marks and queues; the
 * lifecycle frees the queued items later, so pointers stay valid until then.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
GameObject::TransformFactory rectTransformFactory = nullptr;
}

void GameObject::SetRectTransformFactory(TransformFactory factory) { rectTransformFactory = factory; }

GameObject::GameObject(std::string objectName, Scene* scene) : ownerScene(scene) { name = std::move(objectName); }

// The loops are needed for this order: left to the members' own destruction, the components would
// go before the children, being declared after them.
GameObject::~GameObject() {
    // Children first, then the components from the last added back to the Transform.
    while (!childObjects.empty()) childObjects.pop_back();
    while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    Scene& scene = parent ? *parent->ownerScene : Engine::Current().scenes().TargetForNewRoot();
    // Uses plain new because the constructor is private and make_unique cannot reach it.
    return Link(std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene)), parent, scene, rect);
}

GameObject* GameObject::CreateInScene(std::string name, Scene& scene, bool rect) {
    return Link(std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene)), nullptr, scene, rect);
}

GameObject* GameObject::Link(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene, bool rect) {
    GameObject* raw = object.get();
    raw->parentObject = parent;
    (parent ? parent->childObjects : scene.roots).push_back(std::move(object));
    // The Transform comes once the object hangs in its tree, so that it wakes as the tree says.
    std::unique_ptr<Transform> t = rect && rectTransformFactory ? rectTransformFactory() : std::make_unique<Transform>();
    // Must be set before Attach, which compares against it to recognise the Transform and keep it
    // out of the start queue.
    raw->transformComponent = t.get();
    raw->Attach(std::move(t));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and list entry come before Activate: it does nothing without an owner, and Awake can
    // then find its own component through GetComponent.
    raw->owner = this;
    components.push_back(std::move(component));
    // Queueing precedes Activate, so a component added inside this one's Awake is queued after it.
    if (raw == transformComponent)
        raw->started = true;  // a Transform has no behaviour to start
    else
        Engine::Current().lifecycle().QueueStart(raw);
    if (!IsDestroyRequested() && activeInHierarchy()) raw->Activate();
}

void GameObject::MarkDestroyRequested() {
    // Marked before any routine stops, so code run by the stopping cannot start a new routine
    // here.
    destroyRequested = true;
    // Loops by index because stopping a routine can run code that adds a component and moves the
    // list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->destroyRequested = true;
        components[i]->StopAllCoroutines();
    }
    for (std::size_t i = 0; i < childObjects.size(); ++i) childObjects[i]->MarkDestroyRequested();
}

void GameObject::Destroy(GameObject* object) {
    // Marking reaches the children, so destroying a child after its parent queues nothing more.
    if (!object || object->IsDestroyRequested()) return;
    object->MarkDestroyRequested();
    Engine::Current().lifecycle().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyRequested()) return;
    if (GameObject* owner = component->gameObject(); owner && component == owner->transform()) {
        Log::Error("A Transform goes only with its object: destroy \"" + owner->name + "\" instead");
        return;
    }
    component->destroyRequested = true;
    component->StopAllCoroutines();
    Engine::Current().lifecycle().QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object) ObjectLifecycle::DestroyNow(object);
}

}  // namespace engine
