/*
 * Tints the listed cover images and the grid camera's background, skipping references that are not
 * set.
 */
#include "editor/UITheme.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

void UITheme::SetTheme() {
    for (auto& image : blackImage)
        if (engine::Image* shown = image.Get()) shown->color = blackColor;
    if (engine::Camera* camera = gridBack.Get()) camera->backgroundColor = gridBackColor;
}
