#include "scenes/GameScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "scenes/BoardSprites.h"
#include "scenes/BoardTemplates.h"
#include "scenes/GridBlocks.h"
#include "ui/LanguageManager.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr float kWallHeight = 200;  // far below any row the board can grow to
constexpr float kWallWidth = 1;

engine::RectTransform* RectOf(GameObject* object) { return dynamic_cast<engine::RectTransform*>(object->transform()); }

// One side's wall: a box standing outside the board, its inner face on the object's position.
engine::Transform* Wall(const char* name, GameObject* parent, float side) {
    GameObject* wall = GameObject::Create(name, parent);
    wall->layer = kLayerLineReflectWall;
    wall->tag = "Wall";
    auto* box = wall->AddComponent<engine::BoxCollider2D>();
    box->size = {kWallWidth, kWallHeight};
    box->offset = {side * kWallWidth * 0.5f, -kWallHeight * 0.5f + 1};
    return wall->transform();
}

void BuildLoadingPanel(GameObject* canvas, CellMaker& maker) {
    GameObject* panel = GameObject::Create("LoadingPanel", canvas, true);
    RectOf(panel)->Stretch();
    maker.loadingPanel = panel;
    maker.loadingBlack = panel->AddComponent<engine::Image>();
    maker.loadingBlack->color = maker.hideColor;

    GameObject* position = GameObject::Create("LoadingPosition", panel, true);
    RectOf(position)->Place({0.5f, 0.5f}, {520, 120}, maker.loadingPositionTitle);
    maker.loadingPosition = RectOf(position);

    GameObject* back = GameObject::Create("LoadingGage", position, true);
    RectOf(back)->Place({0.5f, 0.5f}, {500, 28});
    back->AddComponent<engine::Image>()->color = engine::Color(0.16f, 0.12f, 0.3f, 1);

    GameObject* fill = GameObject::Create("LoadingSlider", position, true);
    RectOf(fill)->Place({0.5f, 0.5f}, {492, 20});
    auto* slider = fill->AddComponent<engine::Image>();
    slider->type = engine::Image::Type::Filled;
    slider->fillMethod = engine::FillMethod::Horizontal;
    slider->fillOrigin = engine::FillOriginLeft;
    slider->fillAmount = 0;
    slider->color = engine::Color(1.0f, 0.78f, 0.25f, 1);
    maker.loadingSlider = slider;

    GameObject* label = GameObject::Create("loadingText", position, true);
    RectOf(label)->Place({0.5f, 0.5f}, {500, 44}, {0, 44});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 30;
    text->alignment = engine::TextAlign::MiddleCenter;
    text->color = engine::Color::White();
    label->SetActive(false);
    maker.loadingText = text;
    panel->SetActive(false);
}

engine::SpriteRenderer* Picture(GameObject* object, std::string_view sprite, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::AtlasRegistry::Current().FindSprite(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// The shooter below the board: its two bubbles, the guide line of three segments (to the first wall, and
// one per bounce) with their dots, and the landing outline.
BubbleShooter* BuildShooter(engine::Scene& scene, const GameSceneObjects& objects) {
    constexpr int kSegments = 3;
    constexpr int kOrder = 20;  // above the board's bubbles
    GameObject* shooterObject = GameObject::CreateInScene("BubbleShooter", scene);
    shooterObject->transform()->localPosition = {0, -17.5f, 0};
    auto* shooter = shooterObject->AddComponent<BubbleShooter>();
    shooter->cellManager = objects.cellManager;
    shooter->poolManager = objects.poolManager;
    shooter->resourceManager = objects.resourceManager;

    GameObject* current = GameObject::Create("Bubble_0", shooterObject);
    shooter->bubbleSprite[0] = Picture(current, "", kOrder + 1);
    shooter->bubbleSpriteTransform[0] = current->transform();
    shooter->shooterRotater = GameObject::Create("ShooterRotater", shooterObject);
    GameObject* next = GameObject::Create("Bubble_1", shooter->shooterRotater);
    next->transform()->localPosition = {-1.2f, -0.6f, 0};
    shooter->bubbleSprite[1] = Picture(next, "", kOrder + 1);
    shooter->bubbleSpriteTransform[1] = next->transform();
    shooter->animator = shooterObject->AddComponent<engine::Animator>();
    shooter->animator->AddState("Idle", 1, true);
    shooter->animator->AddState("Rotate", 0.25f, false, "Idle");
    shooter->animator->AddTransition(engine::AnimatorTransition::OnTrigger("Idle", "Rotate", "Rotate"));
    shooter->animator->AddTransition(engine::AnimatorTransition::OnTrigger("Rotate", "Idle", "Idle"));
    shooter->animator->AddEvent("Rotate", 1, [shooter] { shooter->ChangeFinish(); });

    shooter->guideLineEnableBox = GameObject::Create("GuideLine", shooterObject);
    for (int i = 0; i < kSegments; ++i) {
        GameObject* segment = GameObject::Create("GuideLine_" + std::to_string(i), shooter->guideLineEnableBox);
        GameObject* dots = GameObject::Create("Dots", segment);
        for (int k = 0; k < shooter->guideDotLength; ++k)
            Picture(GameObject::Create("Dot", dots), BoardSpriteNames::guideDot, kOrder)->gameObject()->SetActive(false);
        shooter->guideLineTransform.push_back(segment->transform());
        shooter->guideLinebox.push_back(dots);
    }
    shooter->targetOutline = GameObject::CreateInScene("TargetOutline", scene);
    Picture(shooter->targetOutline, BoardSpriteNames::targetOutLine, kOrder);
    shooter->targetOutline->SetActive(false);
    shooter->CreateGuideLineDot();
    return shooter;
}

}  // namespace

GameSceneObjects BuildGameScene(engine::Scene& scene) {
    RegisterGridBlocks();
    engine::Physics2D& physics = engine::Physics2D::Current();
    physics.SetLayerName(CellControl::kLayerCellOn, "CellOn");
    physics.SetLayerName(CellControl::kLayerCellOff, "CellOff");
    physics.SetLayerName(kLayerLineReflectWall, "LineReflectWall");

    GameSceneObjects objects;
    GameObject* cameraObject = GameObject::CreateInScene("Main Camera", scene);
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, -9.9f, -10};
    objects.camera = cameraObject->AddComponent<engine::Camera>();
    objects.camera->orthographicSize = 10.4f;
    objects.camera->backgroundColor = engine::Color(0.12f, 0.14f, 0.26f, 1);

    GameObject* managers = GameObject::CreateInScene("Managers", scene);
    // The texts of every screen of the game scene come from the one language manager.
    GameObject::Create("LanguageManager", managers)->AddComponent<LanguageManager>();
    objects.poolManager = GameObject::Create("PoolManager", managers)->AddComponent<PoolManager>();
    GameObject* resources = GameObject::Create("ResourceManager", managers);
    objects.resourceManager = resources->AddComponent<ResourceManager>();

    objects.cellBox = GameObject::CreateInScene("CellBox", scene);
    GameObject* colliderBox = GameObject::Create("ColliderBox", objects.cellBox);
    colliderBox->transform()->localPosition = {0, 0.866f, 0};  // a row above row 0
    GameObject* cellBoxGrid = GameObject::Create("CellBoxGrid", objects.cellBox);
    GameObject* effectBox = GameObject::Create("EffectBox", objects.cellBox);
    GameObject* bubbleBox = GameObject::CreateInScene("BubbleBox", scene);

    GameObject* cellManagerObject = GameObject::Create("CellManager", managers);
    objects.cellManager = cellManagerObject->AddComponent<CellManager>();
    objects.cellManager->poolManager = objects.poolManager;
    objects.cellManager->effectBox = effectBox;
    objects.cellManager->bubbleBox = bubbleBox;
    SetUpBoardVisuals(*objects.cellManager, *objects.resourceManager);
    objects.resourceManager->Initialize();

    GameObject* walls = GameObject::CreateInScene("Walls", scene);
    GameObject* ballWalls = GameObject::Create("WallBallBounce", walls);
    GameObject* lineWalls = GameObject::Create("WallLineBounce", walls);

    CellMaker* maker = GameObject::Create("CellMaker", managers)->AddComponent<CellMaker>();
    objects.cellMaker = maker;
    maker->poolManager = objects.poolManager;
    maker->cellManager = objects.cellManager;
    maker->gridLabel = std::string(GridBlockNames::gridLabel);
    maker->addCellsLabel = std::string(GridBlockNames::addCellsLabel);
    maker->roofColliderPrefab = std::string(GridBlockNames::roofCollider);
    maker->colliderBox = colliderBox;
    maker->cellBox = objects.cellBox;
    maker->cellBoxGrid = cellBoxGrid;
    maker->wallBallBounce = {Wall("Left", ballWalls, -1), Wall("Right", ballWalls, 1)};
    maker->wallLineBounce = {Wall("Left", lineWalls, -1), Wall("Right", lineWalls, 1)};
    maker->loadingPositionTitle = {0, -420};
    maker->loadingPositionAddCells = {0, 0};

    GameObject* canvas = GameObject::CreateInScene("Canvas", scene, true);
    auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
    canvasComponent->matchWidthOrHeight = 1;
    canvasComponent->sortingOrder = 10;  // the loading panel covers the board
    BuildLoadingPanel(canvas, *maker);
    objects.loadingPanel = maker->loadingPanel;
    objects.bubbleShooter = BuildShooter(scene, objects);
    return objects;
}

}  // namespace scenes
