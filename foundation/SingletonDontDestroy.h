#pragma once
// The accessor of the one manager that outlives scene loads (the level editor's reference holder). Like
// SingletonMono, except that a stand-in it makes is kept across loads, and that once any instance of T has
// been destroyed the accessor stays empty for the rest of the run: a manager destroyed on the way out must
// not be brought back by a late caller.
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "foundation/SingletonMono.h"

namespace singleton_detail {

// Lives as long as one Engine: "the rest of the run" ends with it, so a test's fresh engine starts clean.
struct RunToken {
    std::shared_ptr<char> token = std::make_shared<char>(0);
};

inline std::weak_ptr<char> CurrentRun() {
    if (!engine::Engine::HasCurrent()) return {};
    engine::Engine& e = engine::Engine::Current();
    if (!e.GetService<RunToken>()) e.SetService<RunToken>(std::make_unique<RunToken>());
    return e.GetService<RunToken>()->token;
}

}  // namespace singleton_detail

template <class T>
class SingletonDontDestroy : public engine::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting()) {
            Debug::LogWarning("[Singleton] Instance '" + TypeName<T>() +
                              "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (_instance.IsValid()) return _instance.Get();
        _instance = singleton_detail::FindInScenes<T>();
        if (!_instance.IsValid()) {
            T* created = singleton_detail::CreateStandIn<T>();
            engine::SceneManager::DontDestroyOnLoad(created->gameObject());
            _instance = created;
            Debug::Log("[Singleton] An instance of " + TypeName<T>() + " is needed in the scene, so '" +
                       created->gameObject()->name + "' was created with DontDestroyOnLoad.");
            return created;
        }
        return _instance.Get();
    }

    // Set once any instance of T has been destroyed in this run; never cleared.
    static bool applicationIsQuitting() {
        return !_quitRun.expired() && _quitRun.lock() == singleton_detail::CurrentRun().lock();
    }

    // A derived manager that overrides OnDestroy calls this one too.
    void OnDestroy() override { _quitRun = singleton_detail::CurrentRun(); }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline std::weak_ptr<char> _quitRun;  // the run in which an instance of T was destroyed
};
