/*
 * Holds the picture state of a bubble that has left the board and draws it through a set of
 * optional renderers. TakeBubble stores the colours, kinds and state, SetPictures turns them into
 * sprites, and Bubble packs them up again for the next taker. Storing does not draw, so
 * SetPictures has to follow TakeBubble, and Awake has to run before it because the sprites come
 * from the resource manager found there. Parts the template leaves unset are skipped.
 */
#include "game/BubbleCopy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/FallingBubble.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "game/ResourceManager.h"

namespace {

// The mask's last state leaves nothing over the bubble; its earlier states follow the curtain's two.
constexpr int kMaskGone = 9;
constexpr int kMaskStateOffset = 2;

// An index outside the table gives no sprite, so a state of -1 hides the renderer instead of
// reading past the table.
std::shared_ptr<engine::Sprite> StateSprite(const ResourceManager& resources, int index) {
    const auto& table = resources.cellTexCurrent_Special_2;
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<engine::Sprite> Lookup(const ResourceManager* resources, CellSpriteLayer::Table table, int index) {
    // A colourless copy (a swallowed booster) has no bubble picture, and that is no missing sprite.
    if (!resources || index < 0) return nullptr;
    return resources->SpriteOf({table, index});
}

// The enabled flag is set first because the move on the next line leaves `sprite` empty.
void Show(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Sprite> sprite) {
    if (!renderer) return;
    renderer->SetEnabled(sprite != nullptr);
    renderer->sprite = std::move(sprite);
}

}  // namespace

void BubbleCopy::Awake() {
    gameManager = GameManager::Instance();
    resourceManager = SceneManagerOf(gameManager ? gameManager->resourceManager : nullptr);
}

// The label text set here lasts only until SetPictures, which writes it anew from the overlay
// kind.
void BubbleCopy::TakeBubble(const FallingBubble& bubble) {
    colorNum_0 = bubble.colorNum_0;
    colorNum_1 = bubble.colorNum_1;
    specialBubbleNumber = {bubble.baseKind, bubble.overlayKind};
    specialCount = bubble.specialCount;
    if (countBubbleLabel) countBubbleLabel->text = bubble.countBubbleLabel;
    if (blackHole) blackHole->SetActive(bubble.blackHoleShown);
}

// The position is the copy's own at this moment, not the one it was given, so whoever takes the
// bubble next continues from where this copy is now.
FallingBubble BubbleCopy::Bubble() const {
    FallingBubble bubble;
    if (gameObject()) bubble.position = gameObject()->transform()->position();
    bubble.colorNum_0 = colorNum_0;
    bubble.colorNum_1 = colorNum_1;
    bubble.baseKind = specialBubbleNumber[0];
    bubble.overlayKind = specialBubbleNumber[1];
    bubble.specialCount = specialCount;
    if (countBubbleLabel) bubble.countBubbleLabel = countBubbleLabel->text;
    bubble.blackHoleShown = blackHole && blackHole->activeSelf();
    return bubble;
}

// Each branch sets all three base renderers, hiding those it does not use; otherwise a copy that
// is filled again would still show parts of its earlier bubble.
void BubbleCopy::SetPictures() {
    using Table = CellSpriteLayer::Table;
    const ResourceManager* resources = resourceManager.Get();
    const int base = specialBubbleNumber[0];
    if (base == static_cast<int>(BaseSpecialType::none)) {
        Show(cellSpriteRenderer_0, Lookup(resources, Table::Bubble, colorNum_0));
        Show(cellSpriteRenderer_1, nullptr);
        Show(SpecialCellSpriteRenderer_0, nullptr);
    } else if (base == static_cast<int>(BaseSpecialType::duet)) {
        Show(cellSpriteRenderer_0, Lookup(resources, Table::Bubble, colorNum_0));
        Show(cellSpriteRenderer_1, Lookup(resources, Table::Duet, colorNum_1));
        Show(SpecialCellSpriteRenderer_0, nullptr);
    } else {
        Show(cellSpriteRenderer_0, nullptr);
        Show(cellSpriteRenderer_1, nullptr);
        Show(SpecialCellSpriteRenderer_0, Lookup(resources, Table::Base, base));
    }

    const int overlay = specialBubbleNumber[1];
    std::shared_ptr<engine::Sprite> overlaySprite;
    std::string counter;
    if (IsCounterOverlay(overlay)) {
        // The same number as the bubble showed on the board.
        counter = std::to_string(overlay - 4);
    } else if (overlay == static_cast<int>(OverlaySpecialType::curtain)) {
        if (resources) overlaySprite = StateSprite(*resources, specialCount);
    } else if (overlay == static_cast<int>(OverlaySpecialType::mask)) {
        // Mask state 0 draws table entry 2 and state 8 entry 10; state 9 draws nothing.
        if (resources && specialCount != kMaskGone)
            overlaySprite = StateSprite(*resources, specialCount + kMaskStateOffset);
    } else if (overlay != static_cast<int>(OverlaySpecialType::none)) {
        overlaySprite = Lookup(resources, Table::Overlay, overlay);
    }
    Show(SpecialCellSpriteRenderer_1, std::move(overlaySprite));
    if (countBubbleLabel) countBubbleLabel->text = counter;
    // An empty `counter` means the overlay is no counter, which hides the number sprite.
    Show(countBubbleSprite, resources && !counter.empty() ? resources->CounterSprite(overlay - 4) : nullptr);
}

// Base and overlay pictures keep their own colour.
void BubbleCopy::SetBubbleColor(engine::Color color) {
    for (engine::SpriteRenderer* renderer : {cellSpriteRenderer_0, cellSpriteRenderer_1})
        if (renderer) renderer->color = color;
}

engine::Color BubbleCopy::BubbleColor() const {
    return cellSpriteRenderer_0 ? cellSpriteRenderer_0->color : engine::Color::White();
}
