#pragma once
// Base of everything that lives in a scene, and the handle that knows when it is gone.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    // Unique for the run, never reused; creation order (colliders are ordered by it).
    uint64_t GetInstanceID() const { return instanceId; }
    // False once destroyed or queued for destruction.
    bool IsAlive() const { return !destroyRequested && !*lifeToken; }
    bool IsDestroyRequested() const { return destroyRequested; }

    // Liveness token shared with handles: true once the object's memory is gone.
    const std::shared_ptr<bool>& LifeToken() const { return lifeToken; }

protected:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class ObjectLifecycle;
    bool destroyRequested = false;

private:
    uint64_t instanceId;
    std::shared_ptr<bool> lifeToken = std::make_shared<bool>(false);
};

// A weak reference to an Object: tells when its object was destroyed, never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : ptr(object), token(object ? std::weak_ptr<bool>(object->LifeToken()) : std::weak_ptr<bool>()) {}  // NOLINT
    bool IsValid() const {
        auto t = token.lock();
        return ptr && t && !*t && !ptr->IsDestroyRequested();
    }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return IsValid() ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* ptr = nullptr;
    std::weak_ptr<bool> token;
};

}  // namespace engine
