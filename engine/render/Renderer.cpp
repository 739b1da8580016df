/*
 * Holds one process-wide renderer pointer in a function-local static; it is stored without taking
 * ownership.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer*& CurrentSlot() {
    static Renderer* current = nullptr;
    return current;
}
}  // namespace

Renderer* CurrentRenderer() { return CurrentSlot(); }
void SetCurrentRenderer(Renderer* renderer) { CurrentSlot() = renderer; }

}  // namespace engine
