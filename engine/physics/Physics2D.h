#pragma once
// The 2D geometry of one Engine: every collider made in it, in creation order, and the names of the layers.
// Queries answer in that order where nothing else decides (for the cells of the board it is their cell
// number), so the same board gives the same answer on every run.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"

namespace engine {

class Collider2D;
class Engine;

class Physics2D final {
public:
    static constexpr int kLayerCount = 32;

    static Physics2D& Registry(Engine& engine);  // made on first use
    static Physics2D& Current();

    void Add(Collider2D* collider);
    // Live colliders in creation order (inactive objects' included: queries filter what they need).
    std::vector<Collider2D*> Colliders() const;

    // The layer table is scene data; a layer without a name is -1 to NameToLayer.
    void SetLayerName(int layer, std::string name);
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    // The mask of the named layers (names without a layer add nothing).
    int GetMask(std::initializer_list<std::string_view> names) const;

    // Colliders of active objects on the mask's layers that contain the point, in creation order.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = ~0) const;

private:
    mutable std::vector<Tracked<Collider2D>> colliders;
    std::array<std::string, kLayerCount> layerNames{};
};

}  // namespace engine
