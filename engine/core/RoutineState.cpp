#include "engine/core/RoutineState.h"

#include "engine/core/Component.h"

namespace engine {

RoutineState::RoutineState(Routine::Handle root, Component* owner) : root(root), owner(owner) {
    if (owner) ownerToken = owner->LifeToken();
}

RoutineState::~RoutineState() { Finish(); }

void RoutineState::Stop() {
    if (finished) return;
    finished = true;
    // A routine cannot free its own frame while it runs; the scheduler frees it when it suspends.
    if (!running) Finish();
}

void RoutineState::Finish() {
    finished = true;
    predicate = nullptr;
    if (root) {
        Routine::Handle h = root;
        root = {};
        h.destroy();  // frees the awaited child routines too (their Routine temporaries live in this frame)
    }
}

}  // namespace engine
