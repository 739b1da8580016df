// The landing search: the cell where the shot comes to rest. The flying bubble is placed only in the cell
// found here, so this is the landing rule of the game.
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/CellControl.h"

namespace {

constexpr float kRayStart = 0.001f;
constexpr float kRayLength = 1000;
constexpr int kProbeSteps = 200;
constexpr float kProbeRadius = 0.2f;
constexpr float kProbeStep = 0.01f;

// The first empty cell around the probe point, searching outward ring by ring.
CellControl* EmptyCellNear(engine::Vector2 probe, int cellOffLayer) {
    for (int j = 0; j < kProbeSteps; ++j) {
        const float radius = kProbeRadius + kProbeStep * static_cast<float>(j);
        for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(probe, radius, cellOffLayer)) {
            CellControl* cell = collider->gameObject()->GetComponent<CellControl>();
            if (cell && !cell->BubbleOn) return cell;
        }
    }
    return nullptr;
}

}  // namespace

void BubbleShooter::TargetCellControlSet() {
    // The segments' display objects are switched once at the end, only where they change.
    std::vector<char> boxShown(guideLinebox.size(), 0);
    auto applyBoxes = [&] {
        for (std::size_t i = 0; i < guideLinebox.size(); ++i)
            if (guideLinebox[i] && guideLinebox[i]->activeSelf() != (boxShown[i] != 0)) guideLinebox[i]->SetActive(boxShown[i] != 0);
        ApplyDots();
    };
    if (!shootTargetSet && (isShooting || !shootAble || bubbleColorChanging || !InGame() || !pointerDown)) {
        applyBoxes();
        return;
    }

    shootTargetSet = false;
    wallBounceCount = 0;
    // A search that finds nothing leaves no target: releasing then fires nothing, rather than sending the
    // shot to a cell predicted for an earlier aim.
    targetCellControl = nullptr;
    for (std::size_t i = 0; i < guideLineTransform.size(); ++i) {
        const engine::Transform& segment = *guideLineTransform[i];
        const engine::Vector2 direction = SegmentDirection(segment);
        const engine::Vector3 at = segment.position();
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(engine::Vector2{at.x, at.y} + direction * kRayStart, direction, kRayLength, cellLayer);
        if (!hit) continue;
        if (guideLineOn) lastGuideLineIndex = static_cast<int>(i);
        if (i < boxShown.size() && (guideLineOn || i < 2)) boxShown[i] = 1;

        const std::string& tag = hit.collider->tag();
        if (tag == "Cell") {
            // The hit cell's centre mirrored through the hit point: about where the shot's centre will be.
            const engine::Vector2 centre = hit.collider->worldCenter();
            const engine::Vector2 probe = hit.point * 2.0f - centre;
            targetCellControl = EmptyCellNear(probe, cellOffLayer);
            if (!targetCellControl && !noTargetLogged) {
                Debug::LogWarning(hit.collider->gameObject()->name);
                Debug::LogWarning("{0}", Format("({0:0.000}, {1:0.000})", probe.x, probe.y));
            }
            lastGuideVector = direction;
            lastGuideOrigin = {at.x, at.y};
            break;
        }
        if (tag == "Wall") {
            ++wallBounceCount;
        } else {
            Debug::LogWarning(hit.collider->gameObject()->name);
        }
    }

    bool outlineShown = false;
    if (targetCellControl) {
        if (targetOutline) {
            const engine::Vector3 cell = targetCellControl->transform()->position();
            targetOutline->transform()->SetPosition({cell.x, cell.y, targetOutline->transform()->position().z});
            outlineShown = guideLineOn && guideLineEnableBox && guideLineEnableBox->activeInHierarchy();
        }
        noTargetLogged = false;
    } else if (!noTargetLogged) {
        // Said once when the target is lost: a held aim that finds none searches again every frame.
        Debug::LogWarning("targetCellControl == null");
        noTargetLogged = true;
    }

    if (specialBubbleNumber == static_cast<int>(ItemType::laser)) {
        for (std::size_t i = 1; i < boxShown.size(); ++i) boxShown[i] = 0;
        outlineShown = false;
    }
    if (targetOutline) targetOutline->SetActive(outlineShown);
    if (specialBubbleNumber != static_cast<int>(ItemType::laser) && lastGuideLineIndex >= 0 &&
        static_cast<std::size_t>(lastGuideLineIndex) < dotShown.size()) {
        // The outline stands in the place of the last dot.
        std::vector<char>& dots = dotShown[static_cast<std::size_t>(lastGuideLineIndex)];
        if (lastGuideDotIndex >= 0 && static_cast<std::size_t>(lastGuideDotIndex) < dots.size())
            dots[static_cast<std::size_t>(lastGuideDotIndex)] = 0;
    }
    applyBoxes();
}
