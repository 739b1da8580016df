/*
 * Keeps the registry of colliders and bodies, the layer tables, and the decision when the broad
 * phase must be rebuilt. Additions set shapesDirty, a destroyed collider sets the shared
 * colliderGone flag, and each frame's input stage asks for one check of the still shapes. Shapes()
 * weighs these signals, rebuilds if needed and refreshes the moving shapes before handing the grid
 * to a query.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Physics2D::Physics2D(Engine& engine) : owner(engine) {
    // A new frame may have moved anything: the first query of the frame checks the still shapes again.
    frameHook = owner.AddHook(FrameStage::Input, [this] { checkPending = true; });
    physicsHook = owner.AddHook(FrameStage::Physics, [this] { Simulate(static_cast<float>(owner.time().deltaTime)); });
    triggerHook = owner.AddHook(FrameStage::Triggers, [this] { DeliverTriggers(); });
}

Physics2D::~Physics2D() {
    // The hooks capture this, so they must not outlast the registry.
    owner.RemoveHook(frameHook);
    owner.RemoveHook(physicsHook);
    owner.RemoveHook(triggerHook);
}

Physics2D& Physics2D::Registry(Engine& engine) {
    if (Physics2D* registry = engine.GetService<Physics2D>()) return *registry;
    engine.SetService(std::make_unique<Physics2D>(engine));
    // Ownership has passed to the engine, so the registry is fetched back from it.
    return *engine.GetService<Physics2D>();
}

Physics2D& Physics2D::Current() { return Registry(Engine::Current()); }

void Physics2D::Add(Collider2D* collider) {
    // Drop the entries of destroyed colliders now and then, so a long run does not grow the list.
    if (colliders.size() >= 1024 && colliders.size() % 1024 == 0)
        std::erase_if(colliders, [](const Tracked<Collider2D>& t) { return t.Get() == nullptr; });
    // Serials only rise and pruning keeps the order, so the list stays in creation order, which
    // Build relies on for its indexes.
    collider->serial = nextSerial++;
    collider->registryChanged = colliderGone;
    colliders.emplace_back(collider);
    shapesDirty = true;
}

void Physics2D::Add(Rigidbody2D* body) {
    if (bodies.size() >= 256 && bodies.size() % 256 == 0)
        std::erase_if(bodies, [](const Tracked<Rigidbody2D>& t) { return t.Get() == nullptr; });
    bodies.emplace_back(body);
    shapesDirty = true;  // its colliders move from now on
}

std::vector<Collider2D*> Physics2D::Colliders() const {
    std::vector<Collider2D*> out;
    out.reserve(colliders.size());
    for (const auto& entry : colliders)
        if (Collider2D* c = entry.Get(); c && !c->IsDestroyRequested()) out.push_back(c);
    return out;
}

void Physics2D::SyncTransforms() {
    shapes.Build(Colliders());
    shapesDirty = false;
    checkPending = false;
    *colliderGone = false;
}

const BroadPhase2D& Physics2D::Shapes() {
    // Must come before the check below: Changed() follows raw pointers, and a collider that has
    // gone forces a rebuild instead.
    if (*colliderGone) shapesDirty = true;
    if (checkPending && !shapesDirty) shapesDirty = shapes.Changed();
    // Cleared even when nothing changed, so later queries in the frame skip the comparison.
    checkPending = false;
    if (shapesDirty || autoSyncTransforms) SyncTransforms();
    shapes.RefreshMoving();
    return shapes;
}

void Physics2D::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) const {
    // Layers without a name hold an empty string, which would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Physics2D::LayerToName(int layer) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layerNames[static_cast<std::size_t>(layer)] : none;
}

int Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    const Physics2D& physics = Current();
    int mask = 0;
    // Each known name sets one bit: layers 8 and 9 give 256 + 512 = 768.
    for (std::string_view name : names)
        if (const int layer = physics.NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerB < 0 || layerA >= kLayerCount || layerB >= kLayerCount) return;
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    // Both directions are written, so LayersTouch can read a single row whichever layer comes
    // first. Ignoring 3 and 5 sets bit 5 in entry 3 and bit 3 in entry 5.
    if (ignore) {
        ignoredLayers[a] |= 1u << b;
        ignoredLayers[b] |= 1u << a;
    } else {
        ignoredLayers[a] &= ~(1u << b);
        ignoredLayers[b] &= ~(1u << a);
    }
}

bool Physics2D::LayersTouch(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (ignoredLayers[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

}  // namespace engine
