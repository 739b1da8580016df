// What the overlay specials of a cell do at the turn end: webs group and spread, lonely clouds fall, curtains
// turn, finished masks go, and morphs (and the neighbours of a morph bomb) change colour.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "game/CellControl.h"
#include "game/GameManager.h"
#include "game/OverlayRules.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

constexpr int kColorCount = 6;
// The special sounds of the turn end.
constexpr int kSoundCurtain = 0;
constexpr int kSoundRandomColor = 2;
constexpr int kSoundGlue = 4;
constexpr int kSoundColor = 5;
// A web spreads only from the part of the board in view.
constexpr float kWebSpreadHeight = 10.0f;

bool ShowLog() { return GameManager::Instance()->showLog; }

// The webs a group floods over; a webChain is held by its chain and only starts a group of its own.
bool WebFloods(int overlay) {
    return overlay == static_cast<int>(OverlaySpecialType::web) || overlay == static_cast<int>(OverlaySpecialType::webGlue) ||
           overlay == static_cast<int>(OverlaySpecialType::webChainLock);
}

// A bubble a web may cover: plain, stone or iron, and not covered already.
bool WebTakes(const CellControl& cell) {
    const int base = cell.specialBubbleNumber[0];
    return cell.BubbleOn && cell.specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::none) &&
           (base == static_cast<int>(BaseSpecialType::none) || base == static_cast<int>(BaseSpecialType::stone) ||
            base == static_cast<int>(BaseSpecialType::iron));
}

void PlaySound(CellControl& cell, int sound) {
    if (AudioManager* audio = cell.Audio()) audio->QF3_SoundPlay(sound);
}

}  // namespace

void CellControl::WebGroupCheck(int num) {
    if (num < 0 || num >= PoolManager::kWebGroups) return;
    PoolManager* pools = Pools();
    if (!pools) return;
    std::vector<CellControl*>& group = pools->webCellControlPool[static_cast<std::size_t>(num)];
    // Depth first in neighbour order, as a recursive flood would add them, with a work list of its own so that
    // a board-wide web cannot nest thousands deep.
    struct Visit {
        CellControl* cell;
        int next;
    };
    std::vector<Visit> pending;
    group.push_back(this);
    webGroupChecked = true;
    pending.push_back({this, 0});
    while (!pending.empty()) {
        Visit& visit = pending.back();
        if (visit.next >= 6) {
            pending.pop_back();
            continue;
        }
        CellControl* around = visit.cell->aroundCellControl[static_cast<std::size_t>(visit.next++)];
        if (!around || !around->BubbleOn || around->webGroupChecked || !WebFloods(around->specialBubbleNumber[1])) continue;
        group.push_back(around);
        around->webGroupChecked = true;
        pending.push_back({around, 0});
    }
}

void CellControl::WebTranslate(int num) {
    if (num < 0 || num >= PoolManager::kWebGroups) return;
    if (!BubbleOn || !IsWebBearing(specialBubbleNumber[1]) || !gameObject()) return;
    if (gameObject()->transform()->position().y >= kWebSpreadHeight) return;
    PoolManager* pools = Pools();
    if (!pools) return;
    for (CellControl* around : aroundCellControl) {
        if (!around || !WebTakes(*around)) continue;
        pools->webCellControlPool[static_cast<std::size_t>(num)].push_back(around);
        GameManager::Instance()->webTranslated[static_cast<std::size_t>(num)] = true;
        around->specialBubbleNumber[1] = static_cast<int>(OverlaySpecialType::web);
        around->CellSet();
        return;
    }
}

void CellControl::CloudAloneCheck() {
    if (!BubbleOn || specialBubbleNumber[0] != static_cast<int>(BaseSpecialType::cloud)) return;
    for (const CellControl* around : aroundCellControl)
        if (around && around->BubbleOn) return;
    Drop();
}

void CellControl::ChangeCurtain() {
    specialCount = specialCount != 1 ? 1 : 0;
    // The curtain's picture follows its state; its data stays the curtain overlay.
    if (const ResourceManager* resources = resourceManager.Get(); resources && gameObject()) {
        if (!renderersBound) BindRenderers();
        const auto& states = resources->cellTexCurrent_Special_2;
        const auto state = static_cast<std::size_t>(specialCount);
        ShowLayer(DrawOverlay, state < states.size() ? states[state] : nullptr);
    }
    PlaySound(*this, kSoundCurtain);
    if (ShowLog()) Debug::Log("{0}", specialCount);
}

void CellControl::RemoveMask() {
    if (ShowLog()) Debug::Log("");
    specialCount = -1;
    specialBubbleNumber[1] = static_cast<int>(OverlaySpecialType::none);
    specialCellSpriteRenderer_1.Clear();
    ShowLayers();
}

int CellControl::RandomOtherColor(int color) {
    std::array<int, kColorCount> others{};
    int count = 0;
    for (int c = 0; c < kColorCount; ++c)
        if (c != color) others[static_cast<std::size_t>(count++)] = c;
    return others[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

void CellControl::ChangeColor(bool isRandom, bool isDuet, int newColor1, int newColor2) {
    // A late change (a flight that lands after its target was popped) finds no bubble: nothing to paint.
    if (!BubbleOn || colorNumber[0] < 0) return;
    if (isRandom) {
        newColor1 = RandomOtherColor(colorNumber[0]);
        if (isDuet) newColor2 = RandomOtherColor(newColor1);
        PlaySound(*this, kSoundRandomColor);
    } else {
        PlaySound(*this, kSoundColor);
    }
    if (ShowLog()) Debug::Log("{0} -> {1}", colorNumber[0], newColor1);
    colorNumber[0] = newColor1;
    cellSpriteRenderer_0 = {CellSpriteLayer::Table::Bubble, newColor1};
    if (isDuet) {
        colorNumber[1] = newColor2;
        cellSpriteRenderer_1 = {CellSpriteLayer::Table::Duet, newColor2};
        specialBubbleNumber[0] = static_cast<int>(BaseSpecialType::duet);
    }
    ShowLayers();
}

void CellControl::ChangeAroundColorsRandom() {
    if (ShowLog()) Debug::Log("");
    for (CellControl* around : aroundCellControl) {
        if (!around || !around->BubbleOn || around->specialBubbleNumber[0] != static_cast<int>(BaseSpecialType::none) ||
            around->specialBubbleNumber[1] != static_cast<int>(OverlaySpecialType::none))
            continue;
        around->ChangeColor(true, false, 0, 0);
        around->PlayEffectQF3(3, false);
    }
}

void CellControl::ChangeToGlue() {
    // Glue that lands after its target was popped has nothing to stick to.
    if (!BubbleOn) return;
    if (ShowLog()) Debug::Log("");
    specialBubbleNumber[1] = static_cast<int>(OverlaySpecialType::glue);
    specialCellSpriteRenderer_1 = {CellSpriteLayer::Table::Overlay, static_cast<int>(OverlaySpecialType::glue)};
    ShowLayers();
    PlayEffectQF3(3, false);
    PlaySound(*this, kSoundGlue);
}
