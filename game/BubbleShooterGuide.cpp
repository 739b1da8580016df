// The dotted guide line: one segment from the shooter to the first wall, then one segment per bounce.
#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "ui/UIManager.h"

namespace {

constexpr float kRayStart = 0.001f;  // just past the segment's start, so it does not meet the wall it starts on
constexpr float kRayLength = 1000;
constexpr float kReferenceCameraSize = 10.4f;
constexpr int kShortGuideDots = 3;  // dots past the first wall while the guide line is switched off

engine::RaycastHit2D SegmentCast(const engine::Transform& segment, engine::Vector2 direction, int mask) {
    const engine::Vector3 at = segment.position();
    return engine::Physics2D::Raycast(engine::Vector2{at.x, at.y} + direction * kRayStart, direction, kRayLength, mask);
}

}  // namespace

void BubbleShooter::CreateGuideLineDot() {
    circleDot.assign(guideLineTransform.size(), {});
    circleDotSpriteRenderer.assign(guideLineTransform.size(), {});
    dotShown.assign(guideLineTransform.size(), {});
    dotDistance = 0.6f;
    for (std::size_t i = 0; i < guideLineTransform.size(); ++i) {
        engine::Transform* segment = guideLineTransform[i];
        if (!segment || segment->childCount() == 0) continue;
        engine::Transform* dots = segment->GetChild(0);
        const int count = std::min(guideDotLength, dots->childCount());
        for (int k = 0; k < count; ++k) {
            engine::Transform* dot = dots->GetChild(k);
            dot->localPosition = {0, dotDistance * static_cast<float>(k + 1), 0};
            circleDot[i].push_back(dot->gameObject());
            circleDotSpriteRenderer[i].push_back(dot->gameObject()->GetComponent<engine::SpriteRenderer>());
            dotShown[i].push_back(dot->gameObject()->activeSelf() ? 1 : 0);
        }
    }
}

void BubbleShooter::ApplyDots() {
    for (std::size_t i = 0; i < circleDot.size() && i < dotShown.size(); ++i)
        for (std::size_t k = 0; k < circleDot[i].size() && k < dotShown[i].size(); ++k)
            if (circleDot[i][k]->activeSelf() != (dotShown[i][k] != 0)) circleDot[i][k]->SetActive(dotShown[i][k] != 0);
}

void BubbleShooter::ShowFirstDots(const std::vector<engine::GameObject*>& dots, int count) {
    for (std::size_t k = 0; k < dots.size(); ++k) {
        const bool shown = static_cast<int>(k) < count;
        if (dots[k] && dots[k]->activeSelf() != shown) dots[k]->SetActive(shown);
    }
}

bool BubbleShooter::AimAllowed() {
    // Aiming needs a ready shooter, shots left, a settled camera, a level still being played and an aim
    // above the lowest angle.
    return shootAble && !bubbleColorChanging && leftBubbleCount > 0 && !CellMove() &&
           pointerAngle.y > pointerAngleMin && !LevelCleared();
}

void BubbleShooter::DrawGuideLine() {
    if (NextTurning()) {
        ShowGuide(false);
        return;
    }
    pointerAngle = PointerDirection();
    ShowGuide(pointerAngle.y > pointerAngleMin && shootAble);

    if (AimAllowed()) {
        shootAngle = pointerAngle.Normalized();
        const engine::Vector2 mirrored{-shootAngle.x, shootAngle.y};
        const std::size_t segments = guideLineTransform.size();
        for (std::size_t i = 0; i < segments; ++i) PointSegment(*guideLineTransform[i], i % 2 == 0 ? shootAngle : mirrored);
        // Each segment starts where the one before it meets a wall.
        for (std::size_t i = 0; i + 1 < segments; ++i) {
            const engine::RaycastHit2D wall =
                SegmentCast(*guideLineTransform[i], SegmentDirection(*guideLineTransform[i]), lineReflectWallLayer);
            if (wall) guideLineTransform[i + 1]->SetPosition({wall.point.x, wall.point.y, guideLineTransform[i + 1]->position().z});
        }
        const float cameraSize = UIManager::Instance()->defaultCameraSize;
        for (std::size_t i = 0; i < segments && i < dotShown.size(); ++i) {
            std::vector<char>& dots = dotShown[i];
            std::fill(dots.begin(), dots.end(), 0);
            const engine::RaycastHit2D hit = SegmentCast(*guideLineTransform[i], SegmentDirection(*guideLineTransform[i]), cellLayer);
            if (!hit) continue;
            const engine::Vector3 start = guideLineTransform[i]->position();
            const float d = engine::Vector2::Distance({start.x, start.y}, hit.point);
            const int count = static_cast<int>(d * kReferenceCameraSize / cameraSize / (magnitudeAdjust * 0.6f));
            const int shown = std::min(count, static_cast<int>(dots.size()));
            const bool remember = static_cast<int>(i) == lastGuideLineIndex && i < guideLinebox.size() &&
                                  guideLinebox[i] && guideLinebox[i]->activeSelf();
            for (int k = 0; k < shown; ++k) {
                dots[static_cast<std::size_t>(k)] = 1;
                if (remember) lastGuideDotIndex = k;
            }
        }

        // The preview shape of the selected booster; the laser's beam instead ignores bubbles, so the
        // whole first segment is dotted.
        const bool laser = specialBubbleNumber == static_cast<int>(ItemType::laser);
        for (std::size_t n = 0; n < itemGuideRenderer.size(); ++n)
            if (itemGuideRenderer[n]) itemGuideRenderer[n]->SetActive(!laser && static_cast<int>(n) == specialBubbleNumber);
        if (laser && !dotShown.empty()) std::fill(dotShown[0].begin(), dotShown[0].end(), 1);
        if (!laser && specialBubbleNumber >= 0)
            for (engine::SpriteRenderer* renderer : outlineSpriteRenderer)
                if (renderer) renderer->color = engine::Color::White();
        // The short guide: the first segment to its wall and a few dots past it.
        if (!guideLineOn && dotShown.size() > 1)
            for (std::size_t k = kShortGuideDots; k < dotShown[1].size(); ++k) dotShown[1][k] = 0;
    }
    TargetCellControlSet();
    SpecialBubblePopPreview();
}
