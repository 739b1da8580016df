#pragma once
// The 2D geometry of one Engine: every collider and body made in it, in creation order, the names of the
// layers, and the queries the board asks of them. Queries answer in distance order and then in creation
// order (for the cells of the board that is their cell number), so the same board gives the same answer
// on every run.
//
// The queries are static and act on the current engine's registry, as the game calls them
// (Physics2D::Raycast(...)); Physics2D::Current() is that registry.
//
// Bodies move in the engine's physics stage (FrameStage::Physics) by the frame's scaled delta; trigger
// contacts found while moving are delivered after the step (FrameStage::Triggers) to OnTriggerEnter2D of
// the components of both objects.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"
#include "engine/physics/BroadPhase2D.h"

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;

// What a ray met. An empty hit (no collider) converts to false.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;         // where the ray met the shape (the origin when it started inside)
    Vector2 normal;        // the shape's outward normal there (against the ray when it started inside)
    float distance = 0;    // from the origin to the point
    float fraction = 0;    // distance / the ray's length (0 for an endless ray)
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(Engine& engine);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D& Registry(Engine& engine);  // made on first use
    static Physics2D& Current();

    // Settings, as the game's engine has them by default.
    Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;       // trigger colliders are met by rays and overlaps
    bool queriesStartInColliders = true;  // a ray starting inside a shape hits it at distance 0

    void Add(Collider2D* collider);
    void Add(Rigidbody2D* body);
    // Live colliders in creation order (inactive objects' included: queries filter what they need).
    std::vector<Collider2D*> Colliders() const;

    // The layer table is scene data; a layer without a name is -1 to NameToLayer.
    void SetLayerName(int layer, std::string name);
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    // The mask of the named layers in the current engine (names without a layer add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(std::string_view first, Names&&... rest) {
        return GetMask({first, std::string_view(rest)...});
    }

    // The closest collider on the mask's layers along the ray (ties: the one made first); empty when none.
    // The direction need not be normalised; a zero direction meets nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kAllLayers);
    // Every collider along the ray, by distance and then creation order.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = kAllLayers);
    // Colliders whose shape meets the circle, by the distance of their centre from the circle's centre and
    // then creation order.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = kAllLayers);  // the first
    // Colliders whose shape meets the box (size in world units, turned angleDegrees counter-clockwise about
    // its centre), by the distance of their centre from the box's centre and then creation order.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angleDegrees,
                                                  int layerMask = kAllLayers);

    // Colliders of active objects on the mask's layers that contain the point, in creation order.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers) const;

    // One physics step by the given seconds: bodies move, trigger entries are queued. The engine runs it
    // every frame with the frame's scaled delta; tests may call it directly.
    void Simulate(float seconds);
    // Delivers the queued trigger entries (the engine does it after the step), in the order the colliders
    // met within the step, then by creation order: OnTriggerEnter2D on every component of the first
    // collider's object, then of the second's.
    void DeliverTriggers();
    // Layers that never touch each other: no trigger contacts and no bounces between them.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

    // Colliders carried by a body are always seen where they are. The still ones (cells, walls) are seen
    // where they stood at the last sync: the first query of every frame checks whether any was moved and
    // syncs then, and a new collider or body syncs at the next query. Whoever moves still colliders by hand
    // and queries them again in the same frame calls SyncTransforms first. Active flags, enabled flags,
    // layers and trigger flags are always read as they are now.
    void SyncTransforms();
    bool autoSyncTransforms = false;  // true: sync before every query (exact, slow on a full board)

private:
    struct Contact {
        Tracked<Collider2D> a, b;  // a made before b
        float when;                // fraction of the step at which they met
        std::uint64_t first, second;
    };
    struct Mover {
        Collider2D* collider;
        Rigidbody2D* body;
        Vector2 from, to;
    };
    const BroadPhase2D& Shapes();
    bool Queryable(const BroadPhase2D::Entry& entry, int layerMask) const;
    std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                   bool closestOnly);
    std::vector<Collider2D*> OverlapShape(const WorldShape2D& area, int layerMask);
    std::vector<Mover> GatherMovers() const;
    void MoveBody(Rigidbody2D& body, float seconds);
    void FindTriggerEntries(const std::vector<Mover>& movers);
    bool LayersTouch(int a, int b) const;

    Engine& owner;
    int frameHook = 0;
    int physicsHook = 0;
    int triggerHook = 0;
    std::uint64_t nextSerial = 1;
    mutable std::vector<Tracked<Collider2D>> colliders;
    std::vector<Tracked<Rigidbody2D>> bodies;
    std::array<std::string, kLayerCount> layerNames{};
    std::array<std::uint32_t, kLayerCount> ignoredLayers{};  // bit b of entry a: layers a and b never touch
    BroadPhase2D shapes;
    bool shapesDirty = true;
    bool checkPending = true;
    std::shared_ptr<bool> colliderGone = std::make_shared<bool>(false);
    std::vector<std::uint32_t> scratch;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching;  // pairs that touched in the last step, sorted
    std::vector<Contact> entered;  // waiting for delivery
};

}  // namespace engine
