#include "scenes/GameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "scenes/BoardTemplates.h"
#include "scenes/GridBlocks.h"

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
    return objects;
}

}  // namespace scenes
