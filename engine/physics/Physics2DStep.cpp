// The physics step: bodies move (shots fly and bounce off the side walls, dropped bubbles fall), then the
// trigger contacts they made are queued and delivered after the step. A shot crosses a cell in less than a
// frame at full speed, so a moving circle is swept along its whole path: it must never skip its landing
// cell's trigger.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int kMaxBounces = 4;      // per body and step: a corner between two walls at most
constexpr float kContactSkin = 1e-4f;  // a bounced body stops this short of the wall

bool Moves(const Rigidbody2D& body) {
    return body.simulated && body.bodyType != RigidbodyType2D::Static && body.isActiveAndEnabled() &&
           !body.IsDestroyRequested();
}

bool Touchable(const Collider2D* c) { return c && !c->IsDestroyRequested() && c->isActiveAndEnabled(); }

// The body's own first solid circle: the shape it bounces with.
CircleCollider2D* BouncingCircle(const Rigidbody2D& body) {
    for (CircleCollider2D* c : body.gameObject()->GetComponents<CircleCollider2D>())
        if (!c->isTrigger && c->enabled()) return c;
    return nullptr;
}

}  // namespace

// Records where each collider of a moving body stands before the step; Simulate fills in the end
// position later. A body's colliders sit next to each other in the result, and Simulate relies on
// that to skip a body it has just moved.
std::vector<Physics2D::Mover> Physics2D::GatherMovers() const {
    std::vector<Mover> movers;
    std::vector<Collider2D*> owned;
    for (const auto& tracked : bodies) {
        Rigidbody2D* body = tracked.Get();
        if (!body || !Moves(*body)) continue;
        owned.clear();
        body->gameObject()->GetComponentsInChildren<Collider2D>(owned, true);
        std::sort(owned.begin(), owned.end(),
                  [](const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
        for (Collider2D* c : owned)
            if (c->attachedRigidbody() == body) movers.push_back({c, body, c->worldCenter(), {}});
    }
    return movers;
}

void Physics2D::Simulate(float seconds) {
    // The negated test turns NaN into 0 as well. A zero step moves nothing but still looks for
    // contacts.
    if (!(seconds > 0)) seconds = 0;
    std::vector<Mover> movers = GatherMovers();
    Shapes();  // the walls as they stand before anything moves
    Rigidbody2D* last = nullptr;
    for (const Mover& m : movers) {
        if (m.body == last) continue;
        last = m.body;
        MoveBody(*m.body, seconds);
    }
    // Read only after the last body has moved: FindTriggerEntries needs both ends of each path,
    // and entry shapes that stand where the step ended.
    for (Mover& m : movers) m.to = m.collider->worldCenter();
    shapes.RefreshMoving();
    FindTriggerEntries(movers);
}

void Physics2D::MoveBody(Rigidbody2D& body, float seconds) {
    // Gravity goes in before the displacement is taken, so this step already moves with it:
    // gravity -10 at scale 1 over 0.02 s takes 0.2 off velocity.y, and a body at rest falls 0.004.
    if (body.bodyType == RigidbodyType2D::Dynamic) body.velocity += gravity * (body.gravityScale * seconds);
    Transform* t = body.transform();
    const Vector3 start = t->position();
    Vector2 displacement = body.velocity * seconds;
    CircleCollider2D* circle = body.collisionMask != 0 ? BouncingCircle(body) : nullptr;
    if (circle && displacement != Vector2::Zero()) {
        const auto& entries = shapes.entries();
        const float r = circle->worldRadius();
        // The sweep follows the circle's centre, which need not be the transform's position; at
        // the end only the centre's shift is added to the transform.
        Vector2 at = circle->worldCenter();
        const Vector2 startCentre = at;
        float remaining = displacement.Magnitude();
        for (int bounce = 0; bounce <= kMaxBounces && remaining > 0; ++bounce) {
            const Vector2 dir = body.velocity.Normalized();
            if (dir == Vector2::Zero()) break;
            const Vector2 end = at + dir * remaining;
            shapes.Gather({std::min(at.x, end.x) - r, std::min(at.y, end.y) - r},
                          {std::max(at.x, end.x) + r, std::max(at.y, end.y) + r}, scratch);
            std::optional<CastHit2D> best;
            for (std::uint32_t index : scratch) {
                const Collider2D* wall = entries[index].collider.Get();
                if (!Touchable(wall) || wall->isTrigger || (body.collisionMask & (1 << wall->layer())) == 0) continue;
                if (!LayersTouch(wall->layer(), circle->layer()) || wall->attachedRigidbody() == &body) continue;
                // A wall the body already overlaps is left behind rather than trapping it.
                const auto hit = CastCircle(entries[index].shape, at, dir, remaining, r, false);
                if (hit && (!best || hit->distance < best->distance)) best = hit;
            }
            // The rest of the path is taken in one go when no wall is ahead or the four bounces
            // are used up, so the loop casts at most five legs.
            if (!best || bounce == kMaxBounces) {
                at = end;
                break;
            }
            // Stopping short keeps the next cast from starting in touch with this wall, which it
            // would then ignore. The full distance still comes off the path: with 2 left and a hit
            // at 0.5, the centre moves 0.4999 and 1.5 remains.
            at += dir * std::max(best->distance - kContactSkin, 0.f);
            remaining -= best->distance;
            const Vector2 n = best->normal;
            // Turns round the part of the velocity along the normal and keeps the speed: (3, 4)
            // against normal (-1, 0) has dot -3 and becomes (-3, 4). The next pass takes its
            // direction from this.
            body.velocity -= n * (2 * Vector2::Dot(body.velocity, n));
        }
        displacement = at - startCentre;
    }
    t->SetPosition({start.x + displacement.x, start.y + displacement.y, start.z});
}

void Physics2D::FindTriggerEntries(const std::vector<Mover>& movers) {
    const auto& entries = shapes.entries();
    std::vector<Contact> now;
    auto displacementOf = [&](const Collider2D* c) {
        for (const Mover& m : movers)
            if (m.collider == c) return m.to - m.from;
        return Vector2::Zero();
    };
    for (const Mover& m : movers) {
        Collider2D* a = m.collider;
        if (!Touchable(a)) continue;
        const WorldShape2D shapeA = a->worldShape();
        const Vector2 back = m.from - m.to;  // the shape where it stood when the step began
        // Covers a's bounds at both ends and between: after a move of +3 in x, back.x is -3, so
        // the min corner goes 3 further left and the max corner stays.
        shapes.Gather(shapeA.BoundsMin() + Vector2{std::min(back.x, 0.f), std::min(back.y, 0.f)},
                      shapeA.BoundsMax() + Vector2{std::max(back.x, 0.f), std::max(back.y, 0.f)}, scratch);
        for (std::uint32_t index : scratch) {
            Collider2D* b = entries[index].collider.Get();
            if (b == a || !Touchable(b) || (!a->isTrigger && !b->isTrigger)) continue;
            if (!LayersTouch(a->layer(), b->layer())) continue;
            if (const Rigidbody2D* other = b->attachedRigidbody(); other && (other == m.body || !other->simulated))
                continue;
            // Time of contact as a fraction of the step. Only circles are swept; a box is tested
            // where it ends, so its contacts keep 1.
            float when = 1;
            if (shapeA.kind == WorldShape2D::Kind::Circle) {
                // Swept against b, in b's own frame when b moved too.
                const Vector2 from = m.from + displacementOf(b);
                // b's shape stands at its end position, so the start was shifted by b's own
                // displacement: if a goes from 0 to 2 and b from 5 to 1, the path runs from -4 to
                // 2.
                const Vector2 path = m.to - from;
                const float length = path.Magnitude();
                // With no relative motion any unit direction serves: the cast then only tells
                // whether the two overlap, and the contact counts as made at 0.
                const auto hit = CastCircle(entries[index].shape, from, length > 0 ? path / length : Vector2{1, 0},
                                            length, shapeA.radius, true);
                if (!hit) continue;
                when = length > 0 ? hit->distance / length : 0.f;
            } else if (!shapeA.Overlaps(entries[index].shape)) {
                continue;
            }
            // Two moving colliders can be found once from each side. Ordering the pair by creation
            // gives both finds the same key, and the smaller time is kept.
            const bool aFirst = a->creationOrder() < b->creationOrder();
            Contact c{Tracked<Collider2D>(aFirst ? a : b), Tracked<Collider2D>(aFirst ? b : a), when,
                      std::min(a->creationOrder(), b->creationOrder()), std::max(a->creationOrder(), b->creationOrder())};
            auto same = [&](const Contact& o) { return o.first == c.first && o.second == c.second; };
            if (auto it = std::find_if(now.begin(), now.end(), same); it != now.end())
                it->when = std::min(it->when, when);
            else
                now.push_back(c);
        }
    }
    std::sort(now.begin(), now.end(), [](const Contact& x, const Contact& y) {
        if (x.when != y.when) return x.when < y.when;
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    std::vector<std::pair<std::uint64_t, std::uint64_t>> keys;
    keys.reserve(now.size());
    for (const Contact& c : now) {
        keys.emplace_back(c.first, c.second);
        // touching holds the sorted pairs of the previous step, so a contact that lasts is queued
        // only in the step it begins.
        if (!std::binary_search(touching.begin(), touching.end(), keys.back())) entered.push_back(c);
    }
    // The contacts were ordered by time, so the keys need sorting by pair before the next step can
    // search them.
    std::sort(keys.begin(), keys.end());
    touching = std::move(keys);
}

void Physics2D::DeliverTriggers() {
    std::vector<Contact> due;
    // Taking the queue first leaves entered free for contacts queued while callbacks run; they
    // wait for the next call.
    due.swap(entered);
    for (const Contact& contact : due) {
        Collider2D* a = contact.a.Get();
        Collider2D* b = contact.b.Get();
        for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            // An earlier callback may have switched either side off (a landed shot is put away at once).
            if (!Touchable(self) || !Touchable(other)) break;
            std::vector<Component*> listeners;
            for (const auto& component : self->gameObject()->AllComponents()) listeners.push_back(component.get());
            for (Component* listener : listeners)
                if (!listener->IsDestroyRequested()) listener->OnTriggerEnter2D(other);
        }
    }
}

}  // namespace engine
