#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Component::Component() = default;

Component::~Component() { StopAllCoroutines(); }

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool on) {
    if (isEnabled == on) return;
    isEnabled = on;
    if (!owner || !owner->activeInHierarchy() || IsDestroyRequested()) return;
    if (on)
        Activate();
    else if (enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

void Component::Activate() {
    if (IsDestroyRequested() || !owner || !owner->activeInHierarchy()) return;
    if (!awoken) {
        awoken = true;
        Awake();
    }
    // Awake may have switched the object off or this component out; check again.
    if (isEnabled && !enabledCalled && !IsDestroyRequested() && owner->activeInHierarchy()) {
        enabledCalled = true;
        OnEnable();
        // Its Start comes at the next start stage; one that waited switched off was let go of there.
        if (!started && !IsDestroyRequested() && Engine::HasCurrent()) Engine::Current().lifecycle().QueueStart(this);
    }
}

void Component::Deactivate() {
    StopAllCoroutines();
    if (enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

void Component::CallOnDestroy() {
    if (!awoken || destroyCalled) return;
    destroyCalled = true;
    OnDestroy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner || IsDestroyRequested() || owner->IsDestroyRequested() || !owner->activeInHierarchy()) return {};
    // Finished routines are let go once the list has doubled since the last sweep: a burst of thousands
    // of starts on one component (a whole band of bubbles dropping) stays linear, and the list stays
    // within about twice the routines that were running at the last sweep.
    if (routines.size() >= 2 * routinesAfterSweep + 8) {
        std::erase_if(routines, [](const std::shared_ptr<RoutineState>& s) { return s->IsFinished(); });
        routinesAfterSweep = routines.size();
    }
    RoutineScheduler& scheduler = Engine::Current().routines();
    auto state = scheduler.Add(std::move(routine), this);
    if (!state) return {};
    // Listed before it runs, so that a routine stopping all routines of its component stops itself too.
    routines.push_back(state);
    scheduler.RunFirst(*state);
    return RoutineHandle(state);
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() {
    // Freeing a routine's frame may start or stop others here; work on a taken list.
    auto taken = std::move(routines);
    routines.clear();
    routinesAfterSweep = 0;
    for (auto& state : taken) state->Stop();
}

}  // namespace engine
