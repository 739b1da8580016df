// The turn-end bombs and UFOs, seen from their targets: the random choice of the cells they act on, and the
// short flight of an effect from the popped bomb or UFO to each target before the target changes.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/EffectManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

// The variants of the expanding effect, one for each flight.
enum ExpandVariant { GlueFlight = 0, ColorFlight = 1, UfoFlight = 2 };
constexpr int kSoundUfo = 6;
constexpr int kBurstVariant = 3;
constexpr float kArrived = 0.1f;

bool PlainBubble(const CellControl& cell) {
    return cell.BubbleOn && cell.specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::none) &&
           cell.specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::none);
}

bool BesideABubble(const CellControl& cell) {
    for (const CellControl* around : cell.aroundCellControl)
        if (around && around->BubbleOn) return true;
    return false;
}

// The cells in view, from the first visible row to `last` (both included), that pass `candidate`; the range
// is kept inside the store, whose last row a wide level's bubbles may reach.
template <class Candidate>
void CellsInView(CellControl& self, int last, std::vector<CellControl*>& into, Candidate candidate) {
    CellManager* manager = self.Manager();
    PoolManager* pools = self.Pools();
    if (!manager || !pools) return;
    const std::vector<CellControl*>& cells = pools->cellControlPool;
    const int end = std::min(last, static_cast<int>(cells.size()) - 1);
    for (int n = std::max(manager->topCellIndex, 0); n <= end; ++n) {
        CellControl& cell = *cells[static_cast<std::size_t>(n)];
        if (!cell.selected && candidate(cell)) into.push_back(&cell);
    }
}

// `count` of the candidates gathered in `targetCells`; fewer candidates than wanted: every one of them.
std::vector<CellControl*> TakeFrom(CellControl& self, int count) {
    if (count < static_cast<int>(self.targetCells.size())) {
        self.selectedCells = self.GetRandomCells(self.targetCells, count);
    } else {
        for (CellControl* cell : self.targetCells) cell->selected = true;
        self.selectedCells = self.targetCells;
    }
    return self.selectedCells;
}

}  // namespace

std::vector<CellControl*> CellControl::GetRandomCells(std::vector<CellControl*>& target, int count) {
    std::vector<CellControl*> picked;
    for (int i = 0; i < count && !target.empty(); ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(target.size()));
        CellControl* cell = target[static_cast<std::size_t>(index)];
        cell->selected = true;
        picked.push_back(cell);
        target.erase(target.begin() + index);
    }
    return picked;
}

std::vector<CellControl*> CellControl::SelectRandomNormalBubbles(int count, int exceptColor) {
    if (GameManager::Instance()->showLog) Debug::Log("{0}", count);
    targetCells.clear();
    selectedCells.clear();
    CellManager* manager = Manager();
    if (!manager) return {};
    CellsInView(*this, manager->bottomCellIndex, targetCells,
                [exceptColor](const CellControl& cell) { return PlainBubble(cell) && cell.colorNumber[0] != exceptColor; });
    return TakeFrom(*this, count);
}

std::vector<CellControl*> CellControl::SelectRandomBlanks(int count) {
    if (GameManager::Instance()->showLog) Debug::Log("{0}", count);
    targetCells.clear();
    selectedCells.clear();
    CellManager* manager = Manager();
    if (!manager) return {};
    // Up to one level's width past the lowest bubbles' row end: the row below them, on narrow levels only in part.
    CellsInView(*this, manager->bottomCellIndex + manager->LevelWidth(), targetCells,
                [](const CellControl& cell) { return !cell.BubbleOn && BesideABubble(cell); });
    return TakeFrom(*this, count);
}

namespace {

bool Visible(const CellControl& cell) { return cell.gameObject() && cell.gameObject()->activeInHierarchy(); }

engine::Vector3 PositionOf(const CellControl& cell) { return cell.gameObject()->transform()->position(); }

}  // namespace

void CellControl::GlueBomb_Pop(engine::Vector3 fromPosition) {
    if (!Visible(*this)) return;
    StartCoroutine(CO_GlueBomb_POP(fromPosition, PositionOf(*this)));
}

void CellControl::ColorBomb_Pop(int color1, int color2, engine::Vector3 fromPosition) {
    if (!Visible(*this)) return;
    StartCoroutine(CO_ColorBomb_POP(color1, color2, fromPosition, PositionOf(*this)));
}

void CellControl::UFO_POP(int color1, int color2, engine::Vector3 fromPosition) {
    if (!Visible(*this)) return;
    StartCoroutine(CO_UFO_POP(color1, color2, fromPosition, PositionOf(*this)));
}

engine::Routine CellControl::CO_GlueBomb_POP(engine::Vector3 fromPosition, engine::Vector3 toPosition) {
    co_await ExpandFlight(GlueFlight, fromPosition, toPosition, -1, -1);
    ChangeToGlue();
    selected = false;
}

engine::Routine CellControl::CO_ColorBomb_POP(int color1, int color2, engine::Vector3 fromPosition,
                                             engine::Vector3 toPosition) {
    co_await ExpandFlight(ColorFlight, fromPosition, toPosition, color1, color2);
    selected = false;
    // The target may have been popped while the paint was on its way: an empty cell is not painted.
    if (!BubbleOn) co_return;
    ChangeColor(false, color2 >= 0, color1, color2 >= 0 ? color2 : -1);
    PlayEffectQF3(kBurstVariant, false);
}

engine::Routine CellControl::CO_UFO_POP(int color1, int color2, engine::Vector3 fromPosition, engine::Vector3 toPosition) {
    // The cell holds its new bubble at once, so that nothing else takes the cell while the bubble is on its way;
    // it is drawn when it arrives.
    colorNumber[0] = color1;
    cellSpriteRenderer_0.Clear();
    cellSpriteRenderer_1.Clear();
    specialBubbleNumber[1] = static_cast<int>(OverlaySpecialType::none);
    specialCellSpriteRenderer_0.Clear();
    specialCellSpriteRenderer_1.Clear();
    specialCount = -1;
    if (gameObject()) gameObject()->layer = kLayerCellOn;
    BubbleOn = true;
    const bool duet = color2 >= 0;
    colorNumber[1] = duet ? color2 : -1;
    specialBubbleNumber[0] = static_cast<int>(duet ? BaseSpecialType::duet : BaseSpecialType::none);
    ShowLayers();
    if (AudioManager* audio = Audio()) audio->QF3_SoundPlay(kSoundUfo);

    co_await ExpandFlight(UfoFlight, fromPosition, toPosition, color1, color2);
    selected = false;
    // Popped on the way: the cell stays empty.
    if (!BubbleOn) co_return;
    CellSet();
    PlayEffectQF3(kBurstVariant, false);
}

engine::Routine CellControl::ExpandFlight(int variant, engine::Vector3 fromPosition, engine::Vector3 toPosition, int color1,
                                          int color2) {
    PoolManager* pools = Pools();
    engine::GameObject* effectObject = pools ? PoolManager::FirstFree(pools->QF3_expandEffectPool) : nullptr;
    // No free effect: the change comes without its flight.
    if (!effectObject) co_return;
    expandObject = effectObject;
    effectObject->transform()->SetPosition(fromPosition);
    currentEffect = effectObject->GetComponent<EffectManager>();
    if (EffectManager* effect = currentEffect.Get()) {
        const ResourceManager* resources = resourceManager.Get();
        if (variant == ColorFlight) {
            effect->SetExpandEffectQF3(variant, resources ? resources->BubbleColorOf(color1) : engine::Color::White());
        } else if (variant == UfoFlight && resources) {
            effect->SetExpandEffectQF3(variant, resources->SpriteOf({CellSpriteLayer::Table::Bubble, color1}),
                                       color2 >= 0 ? resources->SpriteOf({CellSpriteLayer::Table::Duet, color2}) : nullptr);
        } else {
            effect->SetExpandEffectQF3(variant);
        }
    }
    effectObject->SetActive(true);
    while (true) {
        engine::GameObject* flying = expandObject.Get();
        if (!flying || !flying->activeSelf()) break;
        engine::Transform* transform = flying->transform();
        const engine::Vector3 position = transform->position();
        if (engine::Vector3::Distance(position, toPosition) <= kArrived) break;
        transform->SetPosition(position + (toPosition - position) * engine::Mathf::Clamp01(effectSpeed * engine::Time::deltaTime()));
        co_await effectWaitTime;
    }
    if (EffectManager* effect = currentEffect.Get()) effect->CurrentEffect_Disable();
    if (engine::GameObject* flying = expandObject.Get()) flying->SetActive(false);
    expandObject = engine::Ref<engine::GameObject>();
    currentEffect = engine::Ref<EffectManager>();
}
