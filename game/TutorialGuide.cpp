/*
 * Redraws a reflected guide line every frame from the direction of its first segment.
 * DrawGuideLine turns the first two segments, moves each later segment to the wall point hit by
 * the one before it, then casts again against bubbles and walls to choose how many dots to show.
 * OnEnable must have run first, as it looks up the layer masks these casts use.
 */
#include "game/TutorialGuide.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "ui/UIManager.h"

namespace {

constexpr float kRayStart = 0.001f;
constexpr float kRayLength = 1000;
constexpr float kReferenceCameraSize = 10.4f;
constexpr float kLaterSegmentDots = 1.66f;  // dots per unit of the later segments in the pictures

engine::Vector2 At(const engine::Transform& transform) {
    const engine::Vector3 p = transform.position();
    return {p.x, p.y};
}

// The ray starts a little way along the segment, so it does not hit the wall the segment itself
// starts on.
engine::RaycastHit2D Cast(const engine::Transform& segment, int mask) {
    const engine::Vector2 direction = BubbleShooter::SegmentDirection(segment);
    return engine::Physics2D::Raycast(At(segment) + direction * kRayStart, direction, kRayLength, mask);
}

}  // namespace

void TutorialGuide::OnEnable() {
    if (firstEnabled) return;
    firstEnabled = true;
    // Both fields hold masks for raycasts, not layer indices; the bubble test in DrawGuideLine
    // compares indices from NameToLayer instead.
    lineReflectWallLayer = engine::Physics2D::GetMask("LineReflectWall");
    cellLayer = engine::Physics2D::GetMask("CellOn", "LineReflectWall");
}

void TutorialGuide::Update() { DrawGuideLine(); }

void TutorialGuide::DrawGuideLine() {
    // Segment 1 is used below without a further check, so two segments are the minimum.
    if (guideLineTransform.size() < 2) return;
    engine::Transform& first = *guideLineTransform[0];
    shootAngle = BubbleShooter::SegmentDirection(first).Normalized();
    BubbleShooter::PointSegment(first, shootAngle);
    // A side wall reverses the horizontal part of the direction and keeps the vertical one.
    BubbleShooter::PointSegment(*guideLineTransform[1], {-shootAngle.x, shootAngle.y});

    const engine::Vector3 own = transform()->position();
    if (const engine::RaycastHit2D wall = engine::Physics2D::Raycast({own.x, own.y}, shootAngle, kRayLength, lineReflectWallLayer))
        guideLineTransform[1]->SetPosition({wall.point.x, wall.point.y, guideLineTransform[1]->position().z});
    // The order matters: segment i + 1 must stand at its wall point before the next pass casts
    // from it.
    for (std::size_t i = 0; i + 1 < guideLineTransform.size(); ++i)
        if (const engine::RaycastHit2D wall = Cast(*guideLineTransform[i], lineReflectWallLayer))
            guideLineTransform[i + 1]->SetPosition({wall.point.x, wall.point.y, guideLineTransform[i + 1]->position().z});

    const float cameraSize = UIManager::Instance()->defaultCameraSize;
    int firstCount = 0;
    int laterCount = 0;
    for (std::size_t i = 0; i < guideLineTransform.size(); ++i) {
        const engine::RaycastHit2D hit = Cast(*guideLineTransform[i], cellLayer);
        if (!hit) continue;
        const float d = engine::Vector2::Distance(At(*guideLineTransform[i]), hit.point);
        if (i == 0) {
            // With a camera size of 10.4, a distance of 6.3 gives 10.5, cut to 10 dots; at 20.8 it
            // gives 5.
            firstCount = static_cast<int>(d * kReferenceCameraSize / cameraSize / 0.6f);
            // The line goes on past a wall, not past a bubble.
            guideLineTransform[1]->gameObject()->SetActive(hit.collider->layer() != engine::Physics2D::Current().NameToLayer("CellOn"));
        } else {
            // Later segments share one set of dots, so the last one that hits something decides
            // the count.
            laterCount = static_cast<int>(d * kLaterSegmentDots);
        }
    }
    BubbleShooter::ShowFirstDots(circleDot_0, firstCount);
    BubbleShooter::ShowFirstDots(circleDot_1, laterCount);
}
