#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "game/ResourceManager.h"

namespace {

constexpr float kStarLandDistance = 6;     // close enough to the top bar to land
constexpr float kStarFlightStep = 4;       // distance flown each frame
constexpr float kStarShrinkRate = 0.014f; // the star's scale for each unit still to fly
// The marks keep clear of the gauge's ends.
constexpr float kStarMarkLeast = 0.1f;
constexpr float kStarMarkMost = 0.9f;

// The target's point in the space the effect moves in (its parent's), so that the flight is measured in
// the canvas's own units whatever the screen's pixels.
engine::Vector2 TargetPoint(engine::Transform& effect, engine::Transform& target) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&target)) rect->Refresh();
    if (target.parent() == effect.parent()) return target.localPosition.xy();
    const engine::Vector3 world = target.position();
    const engine::Transform* parent = effect.parent();
    return (parent ? parent->InverseTransformPoint(world) : world).xy();
}

}  // namespace

void GameManager::PlaceStarMarks() {
    for (std::size_t i = 0; i < starSlider.size(); ++i) {
        engine::RectTransform* mark = starSlider[i].Get();
        if (!mark) continue;
        // A level without a full score has no share to show: its marks wait at the far end.
        const float share = maxScore > 0 ? static_cast<float>(starScore[i]) / static_cast<float>(maxScore) : kStarMarkMost;
        mark->anchorMin.x = mark->anchorMax.x = std::clamp(share, kStarMarkLeast, kStarMarkMost);
    }
}

void GameManager::CheckStarIntro() {
    // Highest star first and one per call: a jump past two star scores shows the higher star now and the
    // lower one at the count-up's next step. A score equal to a star score does not earn it yet.
    for (int star = static_cast<int>(starScore.size()) - 1; star >= 0; --star) {
        const auto i = static_cast<std::size_t>(star);
        if (displayScore > starScore[i] && !starGet[i]) {
            starGet[i] = true;
            ieStarIntro[i] = StartCoroutine(StarIntro(star));
            return;
        }
    }
}

engine::Routine GameManager::StarIntro(int num) {
    if (num < 0 || num >= static_cast<int>(starIntroEffect.size())) co_return;
    const auto i = static_cast<std::size_t>(num);
    const engine::Ref<engine::GameObject> effect = starIntroEffect[i];
    if (!effect) co_return;
    engine::Transform* flying = effect->transform();
    flying->localScale = starScale;
    flying->localPosition = starPosition;
    effect->SetActive(true);
    if (audioManager) audioManager->StarSoundPlay(num);

    co_await starIntroDelay;
    // The board is flat: the flight runs in the plane and the star keeps its depth.
    const engine::Ref<engine::Transform> target = starIntroTarget[i];
    if (!effect || !target) co_return;
    flying = effect->transform();
    const engine::Vector2 direction = (TargetPoint(*flying, *target.Get()) - flying->localPosition.xy()).Normalized();
    while (true) {
        if (!effect || !target) co_return;
        flying = effect->transform();
        const float distance = engine::Vector2::Distance(TargetPoint(*flying, *target.Get()), flying->localPosition.xy());
        if (distance <= kStarLandDistance) break;
        // The star shrinks as it nears the bar and vanishes into the bar's star.
        const float scale = kStarShrinkRate * distance;
        flying->localScale = {scale, scale, 0};
        flying->localPosition += engine::Vector3(direction * kStarFlightStep);
        co_await engine::WaitFrame{};
    }
    effect->SetActive(false);
    if (engine::Image* star = topStarImage[i].Get()) {
        const std::string_view name = GlobalDefine::atlasUI_StarSmall;
        std::shared_ptr<engine::Sprite> sprite =
            resourceManager && resourceManager->atlasUI ? resourceManager->atlasUI->GetSprite(name) : nullptr;
        // Until the interface atlas is handed to the resource manager, the star is found by its name.
        if (!sprite) sprite = engine::AtlasRegistry::Current().FindSprite(name);
        if (sprite) star->sprite = std::move(sprite);
        star->gameObject()->SetActive(true);
    }
}

void GameManager::StopStarIntro() {
    // Every star keeps its own flight, so a reset stops each of them, not only the last one started.
    for (std::size_t i = 0; i < ieStarIntro.size(); ++i) {
        StopCoroutine(ieStarIntro[i]);
        if (engine::GameObject* effect = starIntroEffect[i].Get()) effect->SetActive(false);
    }
}
