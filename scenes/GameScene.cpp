#include "scenes/GameScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/AtlasRelease.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "foundation/VersionManager.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/GameThemes.h"
#include "game/LevelPlay.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "game/TitleManager.h"
#include "game/TutorialManager.h"
#include "scenes/BackgroundPainting.h"
#include "scenes/BoardRoof.h"
#include "scenes/BoardSnapshot.h"
#include "scenes/BoardSprites.h"
#include "scenes/BoardTemplates.h"
#include "scenes/BoosterControls.h"
#include "scenes/GameHud.h"
#include "scenes/GamePopups.h"
#include "scenes/GalleryScreens.h"
#include "scenes/GameSceneWiring.h"
#include "scenes/GameTutorialHints.h"
#include "scenes/GridBlocks.h"
#include "scenes/MainEventsBar.h"
#include "scenes/MainScreen.h"
#include "scenes/PopupCanvasFit.h"
#include "scenes/MetaManagers.h"
#include "scenes/ResultPopups.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesScene.h"
#include "scenes/ShooterQueueMotion.h"
#include "scenes/Sounds.h"
#include "scenes/TestPanel.h"
#include "scenes/TitlePainting.h"
#include "scenes/TitleScene.h"
#include "scenes/TouchArea.h"
#include "ui/LanguageManager.h"
#include "ui/ScaleAnalyser.h"
#include "ui/ScreenPixels.h"
#include "ui/UIManager.h"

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

// A bubble that grows to its size whenever it is shown, and then keeps it.
engine::Animator* GrowIn(GameObject* bubble) {
    constexpr float kGrowSeconds = 0.2f;
    auto* animator = bubble->AddComponent<engine::Animator>();
    engine::AnimatorState& appear = animator->AddState("Appear", kGrowSeconds);
    engine::KeyframeTrack scale;
    scale.property = engine::AnimProperty::Scale;
    scale.keys = {{0, {0, 0, 0, 0}}, {1, {1, 1, 0, 0}}};
    appear.tracks.push_back(scale);
    return animator;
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

    // The two bubbles of the queue stand side by side on the shooter and trade places when it rotates; a
    // bubble shown anew (the next one, after a shot) grows in.
    auto* motion = shooterObject->AddComponent<ShooterQueueMotion>();
    motion->bubbleShooter = shooter;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        GameObject* bubble = GameObject::Create("Bubble_" + std::to_string(slot), shooterObject);
        bubble->transform()->localPosition = slot == 0 ? motion->currentPosition : motion->nextPosition;
        shooter->bubbleSprite[slot] = Picture(bubble, "", kOrder + 1);
        shooter->bubbleSpriteTransform[slot] = bubble->transform();
        shooter->bubbleSpriteAnimator[slot] = GrowIn(bubble);
    }
    shooter->shooterRotater = GameObject::Create("ShooterRotater", shooterObject);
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

// A blast drawn where a bomb or a row blast goes off: one picture swelling and fading. The hits move it to
// the cell and switch it off and on, which plays it again.
GameObject* SceneBlast(const char* name, GameObject* parent, std::string_view sprite, float fromSize, float toSize) {
    constexpr int kEffectOrder = 30;  // over the bubbles and the shooter
    GameObject* blast = GameObject::Create(name, parent);
    blast->SetActive(false);
    auto* emitter = blast->AddComponent<engine::ParticleEmitter>();
    emitter->sprite = engine::AtlasRegistry::Current().FindSprite(sprite);
    emitter->sortingOrder = kEffectOrder;
    emitter->duration = emitter->startLifetime = 0.5f;
    emitter->bursts = {{0, 1}};
    emitter->maxParticles = 1;
    emitter->startSpeedMin = emitter->startSpeedMax = 0;
    emitter->sizeOverLifeStart = fromSize;
    emitter->sizeOverLifeEnd = toSize;
    emitter->colorOverLifeEnd = engine::Color(1, 1, 1, 0);
    return blast;
}

// A light's row blast. Its beam spans the store's 64 columns when its holder, the game's laser effect, has
// scale 1; the screen fit scales the holder to the level's columns (and past the screen's sides on a phone).
GameObject* RowBlast(GameObject* parent) {
    GameObject* holder = GameObject::Create("LazerEffect", parent);
    holder->SetActive(false);
    GameObject* beam = SceneBlast("Beam", holder, BoardSpriteNames::laser, 1.0f, 1.2f);
    beam->SetActive(true);
    const auto* emitter = beam->GetComponent<engine::ParticleEmitter>();
    const float length = emitter && emitter->sprite ? emitter->sprite->worldSize().x : 1.0f;
    beam->transform()->localScale = {static_cast<float>(CellControl::kColumns) / length, 1, 1};
    return holder;
}

// The effect sounds on one source and the music on another.
AudioManager* BuildAudioManager(GameObject* managers) {
    GameObject* object = GameObject::Create("AudioManager", managers);
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioSource = object->AddComponent<engine::AudioSource>();
    audio->musicAudioSource = GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
    PaintSounds(*audio);
    return audio;
}

// The references through which the managers reach each other, held by the hub of the scene.
void SetGameManagerReferences(GameObject* managers, GameSceneObjects& objects, GameObject* colliderBox,
                              GameObject* effectBox) {
    GameManager* game = objects.gameManager;
    game->cellManager = objects.cellManager;
    game->cellMaker = objects.cellMaker;
    game->bubbleShooter = objects.bubbleShooter;
    game->poolManager = objects.poolManager;
    game->resourceManager = objects.resourceManager;
    game->uiManager = objects.uiManager;
    game->languageManager = engine::FindObjectOfType<LanguageManager>(true);
    game->audioManager = BuildAudioManager(managers);
    // The shot's flight ends at the roof line, a row above row 0.
    game->roof = colliderBox->transform();
    game->boomEffect = SceneBlast("BoomEffect", effectBox, BoardSpriteNames::boom, 0.5f, 3.0f);
    game->lazerEffect = RowBlast(effectBox);
    // The game type decides where a finished level returns to and how its clear is booked.
    GameObject* mode = GameObject::Create("GameMode", managers);
    auto* themes = mode->AddComponent<GameThemes>();
    SetModeButtonThemes(*themes);
    SetJigsawPieceThemes(*themes);
    // The clear popup's looks by game type; the popups are built before the mode is.
    SetClearPopupThemes(*themes);
    SizeGameModeTexts(*mode->AddComponent<GameMode>());
    objects.tutorialManager = mode->AddComponent<TutorialManager>();
    objects.levelPlay = GameObject::Create("LevelPlay", managers)->AddComponent<LevelPlay>();
    objects.levelPlay->gameManager = game;
    objects.uiManager->topBarSpriteWidth = kRoofSpriteWidth;
}

// A canvas of its own over the whole screen, drawn at `order` among the scene's canvases.
GameObject* ScreenCanvas(engine::Scene& scene, const char* name, int order) {
    GameObject* object = GameObject::CreateInScene(name, scene, true);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = order;
    return object;
}

GameObject* StretchedPanel(const char* name, GameObject* parent) {
    GameObject* panel = GameObject::Create(name, parent, true);
    RectOf(panel)->Stretch();
    return panel;
}

// Behind the board: the level's background, at the camera's far plane. Child 0 is a plain base under the
// picture, child 1 the background the game places (the scene's own, background 0, to begin with).
void BuildGameBackground(engine::Scene& scene, UIManager& ui) {
    constexpr int kBackgroundOrder = -10;
    GameObject* canvasObject = ScreenCanvas(scene, "GameBackgroundCanvas", kBackgroundOrder);
    canvasObject->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceCamera;
    GameObject* parent = StretchedPanel("BackgroundParent", canvasObject);
    auto* base = StretchedPanel("BackgroundBase", parent)->AddComponent<engine::Image>();
    base->color = engine::Color(0.12f, 0.14f, 0.26f, 1);
    base->raycastTarget = false;
    ui.bgParentGame = parent;
    ui.gameBackground = engine::Templates::Instantiate(Format(GlobalDefine::resBackground, 0), parent);
}

// The interface shell's screens: the main window with the level map over the board, the popups' canvas,
// and the black of the fade over everything. The title panel lies in the loading canvas, under its gauge.
void BuildShell(engine::Scene& scene, GameSceneObjects& objects, GameObject* loadingCanvas) {
    constexpr int kMainOrder = 5;     // over the board and its display, under the loading panel
    constexpr int kPopupOrder = 20;   // over every screen
    constexpr int kBlackOrder = 30;   // over the popups too
    UIManager& ui = *objects.uiManager;

    objects.titlePanel = StretchedPanel("TitlePanel", loadingCanvas);
    objects.titlePanel->SetAsFirstSibling();
    objects.titlePanel->AddComponent<engine::Image>()->color = engine::Color::Black();
    ui.bgParentTitle = objects.titlePanel;
    ui.titleBackground = AddTitleBackground(objects.titlePanel);
    // The logo is fitted to the screen as on the title, so that the hand-over does not jump or cut it.
    const engine::Vector2 screen = ScreenPixels::Current();
    const float logoScale = TitleManager::FitFor(screen.x, screen.y).objects;
    AddTitleLogo(objects.titlePanel)->transform()->localScale = {logoScale, logoScale, 1};
    // The logo is shown nowhere after the hand-over: its picture leaves memory with the panel (the main screen
    // keeps the title's sky as its backdrop).
    objects.titlePanel->AddComponent<engine::AtlasRelease>()->atlasNames = {std::string(kTitleLogoAtlas)};
    objects.titlePanel->SetActive(false);
    ui.titlePanel = objects.titlePanel;

    objects.mainCanvas = ScreenCanvas(scene, "MainCanvas", kMainOrder);
    GameObject* backdrop = StretchedPanel("Backdrop", objects.mainCanvas);
    backdrop->AddComponent<engine::Image>()->color = engine::Color::Black();
    AddTitleBackground(backdrop);
    // The start-up shows it; a bare board (the developer start) plays without it.
    objects.mainCanvas->SetActive(false);
    ui.mainCanvas = objects.mainCanvas;

    BuildGameBackground(scene, ui);

    GameObject* popups = ScreenCanvas(scene, "PopupCanvas", kPopupOrder);
    popups->AddComponent<PopupCanvasFit>();
    BuildPopups(scene, popups);
    BuildMainScreen(objects.mainCanvas, ui, *objects.gameManager);
    BuildGalleryParts(scene);
    ui.popupCanvas = popups;
    objects.gameManager->topPopupCanvas = popups;
    objects.gameManager->bottomPopupCanvas = popups;

    GameObject* blackCanvas = ScreenCanvas(scene, "BlackCanvas", kBlackOrder);
    GameObject* black = StretchedPanel("Black", blackCanvas);
    auto* blackImage = black->AddComponent<engine::Image>();
    blackImage->color = engine::Color(0, 0, 0, 0);
    black->SetActive(false);
    ui.blackImage = blackImage;
}

bool skipNextStartUp = false;

}  // namespace

void SkipNextGameSceneStartUp() { skipNextStartUp = true; }

GameSceneObjects BuildGameScene(engine::Scene& scene) {
    RegisterGridBlocks();
    RegisterBackgrounds();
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
    // The top edge of the screen; the level start puts it there for the level's camera size.
    GameObject* borderPointDown = GameObject::Create("BorderPointDown", cameraObject);
    // Where dropped bubbles fly to be collected: the goal count in the top bar.
    GameObject* bubbleCollecter = GameObject::Create("BubbleCollecter", cameraObject);
    bubbleCollecter->transform()->localPosition = {0, 9, 10};

    GameObject* managers = GameObject::CreateInScene("Managers", scene);
    // The hub and the interface state come first: whatever wakes after them finds the scene's own.
    objects.gameManager = GameObject::Create("GameManager", managers)->AddComponent<GameManager>();
    objects.gameManager->runStartUp = !skipNextStartUp;
    skipNextStartUp = false;
    objects.uiManager = GameObject::Create("UIManager", managers)->AddComponent<UIManager>();
    GameObject::Create("VersionManager", managers)->AddComponent<VersionManager>();
    GameObject::Create("ScaleAnalyser", managers)->AddComponent<ScaleAnalyser>();
    // The texts of every screen of the game scene come from the one language manager.
    GameObject::Create("LanguageManager", managers)->AddComponent<LanguageManager>();
    objects.poolManager = GameObject::Create("PoolManager", managers)->AddComponent<PoolManager>();
    GameObject* resources = GameObject::Create("ResourceManager", managers);
    objects.resourceManager = resources->AddComponent<ResourceManager>();
    BuildMetaManagers(managers);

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
    objects.cellManager->cameraTransform = cameraObject->transform();
    objects.cellManager->borderPointDown = borderPointDown->transform();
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
    maker->cellBoxFrame.topBar = BuildRoofBar(objects.cellBox);
    maker->cellBoxFrame.topBarPositionY = kRoofLine;
    maker->loadingPositionTitle = {0, -420};
    maker->loadingPositionAddCells = {0, 0};

    GameObject* canvas = GameObject::CreateInScene("Canvas", scene, true);
    auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
    canvasComponent->matchWidthOrHeight = 1;
    canvasComponent->sortingOrder = 10;  // the loading panel covers the board
    BuildLoadingPanel(canvas, *maker);
    BuildShell(scene, objects, canvas);
    BuildTestPanel(scene, *objects.gameManager);
    objects.loadingPanel = maker->loadingPanel;
    objects.bubbleShooter = BuildShooter(scene, objects);
    objects.cellManager->bubbleShooterTransform = objects.bubbleShooter->transform();
    objects.bubbleShooter->bubbleCollecterTransfrom = bubbleCollecter->transform();
    SetGameManagerReferences(managers, objects, colliderBox, effectBox);

    // The level's own interface lies under the loading panel: a press anywhere on the board aims.
    objects.gameCanvas = GameObject::CreateInScene("GameCanvas", scene, true);
    auto* gameCanvas = objects.gameCanvas->AddComponent<engine::Canvas>();
    gameCanvas->matchWidthOrHeight = 1;
    gameCanvas->sortingOrder = 0;
    objects.touchArea = BuildTouchArea(objects.gameCanvas, *objects.bubbleShooter);
    BuildBoardSnapshot(objects.gameCanvas, managers, *objects.cellManager);

    // The level's display over the board, shown from the level start on: the board lines up below its top
    // bar, and the shooter shows its shots left and booster stocks there.
    const GameHudObjects hud = BuildGameHud(scene, *objects.gameManager);
    BuildBoosterControls(hud, *objects.gameManager);
    BuildTutorialHints(hud, *objects.gameManager, objects.bubbleShooter);
    hud.canvas->SetActive(false);
    objects.levelPlay->levelDisplay = hud.canvas;
    objects.hudCanvas = hud.canvas;
    objects.uiManager->inGameCanvas = hud.canvas;
    objects.uiManager->topBarHeight = RectOf(hud.topBar)->sizeDelta.y;
    objects.bubbleShooter->leftBubbleCountLabel = hud.shotsLabel;
    objects.bubbleShooter->specialBubbleLabel = hud.boosterCounts;
    // Inside the level editor the game's visible objects hide while the author edits; the board's box is
    // the sixth, as the preload keeps it shown while its blocks arrive.
    objects.uiManager->editorHideObjects = {objects.mainCanvas, canvas, objects.gameCanvas, objects.bubbleShooter->gameObject(),
                                            objects.hudCanvas, objects.cellBox, objects.uiManager->popupCanvas.Get(),
                                            objects.uiManager->blackImage ? objects.uiManager->blackImage->gameObject()->parent() : nullptr,
                                            bubbleBox, objects.bubbleShooter->targetOutline,
                                            objects.uiManager->bgParentGame ? objects.uiManager->bgParentGame->parent() : nullptr};
    objects.uiManager->mainCamera = objects.camera;
    // A bare board has no fade to wait for and starts no outside services.
    if (objects.gameManager->runStartUp) BuildServices(managers, objects);
    WireGameScene(objects);
    return objects;
}

}  // namespace scenes
