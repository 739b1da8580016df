#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/DropBubbleControl.h"
#include "game/OverlayRules.h"
#include "game/PopTimeLog.h"

namespace {

engine::Vector2 PlanarPosition(const CellControl& cell) {
    if (!cell.gameObject()) return {};
    const engine::Vector3 p = cell.gameObject()->transform()->position();
    return {p.x, p.y};
}

}  // namespace

CellManager* CellControl::Manager() {
    if (CellManager* manager = cellManager.Get()) return manager;
    // The scene has one board manager: it is looked for once, not once for each of thousands of cells.
    static engine::Ref<CellManager> sceneManager;
    if (!sceneManager.IsValid()) sceneManager = engine::FindObjectOfType<CellManager>(true);
    cellManager = sceneManager;
    return cellManager.Get();
}

void CellControl::BubblePlace() {
    CellManager* manager = Manager();
    if (!manager) {
        Debug::LogError("Unexpected : no cell manager");
        return;
    }
    if (manager->ShowLog()) Debug::Log("BubblePlace : {0}", cellNumber);
    const int booster = manager->ShooterBooster();
    const int shotColor = manager->ShooterColor();
    // A booster does its work from the cell but never stays in it.
    if (booster < 0) BubbleOn = true;

    Bounce(manager->ShooterGuide());
    AroundBounce();
    manager->lastLandCellControl = this;

    if (BlackHoleInsert()) {
        // Swallowed: nothing else happens this turn, not even a booster's effect.
        BubbleOn = false;
        CellSet();
        if (AudioManager* audio = manager->Audio()) audio->BlackHoleSoundPlay();
        FallingBubble swallowed;
        swallowed.dropType = FallingBubble::Swallowed;
        if (gameObject()) swallowed.position = gameObject()->transform()->position();
        swallowed.colorNum_0 = shotColor;
        if (manager->poolManager) DropBubbleControl::Launch(swallowed, *manager->poolManager);
        manager->EndTurn();
        return;
    }

    if (PopTimeLog* log = manager->PopLog()) {
        log->SetPopTime(log->popTime_Total[0]);
        log->OneTimePopCountReset();
    }
    PlaceActive();

    if (booster >= 0) {
        SpecialBubblePop(booster);
        return;
    }

    colorNumber[0] = shotColor;
    // A plain bubble has one colour: a second colour left by a duet that stood here before must not count
    // anywhere (the shooter's colour pool reads it).
    colorNumber[1] = -1;
    specialBubbleNumber = {-1, -1};
    CellSet();
    GlueColorPop();

    bool glueBeside = false;
    for (const CellControl* around : aroundCellControl)
        if (around && around->BubbleOn && IsGlueBearing(around->specialBubbleNumber[1])) glueBeside = true;
    if (AudioManager* audio = manager->Audio()) glueBeside ? audio->GlueSoundPlay() : audio->BubbleSoundPlay();
}

bool CellControl::BlackHoleInsert() {
    CellManager* manager = Manager();
    blackHoleInsert = false;
    for (CellControl* around : aroundCellControl) {
        if (around && around->BubbleOn && around->specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::blackHole)) {
            if (manager) manager->blackHoleTransform = around;  // the last in neighbour order wins
            blackHoleInsert = true;
        }
    }
    return blackHoleInsert;
}

void CellControl::PlaceActive() {
    CellManager* manager = Manager();
    if (!manager) return;
    const int booster = manager->ShooterBooster();
    // Masks react to a bubble that could match them: a plain shot or the rainbow.
    const bool masksReact = booster < 0 || booster == static_cast<int>(ItemType::rainbow);
    for (CellControl* around : aroundCellControl) {
        if (!around || !around->BubbleOn) continue;
        if (around->specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::cloud)) {
            manager->cellPopCount += 1;
            if (AudioManager* audio = manager->Audio()) audio->CloudSoundPlay();
            around->Pop();
        } else if (masksReact && around->specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::mask)) {
            UpdateMaskState(*around, false);
        }
    }
}

void CellControl::Bounce(engine::Vector2 direction) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(BounceCoroutine(direction));
}

void CellControl::AroundBounce() {
    const engine::Vector2 from = PlanarPosition(*this);
    for (CellControl* around : aroundCellControl)
        if (around) around->Bounce(PlanarPosition(*around) - from);
}

engine::Routine CellControl::BounceCoroutine(engine::Vector2 direction) {
    if (!cellSpriteRendererTransform && gameObject())
        if (engine::GameObject* sprite = gameObject()->Find(kSpriteChild)) cellSpriteRendererTransform = sprite->transform();
    engine::Transform* picture = cellSpriteRendererTransform;
    if (!picture) co_return;
    const engine::Vector2 unit = direction.Normalized();
    const engine::Vector3 step{unit.x * 0.02f, unit.y * 0.02f, 0};
    // The picture is pushed out and comes back; the cell itself stays where it is.
    for (int i = 0; i < 5; ++i) {
        picture->localPosition = picture->localPosition + step;
        co_await engine::WaitFrame{};
    }
    for (int i = 0; i < 5; ++i) {
        picture->localPosition = picture->localPosition - step;
        co_await engine::WaitFrame{};
    }
}
