#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"

namespace {

constexpr float kGaugeStep = 0.01f;   // one frame's rise of a filling gauge
constexpr float kGaugeSnap = 0.97f;   // a fill ending above this counts as full
constexpr int kHandLevelLimit = 20;   // the full-gauge hand is a hint for the first levels only

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void GameManager::ItemGaugeUp(int num, float value) {
    if (num < 0 || num >= static_cast<int>(itemGaugeValue.size())) return;
    auto& running = ieItemGaugeUp[static_cast<std::size_t>(num)];
    std::erase_if(running, [](const engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    engine::RoutineHandle handle = StartCoroutine(itemGaugeUpCoroutine(num, value));
    if (handle.IsRunning()) running.push_back(std::move(handle));
}

engine::Routine GameManager::itemGaugeUpCoroutine(int num, float value) {
    if (num < 0 || num >= static_cast<int>(itemGaugeValue.size())) co_return;
    const auto i = static_cast<std::size_t>(num);
    auto showFill = [this, i] {
        if (engine::Image* fill = itemGaugeImage[i].Get()) fill->fillAmount = std::clamp(itemGaugeValue[i], 0.0f, 1.0f);
    };
    const bool wasFull = itemGaugeValue[i] >= 1;
    if (wasFull) {
        Show(itemButtonMask[i].Get(), true);
        Show(itemCounterObject[i].Get(), false);
    } else {
        showFill();
        // The steps are counted in single precision with a strict test, as the gauge was tuned with it:
        // 0.15 rises in 15 steps (0.15 x 100 lands just above 15), 0.1 in 9 (0.1 x 100 is exactly 10), so
        // ten collected bubbles leave the bomb gauge at 0.90 and the eleventh fills it.
        const float steps = value * 100.0f;
        for (int step = 1; steps > static_cast<float>(step); ++step) {
            itemGaugeValue[i] += kGaugeStep;
            showFill();
            co_await engine::WaitFrame{};
        }
        if (itemGaugeValue[i] > kGaugeSnap) {
            itemGaugeValue[i] = 1;
            showFill();
        }
        if (itemGaugeValue[i] < 1) {
            Show(itemButtonMask[i].Get(), false);
            Show(itemCounterObject[i].Get(), true);
            co_return;
        }
        Show(itemButtonMask[i].Get(), true);
        Show(itemCounterObject[i].Get(), false);
    }

    // A full bomb or laser gauge fires that booster for free: the early levels point at it with the hand,
    // except while that booster's own tutorial already does.
    if (num == static_cast<int>(ItemType::bomb) || num == static_cast<int>(ItemType::laser)) {
        engine::GameObject* hand = tutorialHand[i];
        if (itemTutorialNum == num) Show(hand, false);
        else if (level < kHandLevelLimit) Show(hand, true);
    }
    // The bomb's pop-up tells of the free bomb once, when the gauge filled up from empty since the last shot.
    if (num == static_cast<int>(ItemType::bomb) && !wasFull && previousBoomGauge == 0) {
        engine::GameObject* popUp = boomPopUp.Get();
        if (popUp && !popUp->activeSelf()) popUp->SetActive(true);
    }
}

void GameManager::StopItemGaugeUp() {
    for (auto& running : ieItemGaugeUp) {
        for (engine::RoutineHandle& handle : running) StopCoroutine(handle);
        running.clear();
    }
}
