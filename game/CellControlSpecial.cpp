// What the bomb, rainbow and lightning boosters do where they land, and how a mask answers what acts on it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

constexpr float kBombRadius = 1.8f;                   // two rings of cells around the landing cell
constexpr engine::Vector2 kRowBlastSize{30, 0.5f};    // the whole row and nothing of the rows beside it
constexpr engine::Color kMaskScoreColor{0.5f, 0.5f, 0.5f, 1};
constexpr int kMaskLastState = 9;                     // the turn end takes the mask off
constexpr int kMaskPictureOffset = 3;                 // the state pictures after the curtain's two
constexpr int kMaskEffect = 1;                        // special effect and sound of a mask

}  // namespace

void CellControl::SpecialBubblePop(int num) {
    Debug::Log("{0}", num);
    GameManager& game = *GameManager::Instance();
    CellManager* manager = Manager();
    const engine::Vector3 at = gameObject() ? gameObject()->transform()->position() : engine::Vector3{};
    const engine::Vector2 centre{at.x, at.y};

    if (num == static_cast<int>(ItemType::bomb) || num == static_cast<int>(ItemType::lightning)) {
        if (num == static_cast<int>(ItemType::bomb)) {
            game.VibrationSuccess();
            RestartSceneEffect(game.boomEffect);
            cellArray = engine::Physics2D::OverlapCircleAll(centre, kBombRadius, cellLayer);
        } else {
            game.VibrationMedium();
            RestartSceneEffect(game.lazerEffect);
            cellArray = engine::Physics2D::OverlapBoxAll(centre, kRowBlastSize, 0, cellLayer);
        }
        CollectBlastCells();
        // Marked before any is hit: ice broken by the blast does not spread onto the blast's own cells.
        for (CellControl* cell : popCellControl) cell->colorPopAdded = true;
        for (std::size_t i = 0; i < popCellControl.size(); ++i) popCellControl[i]->Pop();
        game.NextTurn(true);
    } else if (num == static_cast<int>(ItemType::rainbow) && manager) {
        // Each group pops whatever its size.
        manager->cellPopCount += RainbowRings();
        manager->ColorPop();
    }
    if (AudioManager* audio = Audio()) audio->SpeCialBubbleSoundPlay(num);
}

int CellControl::RainbowRings() {
    CellManager* manager = Manager();
    if (!manager) return 0;
    manager->BeginSearch(*this);
    // A duet joins at the first colour that is either of its own.
    for (int color = 0; color <= kLastBubbleColor; ++color) {
        colorNumber[0] = color;
        for (int around = 0; around < 6; ++around) manager->AddPopList(*this, around, 0);
    }
    return manager->GrowRings();
}

void CellControl::RainbowPopOutLineCheck() {
    PoolManager* pools = Pools();
    if (!pools || !Manager()) return;
    RainbowRings();
    for (const std::vector<CellControl*>& ring : pools->colorPopCellPool)
        for (CellControl* cell : ring)
            if (cell && cell->BubbleOn) cell->ShowOutLine(true);
}

void CellControl::UpdateMaskState(CellControl& cell, bool isLaser) {
    GameManager& game = *GameManager::Instance();
    if (game.showLog) Debug::Log("{0}", cell.specialCount);
    game.popCount += 1;
    game.ComboCountUp();
    cell.PopScoreUp(cell.specialCount * 10 + 10, kMaskScoreColor);

    const int state = cell.specialCount;
    if (state == 0 || state == 1) {
        cell.specialCount = state + 1;
        const ResourceManager* resources = cell.resourceManager.Get();
        const auto picture = static_cast<std::size_t>(kMaskPictureOffset + state);
        if (resources && cell.gameObject() && picture < resources->cellTexCurrent_Special_2.size()) {
            if (!cell.renderersBound) cell.BindRenderers();
            cell.ShowLayer(DrawOverlay, resources->cellTexCurrent_Special_2[picture]);
        }
    } else if (state == 2) {
        cell.specialCount = kMaskLastState;
    }
    cell.PlayEffectQF3(kMaskEffect, false);
    if (AudioManager* audio = Audio()) audio->QF3_SoundPlay(kMaskEffect);

    // The mask takes what touched it: the landing bubble, the light or the bomb's cell. The laser flies on.
    if (!isLaser) {
        PopScoreUp(0, BubbleColorOf(colorNumber[0]));
        BubbleOn = false;
        CellSet();
    }
}
