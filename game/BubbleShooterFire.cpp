// Firing: the current bubble or the selected booster leaves the shooter, the shot is counted and paid for,
// and a pooled shot body flies along the aim; the laser instead burns its beam through the board at once.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "game/BubbleControl.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "meta/EventManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int kBomb = static_cast<int>(ItemType::bomb);
constexpr int kLaser = static_cast<int>(ItemType::laser);
constexpr int kLaserSound = 3;
// A booster tutorial whose booster the player keeps passing over shows its hand again after this many shots.
constexpr int kTutorialShotsBeforeHand = 3;
// Bombs and lasers fired over the install unlock one achievement each at these counts.
constexpr std::array<int, 6> kBoosterShotThresholds{10, 30, 50, 100, 500, 1000};
constexpr int kFirstBombAchievement = 73;
constexpr int kFirstLaserAchievement = 79;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool ClosedCurtain(const CellControl& cell) {
    return cell.specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::curtain) && cell.specialCount != 1;
}

bool Mask(const CellControl& cell) { return cell.specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::mask); }

// A bubble the laser's beam touches at all: irons stand in its way untouched.
bool LaserReaches(const CellControl* cell) {
    return cell && cell->BubbleOn && cell->specialBubbleNumber[0] != static_cast<int>(BaseSpecialType::iron);
}

}  // namespace

void BubbleShooter::ShootAbleTrue() {
    if (!CellMove() && !shootAble) shootAble = true;
}

void BubbleShooter::ShootAbleFalse() { shootAble = false; }
void BubbleShooter::ShootingTrue() { isShooting = true; }
void BubbleShooter::ShootingFalse() { isShooting = false; }

bool BubbleShooter::ShootAllowed() {
    // A popup holds the time scale at 0, and nothing is fired under a popup.
    return shootAble && !bubbleColorChanging && leftBubbleCount > 0 && !CellMove() && !LevelCleared() &&
           pointerAngle.y > pointerAngleMin && engine::Time::timeScale() == 1.0f;
}

AudioManager* BubbleShooter::Audio() {
    if (AudioManager* audio = GameManager::Instance()->audioManager) return audio;
    return cellManager ? cellManager->Audio() : nullptr;
}

void BubbleShooter::EndTurn() {
    if (cellManager)
        cellManager->EndTurn();
    else
        GameManager::Instance()->NextTurn(false);
}

void BubbleShooter::ShootBubble() {
    if (!ShootAllowed()) return;
    if (showLog && targetCellControl) Debug::Log(targetCellControl->gameObject()->name);

    GameManager& game = *GameManager::Instance();
    shootAble = false;
    isShooting = true;
    shootTargetSet = true;
    if (cellManager) cellManager->cellPopCount = 0;
    ++shootCount;
    if (AudioManager* audio = Audio()) audio->ShootSoundSoundPlay();
    game.comboCountUp = false;
    if (bubbleSprite[1]) SetActive(bubbleSprite[1]->gameObject(), true);
    SetActive(shooterRotater, true);
    game.previousBoomGauge = game.itemGaugeValue[static_cast<std::size_t>(kBomb)];

    engine::Rigidbody2D* body = poolManager ? PoolManager::FirstFree(poolManager->bubbleRigidbodyPool) : nullptr;
    if (specialBubbleNumber == kLaser) {
        FireLaser(body);
    } else if (BubbleControl* shot = body ? body->GetComponent<BubbleControl>() : nullptr) {
        const engine::Vector3 at = transform()->position();
        body->transform()->SetPosition({at.x, at.y, body->transform()->position().z});
        if (shot->rendererTransform) shot->rendererTransform->localScale = UIManager::Instance()->shotBubbleScale;
        body->gameObject()->SetActive(true);
        shot->Initialize(shootAngle, shootSpeed, shootAccel, shootAccelMax);
    } else {
        // One shot flies at a time and the pool holds several bodies: without one the turn could never end.
        Debug::LogWarning("Unexpected : no free shot body");
        EndTurn();
    }

    if (bubbleSpriteAnimator[0]) SetActive(bubbleSpriteAnimator[0]->gameObject(), false);
    --leftBubbleCount;
    if (leftBubbleCountLabel) leftBubbleCountLabel->text = std::to_string(leftBubbleCount);

    if (specialBubbleNumber < 0) {
        shootBubbleColor = bubbleColorNum[0];
    } else {
        specialBubbleShooted = true;
        UIManager::Instance()->SlideBoosterBarIn();
        SetActive(bubbleChangeButton, true);
        game.tutorialShootCount = 0;
        SpecialBubblePay(specialBubbleNumber);
        CountBoosterShot(specialBubbleNumber);
        shootBubbleColor = -1;
        game.usedItem = true;
        // The daily goal of using a booster counts one.
        EventManager::Instance()->CountUsedItem();
    }

    HideCellOutlines();  // the preview ends with the shot

    const int tutorial = ItemTutorialNum();
    if (tutorial >= 0) {
        // The player fired plain bubbles instead of the booster being taught: point at it again.
        if (++game.tutorialShootCount > kTutorialShotsBeforeHand && tutorial < static_cast<int>(game.tutorialHand.size()))
            SetActive(game.tutorialHand[static_cast<std::size_t>(tutorial)], true);
    }
}

void BubbleShooter::FireLaser(engine::Rigidbody2D* body) {
    SetActive(laserEffect, false);
    if (laser) {
        // Switched off and on so that the beam's effect starts again.
        laser->SetActive(false);
        PointSegment(*laser->transform(), shootAngle);
        laser->SetActive(true);
    }
    // The beam burns the cells of the last preview: masks take one laser hit each and closed curtains
    // stand; everything else counts for the shot first, then pops in the same order.
    std::vector<CellControl*> cells;
    cells.reserve(cellArray.size());
    for (engine::Collider2D* collider : cellArray) {
        engine::GameObject* object = collider ? collider->gameObject() : nullptr;
        if (CellControl* cell = object ? object->GetComponent<CellControl>() : nullptr) cells.push_back(cell);
    }
    for (CellControl* cell : cells) {
        if (!LaserReaches(cell)) continue;
        if (Mask(*cell)) {
            cell->UpdateMaskState(*cell, true);
        } else if (!ClosedCurtain(*cell)) {
            if (cellManager) cellManager->cellPopCount += 1;
            cell->colorPopAdded = true;
        }
    }
    for (CellControl* cell : cells) {
        if (!LaserReaches(cell) || Mask(*cell) || ClosedCurtain(*cell)) continue;
        cell->Pop();
    }
    StartCoroutine(ShootFireBall(body));
    if (AudioManager* audio = Audio()) audio->SpeCialBubbleSoundPlay(kLaserSound);
}

engine::Routine BubbleShooter::ShootFireBall(engine::Rigidbody2D* body) {
    const engine::Ref<engine::Rigidbody2D> held(body);
    co_await fireBallDisableDelay;
    EndTurn();
    if (engine::Rigidbody2D* unused = held.Get()) unused->gameObject()->SetActive(false);
}

void BubbleShooter::SpecialBubblePay(int num) {
    const int tutorial = ItemTutorialNum();
    if (num < 0 || num >= static_cast<int>(specialBubbleCount.size()) || num == tutorial) return;  // taught: free
    GameManager& game = *GameManager::Instance();
    if ((num == kBomb || num == kLaser) && ItemGauge(num) >= 1) {
        game.itemGaugeValue[static_cast<std::size_t>(num)] = 0;
        game.ItemGaugeUp(num, 0);
        // A laser from the full gauge keeps the combo running into the next shot.
        if (num == kLaser) game.comboCountUp = true;
        return;
    }
    SpecialBubbleCountControl(num, -1);
}

void BubbleShooter::CountBoosterShot(int num) {
    if (num != kBomb && num != kLaser) return;  // the rainbow and the lightning are not counted
    const std::string key = num == kLaser ? "BOOST_LASER" : "BOOST_BOMB";
    const int count = UserData::AddCount(key, 1);
    GameManager& game = *GameManager::Instance();
    if (!game.useAchievement) return;
    int achievement = -1;
    for (std::size_t i = 0; i < kBoosterShotThresholds.size(); ++i)
        if (count >= kBoosterShotThresholds[i])
            achievement = (num == kLaser ? kFirstLaserAchievement : kFirstBombAchievement) + static_cast<int>(i);
    if (achievement >= 0 && game.reportAchievement) game.reportAchievement(achievement);
}
