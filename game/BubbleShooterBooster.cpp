// The four boosters: their stock, their selection in place of the current bubble, the cancel, and the
// preview of the cells the selected booster will hit.
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/CellControl.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int kBoosters = 4;
constexpr int kHintShows = 3;  // a booster's hint accompanies its first three selections
constexpr float kBombRadius = 1.8f;

bool IsBooster(int num) { return num >= 0 && num < kBoosters; }
// The other two boosters can come only from the stock or the tutorial.
bool HasGauge(int num) { return num == static_cast<int>(ItemType::bomb) || num == static_cast<int>(ItemType::laser); }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Adding 0 changes no stock but still refreshes the label, the saved value and the item display;
// OnEnable uses this to show the loaded counts. Only a real change sends the event.
void BubbleShooter::SpecialBubbleCountControl(int _bubbleIndex, int _addCount) {
    if (!IsBooster(_bubbleIndex)) return;
    int& count = specialBubbleCount[static_cast<std::size_t>(_bubbleIndex)];
    // The stock never drops below zero: 1 plus -3 is stored as 0.
    const int added = std::max(0, SaturatingAdd(count, _addCount));
    if (_addCount != 0)
        Debug::Log("[{0}] : {1} + {2} = {3}", _bubbleIndex, count, _addCount, added);
    else
        Debug::Log("[{0}] : {1}", _bubbleIndex, count);
    count = added;
    if (engine::Text* label = specialBubbleLabel[static_cast<std::size_t>(_bubbleIndex)])
        label->text = count == 0 ? "+" : std::to_string(count);
    const std::string index = std::to_string(_bubbleIndex);
    UserData::SaveData(StockKey(_bubbleIndex), count);
    if (_addCount != 0) hooks.analyticsEvent("c_item_get", "SpecialBubble", index, _addCount);
    UIManager::Instance()->RefreshMyItems();
}

std::string BubbleShooter::StockKey(int booster) { return "SPECIAL_BUBBLE_ITEMCOUNT_" + std::to_string(booster); }

void BubbleShooter::HideBoosterHints() {
    for (engine::GameObject* hint : specialBubbleTutorial) SetActive(hint, false);
}

// Selects a booster in place of the current bubble. Nothing is taken from the stock here, since
// payment belongs to the firing, so a cancel has nothing to give back. The checks run in order: is
// there a booster to use, must the tap wait, can the shooter take it now.
void BubbleShooter::SpecialBubbleReady(int num) {
    if (!IsBooster(num)) return;
    const bool fromGauge = HasGauge(num) && ItemGauge(num) >= 1;
    // With an empty stock, a full gauge or the running tutorial for this booster still lets it
    // through; otherwise the purchase popup opens and nothing is selected.
    if (!fromGauge && num != ItemTutorialNum() && specialBubbleCount[static_cast<std::size_t>(num)] < 1) {
        MainButtonManager::Instance()->OpenPopup_ItemPlus(num);
        return;
    }
    // While the shot flies and the turn end runs, the tap is kept and honoured once the shooter is ready
    // again: a selection made now would be reset by the turn end after its event went out.
    if (isShooting || NextTurning()) {
        // A later tap replaces the one kept. Update calls this method again once the shooter is
        // ready, and the checks above are then made afresh.
        pendingSpecialBubble = num;
        return;
    }
    // Cleared before the refusals below, so a tap refused there is dropped and not tried again by
    // Update on each frame.
    pendingSpecialBubble = -1;
    if (bubbleColorChanging || !shootAble || LevelCleared()) return;

    if (bubbleSprite[1]) SetActive(bubbleSprite[1]->gameObject(), false);
    SetActive(shooterRotater, false);

    const std::string hintKey = "SPECIAL_BUBBLE_TUTORIAL_" + std::to_string(num);
    const int hintCount = UserData::LoadData(hintKey, 0);
    // Stored counts 0, 1 and 2 show the hint and are raised by one; from 3 on it stays hidden.
    if (hintCount < kHintShows) {
        HideBoosterHints();
        UserData::SaveData(hintKey, hintCount + 1);
        SetActive(specialBubbleTutorial[static_cast<std::size_t>(num)], true);
    }

    // From here on SpecialBubblePopPreview outlines this booster's targets. `bubbleColorNum` is
    // left alone, which lets the cancel bring the bubble back.
    specialBubbleNumber = num;
    if (bubbleSprite[0] && resourceManager && resourceManager->atlasUI)
        bubbleSprite[0]->sprite = resourceManager->atlasUI->GetSprite(GlobalDefine::atlasUI_Item[static_cast<std::size_t>(num)]);
    SetActive(laserEffect, num == static_cast<int>(ItemType::laser));

    // A booster taken from a full gauge cannot be cancelled.
    UIManager* ui = UIManager::Instance();
    ui->TweenBottomItem(false);
    if (!fromGauge) ui->TweenBottomCancel(true);
    SetActive(bubbleChangeButton, false);
    hooks.analyticsEvent("c_item_use", "SpecialBubble", std::to_string(num), 1);
}

// Undoes what the selection changed on screen. When the shooter is not ready it returns first, so
// a tap kept for later survives.
void BubbleShooter::SpecialBubbleCancel() {
    if (bubbleColorChanging || !shootAble) return;
    pendingSpecialBubble = -1;
    if (bubbleSprite[1]) SetActive(bubbleSprite[1]->gameObject(), true);
    SetActive(shooterRotater, true);
    specialBubbleNumber = -1;
    ShowBubble(0, bubbleColorNum[0]);
    SetActive(laserEffect, false);
    UIManager::Instance()->SlideBoosterBarIn();
    SetActive(bubbleChangeButton, true);
    HideBoosterHints();
}

void BubbleShooter::HideCellOutlines() {
    if (!poolManager) return;
    // The pool is emptied before the loop, which walks the list taken out of it, so changes to the
    // pool during the loop cannot disturb it.
    for (CellControl* cell : std::exchange(poolManager->outlinedCellControlPool, {}))
        if (cell) cell->ShowOutLine(false);
}

// Old outlines go before any check, so they also vanish when the aim is lost or the pointer is
// released. An early return leaves `cellArray` with the result of the last query.
void BubbleShooter::SpecialBubblePopPreview() {
    HideCellOutlines();
    if (!targetCellControl || !shootAble || bubbleColorChanging || leftBubbleCount <= 0 || CellMove() || !pointerDown ||
        LevelCleared() || pointerAngle.y <= pointerAngleMin)
        return;

    const engine::Vector3 at = targetCellControl->transform()->position();
    const engine::Vector2 centre{at.x, at.y};
    switch (static_cast<ItemType>(specialBubbleNumber)) {
        case ItemType::bomb:
            // The query takes colliders that touch the circle, not just centres inside it. With
            // rows 0.866 apart, a centre two rows up is 1.732 away and within the radius.
            cellArray = engine::Physics2D::OverlapCircleAll(centre, kBombRadius, cellOnLayer);
            break;
        case ItemType::rainbow:
            // The cell does its own outlining here, so `cellArray` is not refilled and the loop at
            // the end is skipped.
            targetCellControl->RainbowPopOutLineCheck();
            return;
        // The default box reaches 0.25 above and below the cell's centre. The next row's centre is
        // 0.866 away, so its colliders are hit only if they extend more than 0.616 from their
        // centres.
        case ItemType::lightning:
            // The predicted cell's row across the whole board.
            cellArray = engine::Physics2D::OverlapBoxAll(centre, electricBoxSize, 0, cellOnLayer);
            break;
        case ItemType::laser: {
            // A straight beam along the aim, whatever lies in its way.
            const engine::Vector3 shooter = transform()->position();
            // A guide segment points along its local up axis, so its rotation lays the long side
            // of the box along the aim. The box is centred on the shooter: of the default length
            // of 500, half lies ahead and half behind. Without a segment the beam goes straight
            // up.
            const float angle = guideLineTransform.empty() ? 0.0f : guideLineTransform[0]->rotation();
            cellArray = engine::Physics2D::OverlapBoxAll({shooter.x, shooter.y}, laserSize, angle, cellOnLayer);
            break;
        }
        // Without a selected booster the number is -1 and nothing is outlined.
        default:
            return;
    }
    // Colliders without a CellControl are passed over but stay in `cellArray`.
    for (engine::Collider2D* collider : cellArray)
        if (CellControl* cell = collider->gameObject()->GetComponent<CellControl>()) cell->ShowOutLine(true);
}
