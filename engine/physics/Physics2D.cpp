#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

Physics2D& Physics2D::Registry(Engine& engine) {
    if (Physics2D* registry = engine.GetService<Physics2D>()) return *registry;
    engine.SetService(std::make_unique<Physics2D>());
    return *engine.GetService<Physics2D>();
}

Physics2D& Physics2D::Current() { return Registry(Engine::Current()); }

void Physics2D::Add(Collider2D* collider) {
    // Drop the entries of destroyed colliders now and then, so a long run does not grow the list.
    if (colliders.size() >= 1024 && colliders.size() % 1024 == 0)
        std::erase_if(colliders, [](const Tracked<Collider2D>& t) { return t.Get() == nullptr; });
    colliders.emplace_back(collider);
}

std::vector<Collider2D*> Physics2D::Colliders() const {
    std::vector<Collider2D*> out;
    out.reserve(colliders.size());
    for (const auto& entry : colliders)
        if (Collider2D* c = entry.Get(); c && !c->IsDestroyRequested()) out.push_back(c);
    return out;
}

void Physics2D::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Physics2D::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layerNames[static_cast<std::size_t>(layer)] : none;
}

int Physics2D::GetMask(std::initializer_list<std::string_view> names) const {
    int mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Colliders()) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->layer();
        if (layer < 0 || layer >= kLayerCount || (layerMask & (1 << layer)) == 0) continue;
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

}  // namespace engine
