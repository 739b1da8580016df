// A hit on a cell: what each overlay kind does when it is hit, the score of a hit, its pop effect and
// floating label, the light's row blast and the ice that spreads when ice breaks.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/EffectManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

using Overlay = OverlaySpecialType;

constexpr int Kind(Overlay overlay) { return static_cast<int>(overlay); }

// What a hit does, by the overlay the cell wears.
enum class HitKind {
    Pops,         // the bubble leaves the board
    Peels,        // the cover comes off one layer and the bubble stays
    PeelsIce,     // the same, and the broken ice freezes neighbours
    Light,        // fires along its row, then pops
    Twice,        // pops and scores twice (curtain, morph)
    TwiceListed,  // the same, and waits in its turn-end list (the four turn-end bombs)
};

struct OverlayHit {
    HitKind kind;
    int after;  // the overlay the cell keeps
};

constexpr OverlayHit HitOf(int overlay) {
    switch (static_cast<Overlay>(overlay)) {
        case Overlay::chain:
        case Overlay::web: return {HitKind::Peels, Kind(Overlay::none)};
        case Overlay::chainLock:
        case Overlay::webChain: return {HitKind::Peels, Kind(Overlay::chain)};
        case Overlay::chainGlue:
        case Overlay::webGlue: return {HitKind::Peels, Kind(Overlay::glue)};
        case Overlay::chainLockGlue: return {HitKind::Peels, Kind(Overlay::chainGlue)};
        case Overlay::webChainLock: return {HitKind::Peels, Kind(Overlay::chainLock)};
        case Overlay::ice: return {HitKind::PeelsIce, Kind(Overlay::none)};
        case Overlay::iceGlue: return {HitKind::PeelsIce, Kind(Overlay::glue)};
        case Overlay::iceChain: return {HitKind::PeelsIce, Kind(Overlay::chain)};
        case Overlay::iceChainLock: return {HitKind::PeelsIce, Kind(Overlay::chainLock)};
        case Overlay::light: return {HitKind::Light, Kind(Overlay::none)};
        case Overlay::curtain:
        case Overlay::morph: return {HitKind::Twice, overlay};
        case Overlay::morphBomb:
        case Overlay::glueBomb:
        case Overlay::colorBomb:
        case Overlay::ufo: return {HitKind::TwiceListed, overlay};
        default: return {HitKind::Pops, overlay};
    }
}

constexpr bool IsTurnEndBomb(int overlay) { return HitOf(overlay).kind == HitKind::TwiceListed; }

// The turn-end list a popped bomb or UFO waits in.
std::vector<CellControl*>* TurnEndList(PoolManager& pools, int overlay) {
    switch (static_cast<Overlay>(overlay)) {
        case Overlay::morphBomb: return &pools.morphBombCellControlPool;
        case Overlay::glueBomb: return &pools.glueBombCellControlPool;
        case Overlay::colorBomb: return &pools.colorBombCellControlPool;
        case Overlay::ufo: return &pools.ufoCellControlPool;
        default: return nullptr;
    }
}

// One hit's score: a bigger shot gives more in all but less per bubble, and a longer combo adds to it.
// A group of three scores 10 a bubble at the first combo, four 12, a single hit 20.
int PopScore(int popCellCount, int combo) {
    if (popCellCount <= 0) return 0;
    const int p = popCellCount;
    const int base = (p - 2) * (p - 1) / 2 * 10 + 20;
    // Every hit counts the combo first, so combo is at least 1; anything less scores as the first combo.
    const float comboFactor = std::pow(static_cast<float>(std::max(combo - 1, 0)), 1.2f) * 0.1f + 1.0f;
    return static_cast<int>(comboFactor * static_cast<float>(base) / static_cast<float>(p));
}

engine::Vector3 PositionOf(const CellControl& cell) {
    return cell.gameObject() ? cell.gameObject()->transform()->position() : engine::Vector3{};
}

void PlaceAt(engine::GameObject& object, engine::Vector3 at) {
    object.transform()->SetPosition(at);
    object.transform()->localScale = engine::Vector3::One();
}

engine::Color Average(engine::Color a, engine::Color b) {
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
}

}  // namespace

void CellControl::Pop() {
    if (!BubbleOn) return;
    GameManager& game = *GameManager::Instance();
    CellManager* manager = Manager();
    game.popCount += 1;
    game.ComboCountUp();
    const int upScore = PopScore(manager ? manager->cellPopCount : 0, game.comboCount);

    // The label takes the colour that matched: a duet joined by its second colour shows that one. Stones,
    // irons, black holes and clouds have no colour and score in white.
    const int base = specialBubbleNumber[0];
    engine::Color matched = engine::Color::White();
    if (base == static_cast<int>(BaseSpecialType::duet))
        matched = BubbleColorOf(secondBubblePop ? colorNumber[1] : colorNumber[0]);
    else if (base == static_cast<int>(BaseSpecialType::none))
        matched = BubbleColorOf(colorNumber[0]);

    const int overlay = specialBubbleNumber[1];
    const OverlayHit hit = HitOf(overlay);
    switch (hit.kind) {
        case HitKind::Peels:
        case HitKind::PeelsIce:
            specialBubbleNumber[1] = hit.after;
            CellSet();
            if (hit.kind == HitKind::PeelsIce) Ice();
            PopScoreUp(upScore, engine::Color::White());
            return;
        case HitKind::Light: {
            specialBubbleNumber[1] = hit.after;  // cleared first: the light's own hit in its row is a plain pop
            game.VibrationMedium();
            RestartSceneEffect(game.lazerEffect);
            const engine::Vector3 at = PositionOf(*this);
            cellArray = engine::Physics2D::OverlapBoxAll({at.x, at.y}, {30, 0.5f}, 0, cellLayer);
            CollectBlastCells();
            for (std::size_t i = 0; i < popCellControl.size(); ++i) popCellControl[i]->Pop();
            if (AudioManager* audio = Audio()) audio->SpeCialBubbleSoundPlay(static_cast<int>(ItemType::lightning));
            break;
        }
        case HitKind::Twice:
        case HitKind::TwiceListed:
            PopScoreUp(upScore, BubbleColorOf(colorNumber[0]));
            BubbleOn = false;
            if (hit.kind == HitKind::TwiceListed)
                if (PoolManager* pools = Pools())
                    if (std::vector<CellControl*>* list = TurnEndList(*pools, overlay)) list->push_back(this);
            break;
        case HitKind::Pops:
            break;
    }
    PopScoreUp(upScore, matched);
    BubbleOn = false;
    CellSet();
}

void CellControl::CollectBlastCells() {
    CellManager* manager = Manager();
    popCellControl.clear();
    for (engine::Collider2D* collider : cellArray) {
        // The roof's colliders share the cells' layer so that shots meet them, but they are no cells.
        engine::GameObject* object = collider ? collider->gameObject() : nullptr;
        CellControl* cell = object ? object->GetComponent<CellControl>() : nullptr;
        if (!cell || !cell->BubbleOn) continue;
        if (cell->specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::iron)) continue;
        const int overlay = cell->specialBubbleNumber[1];
        if (overlay == Kind(Overlay::curtain) && cell->specialCount != 1) continue;  // a closed curtain stands
        if (overlay == Kind(Overlay::mask)) {
            UpdateMaskState(*cell, false);
            continue;
        }
        popCellControl.push_back(cell);
        if (manager) manager->cellPopCount += 1;
    }
}

void CellControl::PopScoreUp(int upScore, engine::Color color) {
    const engine::Vector3 at = PositionOf(*this);
    PoolManager* pools = Pools();
    CellManager* manager = Manager();
    if (pools && manager) {
        const int i = PoolManager::FirstFreeIndex(pools->bubblePopEffectPool);
        if (i >= 0) {
            engine::GameObject* effect = pools->bubblePopEffectPool[static_cast<std::size_t>(i)].Get();
            PlaceAt(*effect, at);
            for (const auto* particles : {&manager->bubblePopEffectParticle_0, &manager->bubblePopEffectParticle_1})
                if (i < static_cast<int>(particles->size()))
                    if (engine::ParticleEmitter* system = (*particles)[static_cast<std::size_t>(i)].Get())
                        system->startColor = color;
            effect->SetActive(true);
        }
    }
    if (IsTurnEndBomb(specialBubbleNumber[1])) PlayEffectQF3(4, true);
    if (upScore <= 0) return;

    if (pools) {
        const int k = PoolManager::FirstFreeIndex(pools->plusScorePool);
        if (k >= 0) {
            const auto index = static_cast<std::size_t>(k);
            engine::GameObject* label = pools->plusScorePool[index].Get();
            PlaceAt(*label, at);
            if (index < pools->plusScoreTextPool.size())
                if (engine::Text* text = pools->plusScoreTextPool[index].Get()) {
                    text->text = std::to_string(upScore);
                    text->color = Average(color, scoreTextBaseColor);
                }
            if (index < pools->plusScoreOutLinePool.size())
                if (engine::Text* outline = pools->plusScoreOutLinePool[index].Get()) {
                    outline->text = std::to_string(upScore);
                    outline->color = color;
                }
            label->SetActive(true);
        }
    }
    // The score counts whether or not a label was free to show it.
    GameManager& game = *GameManager::Instance();
    game.ScoreUp(upScore);
    game.DisplayScoreUp(upScore);
}

void CellControl::Ice() {
    int frozen = 0;
    for (CellControl* around : aroundCellControl) {
        if (frozen == 2) break;
        // Only a bare bubble outside the present match freezes; clouds and black holes never do.
        if (!around || !around->BubbleOn || around->colorPopAdded) continue;
        const int base = around->specialBubbleNumber[0];
        if (base == static_cast<int>(BaseSpecialType::blackHole) || base == static_cast<int>(BaseSpecialType::cloud)) continue;
        if (around->specialBubbleNumber[1] != Kind(Overlay::none)) continue;
        around->specialBubbleNumber[1] = Kind(Overlay::ice);
        around->CellSet();
        ++frozen;
    }
}

void CellControl::PlayEffectQF3(int index, bool changeColor) {
    PoolManager* pools = Pools();
    engine::GameObject* effect = pools ? PoolManager::FirstFree(pools->QF3_popEffectPool) : nullptr;
    if (!effect) return;
    PlaceAt(*effect, PositionOf(*this));
    if (EffectManager* shown = effect->GetComponent<EffectManager>()) {
        if (changeColor)
            shown->SetEffectQF3(index, BubbleColorOf(colorNumber[0]));
        else
            shown->SetEffectQF3(index);
    }
    effect->SetActive(true);
}

void CellControl::RestartSceneEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->transform()->SetPosition(PositionOf(*this));
    // Switched off and on again, so that its particles start over even while a previous run still shows.
    effect->SetActive(false);
    effect->SetActive(true);
}

PoolManager* CellControl::Pools() {
    if (CellManager* manager = Manager(); manager && manager->poolManager) return manager->poolManager;
    return GameManager::Instance()->poolManager;
}

AudioManager* CellControl::Audio() {
    if (CellManager* manager = Manager())
        if (AudioManager* audio = manager->Audio()) return audio;
    return GameManager::Instance()->audioManager;
}

engine::Color CellControl::BubbleColorOf(int color) const {
    const ResourceManager* resources = resourceManager.Get();
    return resources ? resources->BubbleColorOf(color) : engine::Color::White();
}
