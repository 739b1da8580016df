/*
 * Links a cell to its six hex neighbours and turns the cell's data into its look. CellSet is the
 * centre: it chooses one table entry per sprite layer from the bubble flag, colours and kinds,
 * then ShowLayers asks ResourceManager for the sprites and hands them to the renderers. Renderers,
 * the black hole marker and the outline ring are made on first need and kept for reuse.
 * FindReference has to find a ResourceManager before pictures can appear; until then only the
 * chosen layers are stored.
 */
#include "game/CellControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

void CellControl::AroundCellSet(const std::vector<CellControl*>& pool, int lastLine) {
    const int n = cellNumber;
    const int x = gridX;
    const int y = gridY;
    // The row shift decides which columns touch. Cell 130 (row 2, column 2) has 193 and 194 below
    // it, while cell 65 (row 1, column 1) has 129 and 130.
    const int odd = y % 2;  // odd rows are shifted half a cell to the right
    auto at = [&pool](int number) -> CellControl* {
        return number >= 0 && number < static_cast<int>(pool.size()) ? pool[number] : nullptr;
    };
    if (x > 0) aroundCellControl[Left] = at(n - 1);
    if (x <= kColumns - 2) aroundCellControl[Right] = at(n + 1);
    if (y < lastLine) {
        // An even row has no lower left neighbour in column 0, and an odd row has no lower right
        // one in column 63. Without these tests the number would wrap to a cell at the opposite
        // edge.
        if (x > 0 || odd) aroundCellControl[LowerLeft] = at(n - (y + 1) % 2 + kColumns);
        if (!(x > kColumns - 2 && odd)) aroundCellControl[LowerRight] = at(n + odd + kColumns);
    }
    if (y >= 1) {
        if (x > 0 || odd) aroundCellControl[UpperLeft] = at(n - (y - 1) % 2 - kColumns);
        if (!(x > kColumns - 2 && odd)) aroundCellControl[UpperRight] = at(n + odd - kColumns);
    }
}

void CellControl::CellSet() {
    countBubbleLabel.clear();
    // Hidden first because cells are reused: a marker from an earlier black hole would otherwise
    // stay over the new look.
    if (blackHole) blackHole->SetActive(false);

    // Only the look is cleared here. Colours and kinds keep their old values, so readers must test
    // BubbleOn before trusting them.
    if (!BubbleOn) {
        cellSpriteRenderer_0.Clear();
        cellSpriteRenderer_1.Clear();
        specialCellSpriteRenderer_0.Clear();
        specialCellSpriteRenderer_1.Clear();
        if (gameObject()) gameObject()->layer = kLayerCellOff;
    } else {
        const int base = specialBubbleNumber[0];
        if (base == static_cast<int>(BaseSpecialType::blackHole)) {
            cellSpriteRenderer_0.Clear();
            cellSpriteRenderer_1.Clear();
            specialCellSpriteRenderer_0.Clear();
            // This changes the cell's data, not just its look: the former colour is lost, and a
            // later plain bubble here needs a new one.
            colorNumber[0] = -1;
            if (!blackHole) InstantiateBlackHole();
            if (blackHole) blackHole->SetActive(true);
        } else if (base == static_cast<int>(BaseSpecialType::duet)) {
            cellSpriteRenderer_0 = {CellSpriteLayer::Table::Bubble, colorNumber[0]};
            cellSpriteRenderer_1 = {CellSpriteLayer::Table::Duet, colorNumber[1]};
            specialCellSpriteRenderer_0.Clear();
        } else if (base == static_cast<int>(BaseSpecialType::none)) {
            cellSpriteRenderer_0 = {CellSpriteLayer::Table::Bubble, colorNumber[0]};
            cellSpriteRenderer_1.Clear();
            specialCellSpriteRenderer_0.Clear();
        } else {
            // Stone, iron and cloud have no colour of their own: they never match.
            cellSpriteRenderer_0.Clear();
            cellSpriteRenderer_1.Clear();
            specialCellSpriteRenderer_0 = {CellSpriteLayer::Table::Base, base};
            colorNumber[0] = -1;
        }
        if (gameObject()) gameObject()->layer = kLayerCellOn;

        const int overlay = specialBubbleNumber[1];
        if (overlay == static_cast<int>(OverlaySpecialType::none)) {
            specialCellSpriteRenderer_1.Clear();
        } else if (IsCounterOverlay(overlay)) {
            specialCellSpriteRenderer_1.Clear();
            // Overlay 5 gives "1" and overlay 13 gives "9".
            countBubbleLabel = std::to_string(overlay - 4);
        } else {
            specialCellSpriteRenderer_1 = {CellSpriteLayer::Table::Overlay, overlay};
        }
    }
    // Both marks end with each refresh, so a caller that needs `selected` to last must set it
    // after CellSet.
    secondBubblePop = false;
    selected = false;
    ShowLayers();
}

void CellControl::ShowLayers() {
    const ResourceManager* resources = resourceManager.Get();
    if (!resources || !gameObject()) return;
    if (!renderersBound) BindRenderers();
    ShowLayer(DrawBubble, resources->SpriteOf(cellSpriteRenderer_0));
    ShowLayer(DrawSecond, resources->SpriteOf(cellSpriteRenderer_1));
    ShowLayer(DrawBase, resources->SpriteOf(specialCellSpriteRenderer_0));
    ShowLayer(DrawOverlay, resources->SpriteOf(specialCellSpriteRenderer_1));
    const int overlay = specialBubbleNumber[1];
    // The overlay number outlives its bubble, so without the BubbleOn test an emptied counter cell
    // would still show its number.
    const bool counter = BubbleOn && IsCounterOverlay(overlay);
    ShowLayer(DrawCount, counter ? resources->CounterSprite(overlay - 4) : nullptr);
}

void CellControl::BindRenderers() {
    // Set before the search, so a cell without a sprite child is searched once and then relies on
    // renderers made by ShowLayer.
    renderersBound = true;
    const engine::GameObject* sprites = gameObject()->Find(kSpriteChild);
    if (!sprites) return;
    const std::vector<engine::SpriteRenderer*> found = sprites->GetComponents<engine::SpriteRenderer>();
    for (std::size_t i = 0; i < found.size() && i < layerRenderers.size(); ++i) layerRenderers[i] = found[i];
}

void CellControl::ShowLayer(LayerSlot layer, std::shared_ptr<engine::Sprite> sprite) {
    // A reference to the slot, so that a renderer made below is remembered for the next call.
    engine::SpriteRenderer*& renderer = layerRenderers[static_cast<std::size_t>(layer)];
    if (!renderer) {
        // Most cells of a big store never hold a bubble: their renderers are not made until they do.
        if (!sprite) return;
        renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
        renderer->sortingOrder = kSortingOrderBubble + static_cast<int>(layer);
    }
    // Must come before the move on the next line, which leaves `sprite` empty.
    renderer->SetEnabled(sprite != nullptr);
    renderer->sprite = std::move(sprite);
}

void CellControl::InstantiateBlackHole() {
    if (blackHole || !gameObject()) return;
    const ResourceManager* resources = resourceManager.Get();
    if (resources && !resources->blackHole.empty())
        blackHole = engine::Templates::Instantiate(resources->blackHole, gameObject());
    if (!blackHole) blackHole = engine::GameObject::Create("BlackHole", gameObject());
    // Starts hidden; CellSet switches it on once the cell really is a black hole.
    blackHole->SetActive(false);
}

void CellControl::ShowOutLine(bool shown) {
    if (!outLine) {
        // Hiding a ring that was never made needs no work, so none is created for it.
        if (!shown || !gameObject()) return;
        const ResourceManager* resources = resourceManager.Get();
        if (resources && !resources->outLine.empty()) outLine = engine::Templates::Instantiate(resources->outLine, gameObject());
        if (!outLine) return;
    }
    if (outLine->activeSelf() != shown) outLine->SetActive(shown);
    // Listed every time it is shown (a new outline comes shown): the list is emptied as they are hidden.
    if (PoolManager* pools = Pools(); pools && shown) pools->outlinedCellControlPool.push_back(this);
}

void CellControl::SetShown(bool shown) {
    if (gameObject() && gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

bool CellControl::IsShown() const { return gameObject() && gameObject()->activeSelf(); }

void CellControl::FindReference() {
    // A failed search leaves the reference unset, and the next call tries again.
    if (resourceManager) return;
    if (ResourceManager* resources = engine::FindObjectOfType<ResourceManager>()) resourceManager = engine::Ref<ResourceManager>(resources);
}
