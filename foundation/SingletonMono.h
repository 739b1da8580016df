#pragma once
// The accessor every scene manager that others look up derives from:
//
//   class UserData final : public SingletonMono<UserData> { ... };
//   UserData::Instance()->LoadData("COIN", 3);
//
// On first access (and whenever the cached manager's object is gone, as after a reload of the game scene)
// it finds the one manager of that type in the loaded scenes. A manager on a hidden screen is still the
// scene's manager, so inactive objects count: making a second one would lose its scene settings. When the
// scene has none, a stand-in is made on a new object so callers get defaults instead of a crash.
#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/Debug.h"
#include "foundation/TypeName.h"

namespace singleton_detail {

// Looks for the scene's one T; logs when there is more than one. Returns the first found or nullptr.
template <class T>
T* FindInScenes() {
    const auto found = engine::FindObjectsOfType<T>(true);
    if (found.size() > 1)
        Debug::LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
            "scene might fix it.");
    return found.empty() ? nullptr : found.front();
}

// A new object named "(singleton) T" carrying a fresh T.
template <class T>
T* CreateStandIn() {
    engine::GameObject* object = engine::GameObject::Create("(singleton) " + TypeName<T>());
    return object->AddComponent<T>();
}

}  // namespace singleton_detail

template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (_instance.IsValid()) return _instance.Get();
        _instance = singleton_detail::FindInScenes<T>();
        if (!_instance.IsValid()) {
            T* created = singleton_detail::CreateStandIn<T>();
            _instance = created;
            Debug::LogWarning("[Singleton] An instance of " + TypeName<T>() + " is needed in the scene, so '" +
                              created->gameObject()->name +
                              "' was created. But please create instance in the scene edit.");
            return created;
        }
        return _instance.Get();
    }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};
