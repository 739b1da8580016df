#pragma once
// A behaviour attached to a GameObject. Lifecycle, in the order the engine calls it:
//   Awake      at once when the component is added to an active object (the game relies on this), or on the
//              object's first activation when it was added while inactive; exactly once
//   OnEnable   each time the component becomes active in the hierarchy
//   Start      once, before the first Update it takes part in
//   Update     every frame while active
//   OnDisable  each time it stops being active (deactivation or destruction)
//   OnDestroy  once, when destroyed at the end of the frame
//   OnApplicationPause(true/false) when the app goes to the background and comes back
//   OnTriggerEnter2D(other) after the physics step in which a collider of this object first touches other
//              (one of the two a trigger)
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    // Whether this component's Update runs (the object must be active too).
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine skips, from the next frame on, a component whose Update is this empty one; so an override
    // never calls it.
    virtual void Update() { updateIsEmpty = true; }
    bool skipsUpdate() const { return updateIsEmpty; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

    // Routines of this component. Starting one runs it at once up to its first wait. A routine stops
    // when stopped by handle, by StopAllCoroutines, or when the object is deactivated or destroyed.
    // Starting on an inactive object does nothing and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Shorthands found on every component.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectLifecycle;
    // Awake when first active, then OnEnable when active and enabled; each step at most once.
    void Activate();
    // OnDisable when OnEnable ran; the routines stop with it.
    void Deactivate();
    // OnDestroy once, for a component that woke.
    void CallOnDestroy();

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable has run and OnDisable has not
    bool destroyCalled = false;
    bool updateIsEmpty = false;  // its class has no Update of its own (found on the first call)
    std::vector<std::shared_ptr<RoutineState>> routines;  // started here and maybe still running
    std::size_t routinesAfterSweep = 0;  // how many were left when the finished ones were last let go
};

}  // namespace engine
