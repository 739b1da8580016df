#pragma once
// Delivering one pointer event to the components that take it: on one object, or on the nearest object at or
// above the one hit that has a taker. Only shown, enabled components take events.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ExecuteEvents {

// The components of `object` that implement the handler `T`, in the object's component order.
template <class T>
std::vector<T*> HandlersOn(GameObject* object) {
    std::vector<T*> out;
    if (!object || !object->activeInHierarchy() || object->IsDestroyRequested()) return out;
    for (const auto& c : object->AllComponents())
        if (auto* handler = dynamic_cast<T*>(c.get()); handler && c->enabled() && !c->IsDestroyRequested())
            out.push_back(handler);
    return out;
}

template <class T>
bool CanHandle(GameObject* object) {
    return !HandlersOn<T>(object).empty();
}

// The object at or above `object` that takes `T`, or null.
template <class T>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* at = object; at; at = at->parent())
        if (CanHandle<T>(at)) return at;
    return nullptr;
}

// Calls `call` on every taker of `T` on `object`; true when there was one.
template <class T, class F>
bool Execute(GameObject* object, F&& call) {
    const std::vector<T*> handlers = HandlersOn<T>(object);
    for (T* handler : handlers) call(*handler);
    return !handlers.empty();
}

// Delivers to the nearest taker at or above `object` and returns that object (null when none took it).
template <class T, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = GetEventHandler<T>(object);
    if (target) Execute<T>(target, call);
    return target;
}

}  // namespace engine::ExecuteEvents
