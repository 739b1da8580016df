/*
 * Turns the saved count of cleared levels into a scroll position once per enabling: OnEnable sets
 * a flag, and the next Update consumes it even when the map is not set.
 */
#include "scenes/MainScreenMapFocus.h"

#include <algorithm>

#include "engine/ui/ScrollRect.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "scenes/LevelMap.h"

namespace scenes {

float MainScreenMapFocus::PositionFor(int level, float viewHeight, float contentHeight) {
    const float travel = contentHeight - viewHeight;
    if (travel <= 0) return 1;
    // Row r holds levels r x N - 2 to r x N + N - 3; the content has its padding above the first row.
    constexpr float kTopPadding = 24;
    const int row = std::max(0, level + 2) / kLevelButtonsPerRow;
    const float rowCentre = kTopPadding + (static_cast<float>(row) + 0.5f) * kLevelMapRowHeight;
    // With content 3000 high in a view of 1000, travel is 2000; a row centred at 1500 gives offset
    // 1000 and position 0.5.
    const float offset = std::clamp(rowCentre - viewHeight / 2, 0.f, travel);
    return 1 - offset / travel;
}

void MainScreenMapFocus::Update() {
    if (!pending) return;
    pending = false;
    engine::ScrollRect* view = map.Get();
    if (!view || !view->content) return;
    const GameManager* game = GameManager::Instance();
    // With 50 of 50 levels cleared, 51 is held to 50; a level count of 0 gives 1.
    const int next = std::min(SaturatingAdd(UserData::LoadCount("CLEAR_LEVEL"), 1), std::max(1, game->levelCount));
    view->StopMovement();
    view->SetVerticalNormalizedPosition(PositionFor(next, view->viewRect()->rect().height, view->content->rect().height));
}

}  // namespace scenes
