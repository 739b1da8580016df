// The pointer handlers of the touch area and the shooter's start: pressing shows the aim, releasing fires
// at the predicted cell.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"

GameManager& BubbleShooter::Game() const { return *GameManager::Instance(); }

bool BubbleShooter::InGame() { return Game().inGame; }
bool BubbleShooter::NextTurning() { return Game().nextTurning; }
bool BubbleShooter::LevelCleared() { return Game().clear; }
bool BubbleShooter::CellMove() const { return cellManager && cellManager->cellMove; }
float BubbleShooter::ItemGauge(int booster) {
    const auto& gauges = Game().itemGaugeValue;
    return booster >= 0 && booster < static_cast<int>(gauges.size()) ? gauges[static_cast<std::size_t>(booster)] : 0.0f;
}
int BubbleShooter::ItemTutorialNum() { return Game().itemTutorialNum; }

engine::Vector2 BubbleShooter::SegmentDirection(const engine::Transform& segment) {
    const float radians = segment.rotation() * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(radians), std::cos(radians)};
}

void BubbleShooter::PointSegment(engine::Transform& segment, engine::Vector2 direction) {
    segment.SetRotation(std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>);
}

void BubbleShooter::OnEnable() {
    if (firstEnabled) return;
    firstEnabled = true;
    lineReflectWallLayer = engine::Physics2D::GetMask("LineReflectWall");
    cellLayer = engine::Physics2D::GetMask("CellOn", "LineReflectWall");
    cellOnLayer = engine::Physics2D::GetMask("CellOn");
    cellOffLayer = engine::Physics2D::GetMask("CellOff");
    for (int i = 0; i < static_cast<int>(specialBubbleCount.size()); ++i) {
        specialBubbleCount[static_cast<std::size_t>(i)] =
            UserData::LoadCount(StockKey(i), 1);
        SpecialBubbleCountControl(i, 0);
    }
    DrawGuideLine();
}

void BubbleShooter::Update() {
    // A booster tapped during the turn end is selected as soon as the shooter is ready again.
    if (pendingSpecialBubble >= 0 && shootAble && !isShooting && !bubbleColorChanging && !NextTurning())
        SpecialBubbleReady(pendingSpecialBubble);
    if (InGame() && pointerDown) DrawGuideLine();
}

void BubbleShooter::Initialize() { DrawGuideLine(); }

engine::Vector2 BubbleShooter::PointerDirection() const {
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 10}) : engine::Vector3{screen.x, screen.y, 0};
    const engine::Vector3 at = transform()->position();
    return engine::Vector2{world.x - at.x, world.y - at.y}.Normalized();
}

void BubbleShooter::ShowGuide(bool shown) {
    if (guideLineEnableBox) guideLineEnableBox->SetActive(shown);
    if (targetOutline) targetOutline->SetActive(shown);
}

bool BubbleShooter::PointerRefused() {
    if (!InGame() || NextTurning() || CellMove() || !shootAble || isShooting || bubbleColorChanging) {
        ShowGuide(false);
        return true;
    }
    return false;
}

void BubbleShooter::PointerDown() {
    pointerDown = true;
    if (PointerRefused()) return;
    DrawGuideLine();
    // The first press of each of the first three levels closes its tutorial box; the third level's box
    // (index 2) is remembered as seen.
    GameManager& game = Game();
    const int level = game.level;
    if (level >= 1 && level <= 3)
        if (engine::GameObject* box = game.levelTutorialBox[static_cast<std::size_t>(level - 1)]) box->SetActive(false);
    if (level == 3) UserData::SaveData("LEVEL_2_TUTORIAL", true);
    HideBoosterHints();
}

void BubbleShooter::PointerUp() {
    pointerDown = false;
    if (PointerRefused()) return;
    DrawGuideLine();
    // Only a predicted cell is fired at: a release without one (no cell found, or the aim not allowed) is no shot.
    if (!targetCellControl) return;
    ShootBubble();
    TargetCellControlSet();
    DrawGuideLine();
}

void BubbleShooter::GuideLineOnOff() {
    guideLineOn = !guideLineOn;
    if (guideLineOnOffButton[0]) guideLineOnOffButton[0]->SetActive(guideLineOn);
    if (guideLineOnOffButton[1]) guideLineOnOffButton[1]->SetActive(!guideLineOn);
}

void BubbleShooter::SetTargetCellNull(bool showLogLocal) {
    if (showLogLocal && showLog) Debug::Log("");
    targetCellControl = nullptr;
    noTargetLogged = false;  // the next level's first loss is said again
}
