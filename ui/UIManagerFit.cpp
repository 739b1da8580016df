// The screen fit of the level being played (the camera from the level's columns, the board's frame, the
// shooter and the backgrounds) and the level's background picture.
#include "editor/EditorStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "ui/ScaleAnalyser.h"
#include "ui/UIManager.h"

namespace {

constexpr float kCameraDepth = -10;

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

void Scale(engine::GameObject* object, const std::optional<engine::Vector3>& scale) {
    if (object && scale) object->transform()->localScale = *scale;
}

void Size(engine::GameObject* object, const std::optional<engine::Vector2>& size) {
    if (!object || !size) return;
    if (engine::RectTransform* rect = RectOf(object)) rect->sizeDelta = *size;
}

// Background `index` in place of `shown` under `parent`, at child position `sibling`; the old one goes.
engine::GameObject* ReplaceBackground(engine::GameObject* parent, engine::GameObject* shown, int sibling, int index) {
    if (!parent) return shown;
    const std::string path = Format(GlobalDefine::resBackground, index);
    engine::GameObject* placed = engine::Templates::Instantiate(path, parent);
    if (!placed) {
        Debug::LogWarning("No background {0}: the one shown stays", path);
        return shown;
    }
    placed->SetSiblingIndex(sibling);
    placed->transform()->localPosition = {0, 0, 0};
    if (shown && shown != placed) {
        // The new picture stands as the old one was fitted until the next fit.
        placed->transform()->localScale = shown->transform()->localScale;
        engine::GameObject::Destroy(shown);
    }
    return placed;
}

}  // namespace

void UIManager::ResolutionSet() {
    GameManager& game = *gameManager();
    ScreenFitScene scene;
    scene.gridSizeX = game.gridSizeX;
    scene.isPixelLevel = game.isPixelLevel;
    scene.currentBgIndex = game.currentBgIndex;
    // Inside the level editor the fit simulates the device the author chose.
    scene.isLevelEditor = CSVReader::isLevelEditor;
    scene.landscapeMode = EditorStatic::landscapeMode;
    scene.deviceRatio = EditorStatic::deviceRatio;
    scene.deviceHeight = EditorStatic::deviceHeight;
    scene.cameraRatio = EditorStatic::cameraRatio;
    scene.topBarSpriteWidth = topBarSpriteWidth;
    scene.topBgHeight = topBarHeight;
    scene.itemPosDefault = itemPosDefault;
    scene.itemPosEditor = itemPosEditor;
    for (const engine::Ref<engine::GameObject>& icon : itemIcon)
        scene.itemCurrentX.push_back(RectOf(icon.Get()) ? RectOf(icon.Get())->anchoredPosition.x : 0);
    ScreenFitOutput out;
    ScreenFit::ResolutionSet(*this, *ScaleAnalyser::Instance(), scene, out);

    game.screenSizeValue = out.screenSizeValue;
    if (engine::Camera* camera = engine::Camera::main()) ScreenFit::ApplyCamera(*camera, out);
    Scale(gameBackground.Get(), out.gameBackgroundScale);
    Size(gameBackground.Get(), out.gameBackgroundSize);
    if (CellManager* cells = game.cellManager) {
        cells->bottomCellheight = out.bottomCellheight;
        cells->cameraMaxPosition = out.cameraMaxPosition;
        // The top of the screen: the colour pool counts only the rows below it.
        if (cells->borderPointDown) cells->borderPointDown->localPosition = {0, defaultCameraSize, -kCameraDepth};
    }
    if (CellMaker* maker = game.cellMaker) {
        maker->cellBoxFrame.defaultCameraSize = defaultCameraSize;
        maker->cellBoxFrame.topUIHeight = topBarHeight;
        if (engine::Transform* bar = maker->cellBoxFrame.topBar) {
            const engine::Vector3 scale = bar->localScale;
            bar->localScale = {out.topBarScaleX, scale.y, scale.z};
        }
    }
    // A light's row blast reaches across the level's columns.
    if (game.lazerEffect) game.lazerEffect->transform()->localScale = out.lazerEffectScale;
    for (std::size_t i = 0; i < itemIcon.size() && i < out.itemPositions.size(); ++i)
        if (engine::RectTransform* icon = RectOf(itemIcon[i].Get())) icon->anchoredPosition = out.itemPositions[i];
    if (BubbleShooter* shooter = game.bubbleShooter) {
        shooter->pointerAngleMin = out.pointerAngleMin;
        shooter->magnitudeAdjust = out.magnitudeAdjust;
        shooter->electricBoxSize = out.electricBoxSize;
        shooter->transform()->localScale = out.shooterObjectScale;
        if (shooter->targetOutline) shooter->targetOutline->transform()->localScale = out.targetOutlineScale;
        if (shooter->guideLineEnableBox)
            shooter->guideLineEnableBox->transform()->localScale =
                out.smallGuideLine ? shooter->guideLineScaleSmall : shooter->guideLineScaleDefault;
    }
}

void UIManager::SetBackgroundImage(int index) {
    // The scene's own background is background 0.
    if (!CSVReader::isLevelEditor && index == 0) return;
    Debug::Log("{0}", index);
    if (bgParentTitle && titleBackground) titleBackground = ReplaceBackground(bgParentTitle.Get(), titleBackground.Get(), 0, index);
    gameBackground = ReplaceBackground(bgParentGame.Get(), gameBackground.Get(), 1, index);
}
