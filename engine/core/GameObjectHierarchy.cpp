// Parent, children, sibling order and activation of a GameObject.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// Walks down one level per path part, taking the first child in sibling order whose name matches;
// inactive children match too. Empty parts are skipped, so "Arm//Hand" finds the same as
// "Arm/Hand", while "" or "/" never leaves this object and gives null.
GameObject* GameObject::Find(std::string_view childPath) const {
    const GameObject* node = this;
    while (!childPath.empty()) {
        const std::size_t slash = childPath.find('/');
        const std::string_view part = childPath.substr(0, slash);
        // npos + 1 wraps to 0, so without this case the last part would be looked up again below
        // the node it had just found.
        childPath = slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& child : node->childObjects)
            if (child->name == part && !child->IsDestroyRequested()) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return childObjects[static_cast<std::size_t>(index)].get();
}

// The list that owns this object: the parent's children, or the scene's roots when there is no
// parent.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parentObject ? parentObject->childObjects : ownerScene->roots;
}

// Hands ownership to the caller, so dropping the result frees the object and its children.
// parentObject keeps its old value; null means the object was not in its list.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    ownerScene = scene;
    for (auto& child : childObjects) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject) return;
    // The walk starts at newParent itself, so an object is also refused as its own parent. A cycle
    // would make the tree own itself and these upward walks endless.
    for (const GameObject* p = newParent; p; p = p->parentObject)
        if (p == this) {
            Log::Error("\"" + name + "\" cannot go under its own child \"" + newParent->name + "\"");
            return;
        }
    Transform* t = transformComponent;
    // Pose and activity depend on the parent chain, so they are read before the links change.
    const Vector3 worldPosition = t->position();
    const float worldRotation = t->rotation();
    const Vector3 worldScale = t->lossyScale();
    const bool wasActive = activeInHierarchy();

    // Detach finds the owning list through parentObject, so it must run before that pointer
    // changes.
    std::unique_ptr<GameObject> self = Detach();
    parentObject = newParent;
    if (newParent) {
        SetSceneRecursive(newParent->ownerScene);
        newParent->childObjects.push_back(std::move(self));
    } else {
        ownerScene->roots.push_back(std::move(self));
    }

    if (worldPositionStays) {
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
        // Local scale is world scale over parent scale: 6 under a parent of 2 becomes 3. An axis
        // where the parent is 0 gets 0.
        const Vector3 parentScale = newParent ? newParent->transform()->lossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return b != 0 ? a / b : 0.f; };
        t->localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                         divide(worldScale.z, parentScale.z)};
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !IsDestroyRequested()) PropagateActivation(nowActive);
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // from >= 0 proves the list is not empty, so the upper bound cannot fall below 0.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Rotating keeps the others in order: in A B C D, moving 0 to 2 gives B C A D, and moving 3 to
    // 1 gives A D B C.
    auto first = siblings.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject)
        if (!o->selfActive) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (selfActive == active) return;
    const bool wasActive = activeInHierarchy();
    selfActive = active;
    const bool nowActive = activeInHierarchy();
    // Under an inactive ancestor only the flag changes. Objects marked for destruction are
    // skipped, since DestroyNow deactivates their tree itself.
    if (wasActive != nowActive && !IsDestroyRequested()) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Callbacks may add components or children, or switch the object again: walk by index and let each
    // component check the object's state at its own turn.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (nowActive)
            c->Activate();
        else if (!activeInHierarchy())
            c->Deactivate();
    }
    for (std::size_t i = 0; i < childObjects.size(); ++i) {
        GameObject* child = childObjects[i].get();
        // A child switched off by its own flag keeps its subtree out. The second test ends this
        // pass once a callback has reversed the state.
        if (child->selfActive && child->activeInHierarchy() == nowActive) child->PropagateActivation(nowActive);
    }
}

}  // namespace engine

