/*
 * Splits a number into decimal figures from the ones upwards, one renderer per figure, each placed
 * further left.
 */
#include "editor/RowNumLabel.h"

#include "editor/RefManager_Editor.h"
#include "editor/ResourceManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void RowNumLabel::SetNumber(int value) {
    number = value;
    const ResourceManager_Editor* resources = nullptr;
    if (RefManager_Editor* refs = RefManager_Editor::Instance()) resources = refs->resourceManager_Editor.Get();
    int rest = value;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        engine::SpriteRenderer* figure = figures[i].Get();
        if (!figure) continue;
        // The ones figure shows even for 0, while leading zeros stay hidden. For 305 the rest runs
        // 305, 30, 3, giving 5, 0, 3; for 7 it is 0 from the tens on.
        const bool shown = i == 0 || rest > 0;
        figure->sprite = shown && resources ? resources->digitSprite[static_cast<std::size_t>(rest % 10)] : nullptr;
        figure->SetEnabled(shown && figure->sprite != nullptr);
        figure->transform()->localPosition = {-figureWidth * static_cast<float>(i), 0, 0};
        rest /= 10;
    }
}
