/*
 * Turns a cell's values into what its sprite layers show and links the cell to its neighbours in
 * the editor's pool. CellReset and SetStoredCode change the values; CellSet then picks a sprite
 * for each layer and ends with AroundCellSet. SetStoredCode draws nothing itself, so a CellSet has
 * to follow before the change is seen. The bucket search reads the editor's stored codes, not the
 * cells' own values, and leaves a colorPopAdded mark that the next CellSet clears.
 */
#include "editor/CellControl_Editor.h"

#include "editor/EditorGrid.h"
#include "editor/EditorManager.h"
#include "editor/RefManager_Editor.h"
#include "editor/ResourceManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Debug.h"

namespace {

constexpr int kDuet = static_cast<int>(BaseSpecialType::duet);
constexpr int kCurtain = static_cast<int>(OverlaySpecialType::curtain);
constexpr int kMask = static_cast<int>(OverlaySpecialType::mask);
constexpr int kFirstCounter = 5;
constexpr int kLastCounter = 13;

// A null sprite switches the layer off, so callers clear a layer by passing nothing; a layer that
// is not linked is skipped.
void Show(const engine::Ref<engine::SpriteRenderer>& layer, const ResourceManager_Editor::SpritePtr& sprite) {
    engine::SpriteRenderer* renderer = layer.Get();
    if (!renderer) return;
    renderer->sprite = sprite;
    renderer->SetEnabled(sprite != nullptr);
}

}  // namespace

// Looks up only what is still missing, so references the grid maker has set are kept. If no
// RefManager_Editor exists yet, the next CellSet tries again.
void CellControl_Editor::FindManagers() {
    if (resourceManager && editorManager) return;
    RefManager_Editor* refs = RefManager_Editor::Instance();
    if (!refs) return;
    if (!resourceManager) resourceManager = refs->resourceManager_Editor;
    if (!editorManager) editorManager = refs->editorManager;
}

void CellControl_Editor::CellSet() {
    FindManagers();
    colorPopAdded = false;
    countBubbleLabel.clear();
    const ResourceManager_Editor* resources = resourceManager.Get();
    using Sprite = ResourceManager_Editor::SpritePtr;
    // These start null and are filled only when the values call for them, so whatever a layer
    // showed before is switched off below. An empty cell, or one without resources, hides all five
    // layers.
    Sprite bubble, second, base, overlay, counter;
    if (BubbleOn && resources) {
        const int kind = specialBubbleNumber[0];
        const auto colour = [&](const auto& table, int index) {
            return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
        };
        // Base kind -1 is a plain bubble in its first colour. The duet adds its second colour from
        // a table of its own, and other kinds show a base sprite in place of the bubble. A colour
        // number outside its table gives no sprite.
        if (kind == -1 || kind == kDuet) bubble = colour(resources->ballSprite, colorNumber[0]);
        if (kind == kDuet) second = colour(resources->duetBubbleSprite, colorNumber[1]);
        if (kind != -1 && kind != kDuet) base = ResourceManager_Editor::At(resources->specialBubbleSprite_0, kind);
        const int cover = specialBubbleNumber[1];
        if (cover >= kFirstCounter && cover <= kLastCounter) {
            // Overlay kinds 5 to 13 are counters for 1 to 9: kind 7 gives the label 3 and
            // counterSprite[3]. The index is not checked, so that table must hold at least ten
            // entries.
            countBubbleLabel = std::to_string(cover - 4);
            counter = resources->counterSprite[static_cast<std::size_t>(cover - 4)];
        } else if (cover >= 0) {
            overlay = ResourceManager_Editor::At(resources->specialBubbleSprite_1, cover);
        }
    }
    Show(cellSpriteRenderer_0, bubble);
    Show(cellSpriteRenderer_1, second);
    Show(specialCellSpriteRenderer_0, base);
    Show(specialCellSpriteRenderer_1, overlay);
    Show(countBubbleRenderer, counter);
    if (engine::SpriteRenderer* layer = specialCellSpriteRenderer_1.Get(); layer && resources) {
        // A curtain or a mask lets the bubble under it show through.
        const int cover = BubbleOn ? specialBubbleNumber[1] : -1;
        const engine::Color tint = cover == kCurtain || cover == kMask ? resources->transparentColor : resources->defaultColor;
        // Only the alpha is compared: a layer whose alpha already matches keeps its present
        // colour.
        if (layer->color.a != tint.a) layer->color = tint;
    }
    AroundCellSet();
}

void CellControl_Editor::CellReset() {
    specialBubbleNumber = {-1, -1};
    colorNumber = {0, -1};
    specialCount = -1;
    BubbleOn = false;
    colorPopAdded = false;
    CellSet();
}

// Links are cleared first, so a border cell keeps no old neighbour. While the grid is being built,
// neighbours not yet in the pool stay null; Co_CreateGrid calls this again once the pool is
// complete.
void CellControl_Editor::AroundCellSet() {
    for (auto& around : aroundCellControl) around = nullptr;
    const EditorManager* editor = editorManager.Get();
    if (!editor) return;
    const int width = editor->gridSizeX;
    const int height = editor->gridSizeY;
    const auto& pool = editor->cellControlPool;
    if (cellNumber < 0 || cellNumber >= static_cast<int>(pool.size())) return;
    const auto around = EditorGrid::Neighbours(cellNumber, width, height);
    for (std::size_t i = 0; i < around.size(); ++i)
        if (around[i] != EditorGrid::noCell && around[i] < static_cast<int>(pool.size()))
            aroundCellControl[i] = pool[static_cast<std::size_t>(around[i])];
}

CellCode CellControl_Editor::StoredCode() const {
    CellCode code;
    code.bubbleOn = BubbleOn;
    code.baseKind = specialBubbleNumber[0];
    code.overlayKind = specialBubbleNumber[1];
    code.color0 = colorNumber[0];
    code.color1 = colorNumber[1];
    return code;
}

// Values the cell holds but does not show are levelled out, so they cannot make two cells differ.
CellCode CellControl_Editor::GetCellData() const { return EditorGrid::CompareCode(StoredCode()); }

std::vector<CellControl_Editor*> CellControl_Editor::FindSameCells(const CellCode& cellData) {
    std::vector<CellControl_Editor*> found;
    EditorManager* editor = editorManager.Get();
    if (!editor) return found;
    // The search runs over cellData with the grid's sizes, so the codes are fitted to the grid
    // before it starts.
    editor->FitCellData();
    const auto& pool = editor->cellControlPool;
    for (int index : EditorGrid::SameCodeRegion(editor->cellData, editor->gridSizeX, editor->gridSizeY, cellNumber, cellData)) {
        if (index >= static_cast<int>(pool.size())) continue;
        CellControl_Editor* cell = pool[static_cast<std::size_t>(index)];
        cell->colorPopAdded = true;
        found.push_back(cell);
    }
    return found;
}

void CellControl_Editor::SetStoredCode(const CellCode& code) {
    BubbleOn = code.bubbleOn;
    specialBubbleNumber = {code.baseKind, code.overlayKind};
    colorNumber = {code.color0, code.color1};
    // A CellCode carries no count, so the old one must not survive into the new content.
    specialCount = -1;
}

void CellControl_Editor::ShowCursorLine(bool shown) {
    if (engine::GameObject* line = cursorLine.Get(); line && line->activeSelf() != shown) line->SetActive(shown);
}

void CellControl_Editor::IAmClicked() const { Debug::Log("{0}", cellNumber); }
