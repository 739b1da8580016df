#include "engine/core/Scene.h"
#include "foundation/AudioManager.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/OverlayRules.h"
#include "game/PoolManager.h"
#include "game/PopTimeLog.h"
#include "ui/UIManager.h"

namespace {

// A mask, or a curtain that is not open, keeps its bubble out of every group.
bool IsCovered(const CellControl& cell) {
    const int overlay = cell.specialBubbleNumber[1];
    return overlay == static_cast<int>(OverlaySpecialType::mask) ||
           (overlay == static_cast<int>(OverlaySpecialType::curtain) && cell.specialCount != 1);
}

// Whether `n` joins the group through `c`. A chain carries one colour: a duet joined by its second colour
// passes that colour on. Stones, irons, black holes and clouds have no colour of their own and never join.
bool Takes(const CellControl& c, CellControl& n) {
    const int color = c.secondBubblePop ? c.colorNumber[1] : c.colorNumber[0];
    const int base = n.specialBubbleNumber[0];
    if (base == static_cast<int>(BaseSpecialType::duet)) {
        if (IsCovered(n)) return false;
        if (n.colorNumber[1] == color) {
            n.secondBubblePop = true;
            return true;
        }
        return n.colorNumber[0] == color;
    }
    if (base == static_cast<int>(BaseSpecialType::none)) return !IsCovered(n) && n.colorNumber[0] == color;
    return false;
}

}  // namespace

void CellManager::Initialize() {
    // 0.04 s before the first ring, then a little less for every ring already popped.
    colorPopDelay.clear();
    colorPopDelay.reserve(static_cast<std::size_t>(delayComboCount));
    for (int i = 0; i < delayComboCount; ++i)
        colorPopDelay.push_back(engine::WaitSeconds{(1.0f - static_cast<float>(i) / static_cast<float>(delayComboCount)) * startDelay});
}

std::vector<CellControl*>& CellManager::Ring(int num) {
    auto& rings = poolManager->colorPopCellPool;
    // A long winding group may need more rings than the lists hold; it gets them and still pops whole.
    if (num >= static_cast<int>(rings.size())) rings.resize(static_cast<std::size_t>(num) + 1);
    return rings[static_cast<std::size_t>(num)];
}

void CellManager::BeginSearch(CellControl& start) {
    shotColor = ShooterColor();
    for (auto& ring : poolManager->colorPopCellPool) ring.clear();
    for (CellControl* cell : poolManager->cellControlPool) {
        cell->colorPopAdded = false;
        cell->secondBubblePop = false;
    }
    Ring(0).push_back(&start);
    start.colorPopAdded = true;
}

int CellManager::GrowRings() {
    auto& rings = poolManager->colorPopCellPool;
    int total = 0;
    for (int k = 0; k < static_cast<int>(rings.size()) && !rings[static_cast<std::size_t>(k)].empty(); ++k) {
        aroundColorPopAddCount = k + 1;
        Ring(k + 1);  // made before the walk, so that appending to it never moves ring k
        const auto& ring = rings[static_cast<std::size_t>(k)];
        total += static_cast<int>(ring.size());
        for (std::size_t i = 0; i < ring.size(); ++i)
            for (int around = 0; around < 6; ++around) AddPopList(*ring[i], around, k + 1);
    }
    return total;
}

void CellManager::AddPopList(CellControl& cell, int i, int num) {
    CellControl* n = cell.aroundCellControl[static_cast<std::size_t>(i)];
    if (!n || !n->BubbleOn || n->colorPopAdded) return;
    // The landing search passes over glue of the shot's colour.
    if (glueColorPopCheck && IsGlueBearing(n->specialBubbleNumber[1]) &&
        (n->colorNumber[0] == shotColor || n->colorNumber[1] == shotColor))
        return;
    if (!Takes(cell, *n)) return;
    n->colorPopAdded = true;
    Ring(num).push_back(n);
}

void CellManager::ColorPop() {
    if (colorPopDelay.empty()) Initialize();
    ieColorPopCoroutine = StartCoroutine(ColorPopCoroutine());
}

void CellManager::StopColorPop() { StopCoroutine(ieColorPopCoroutine); }

engine::Routine CellManager::ColorPopCoroutine() {
    co_await colorPopDelay[0];
    // Looked up once a shot: a scene without them must not be searched again at every ring.
    const engine::Ref<PopTimeLog> popLog = PopLog();
    const engine::Ref<AudioManager> audioRef = Audio();
    int popped = 0;
    std::size_t next = 0;
    while (true) {
        auto& rings = poolManager->colorPopCellPool;
        while (next < rings.size() && rings[next].empty()) ++next;
        if (next >= rings.size()) {
            if (PopTimeLog* log = popLog.Get()) log->LogPopTime();
            EndTurn();
            co_return;
        }
        ++popped;
        if (PopTimeLog* log = popLog.Get()) log->OneTimePopCountAdd();
        Game().VibrationLight();
        // One sound a ring: its first ice or chain, else the plain pop.
        AudioManager* audio = audioRef.Get();
        if (audio && UIManager::Instance()->soundOn) {
            int sound = 0;  // 0 pop, 1 ice, 2 chain
            for (const CellControl* cell : rings[next]) {
                const int overlay = cell->specialBubbleNumber[1];
                if (overlay == static_cast<int>(OverlaySpecialType::ice)) sound = 1;
                else if (IsChainBearing(overlay)) sound = 2;
                if (sound) break;
            }
            if (sound == 1) audio->IceSoundPlay();
            else if (sound == 2) audio->ChainSoundPlay();
            else audio->PopSoundPlay();
        }
        // A hit may start a search of its own, which may grow the ring lists: walk by index.
        for (std::size_t i = 0; i < poolManager->colorPopCellPool[next].size(); ++i)
            poolManager->colorPopCellPool[next][i]->Pop();
        ++next;
        if (popped < static_cast<int>(colorPopDelay.size()))
            co_await colorPopDelay[static_cast<std::size_t>(popped)];
        else
            co_await engine::WaitFrame{};
    }
}

void CellManager::EndTurn() { Game().NextTurn(false); }

GameManager& CellManager::Game() const { return *GameManager::Instance(); }

const LevelFields& CellManager::Level() const { return Game(); }

BubbleShooter* CellManager::Shooter() const { return Game().bubbleShooter; }

int CellManager::ShooterColor() const {
    const BubbleShooter* shooter = Shooter();
    return shooter ? shooter->bubbleColorNum[0] : -1;
}

int CellManager::ShooterBooster() const {
    const BubbleShooter* shooter = Shooter();
    return shooter ? shooter->specialBubbleNumber : -1;
}

engine::Vector2 CellManager::ShooterGuide() const {
    const BubbleShooter* shooter = Shooter();
    return shooter ? shooter->lastGuideVector : engine::Vector2{};
}

bool CellManager::ShowLog() const { return Game().showLog; }

AudioManager* CellManager::Audio() {
    if (!audioManager.IsValid()) audioManager = engine::FindObjectOfType<AudioManager>(true);
    return audioManager.Get();
}

PopTimeLog* CellManager::PopLog() {
    if (!popTimeLog.IsValid()) popTimeLog = engine::FindObjectOfType<PopTimeLog>(true);
    return popTimeLog.Get();
}
