#pragma once
// The level editor's manager, the main component of "00.LevelEditor": the level's fields, the grid's cells
// and codes, the palette, the drawing step, the keys, the moves between levels with the question whether to
// save, the status line, and the test play of the level in the game scene loaded beside the editor. Its
// operations live in files named by concern:
//   EditorManagerLevelFile.cpp  save and load of the level being edited
//   EditorManagerGrid.cpp       the grid's size, rebuild, redraw and camera
//   EditorManagerPalette.cpp    the palette's and the level fields' handlers, and what they show
//   EditorManagerDrawing.cpp    the brush's targets, painting, erasing and the counters
//   EditorManagerStart.cpp      the start, the frame and key steps, level navigation and modal windows
//   EditorManagerTestPlay.cpp   the game scene's preload, the test play and the way back
//   EditorManagerAuthoring.cpp  the authoring commands (level summaries, resource copies)
// Every scene reference may be missing: the manager then keeps its state only, so its rules run headless.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/DrawingTool.h"
#include "editor/EditorGrid.h"
#include "editor/EditorLevelIO.h"
#include "editor/EditorPalette.h"
#include "editor/EditorStatus.h"
#include "editor/LevelFileSummary.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/CellCode.h"

namespace engine {
class AsyncOperation;
class Camera;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

class CellControl_Editor;
class CellMaker_Editor;
class GameManager;
class GridAmountTool;
class PrintLog;
class ResourceManager_Editor;
class UIManager;

class EditorManager final : public engine::Component {
public:
    // The grid presets of the size toggles: 11 x 64, 64 x 64, 100 x 100; anything else is custom.
    static constexpr int kCustomGrid = -1;
    static constexpr int kFieldCount = 9;
    static constexpr int kMaxQueue = 40;
    static constexpr int kCounters = 9;

    // ---- Folders: the shipped-data folder whose LevelData the editor saves into and the game inside it
    // reads, and the project folder whose Resources/LevelData the shipped game reads ----
    std::string dataFolder;
    std::string projectFolder;

    // ---- The level ----
    // The nine level fields: 0 level, 1 shots, 2-4 star scores, 5 STAR_MAX, 6 REWARD_COIN,
    // 7 "STAGE No." (GROUP_COLOR), 8 "Mission Rate" (MATCH_RATE).
    std::array<std::string, kFieldCount> dataInputField;
    std::vector<std::string> editorOnlyDataInputField = std::vector<std::string>(1);
    int level = 0;
    int lastLevel = 0;
    int levelDifficultty = 0;
    std::string itemData = "OOOOO";
    std::string rewardItemData = "x0000";
    std::vector<int> sequenceBubbleNumber;  // the launch queue
    std::array<bool, 4> difficultyToggle{true, false, false, false};
    std::array<bool, 5> itemToggle{true, true, true, true, true};
    std::array<bool, 4> rewardItemToggle{};
    bool levelEdit = false;  // unsaved changes
    EditorStatusColor levelLabelColor = EditorStatusColor::White;
    EditorStatusColor editedImageColor = EditorStatusColor::White;

    // ---- The grid ----
    std::vector<CellCode> cellData;  // one code per cell, gridSizeX * gridSizeY of them, in grid order
    std::vector<CellControl_Editor*> cellControlPool;  // the cells in grid order, when the scene has them
    int gridSizeX = 11;
    int gridSizeY = 64;
    std::string inputGridX = "11";
    std::string inputGridY = "64";
    int gridPresetToggle = 0;  // the preset toggle that is on, or kCustomGrid
    bool isManualChanged = false;

    // ---- The palette and the brush ----
    EditorPalette palette;
    DrawingTool currentTool = DrawingTool::PEN;
    std::vector<CellControl_Editor*> targetCellControlPool;
    engine::Ref<CellControl_Editor> targetCenterCellControl;
    engine::Ref<CellControl_Editor> lineStartCell;
    engine::Ref<CellControl_Editor> lineEndCell;
    std::array<int, kCounters> displayCount{};
    // Where each brush position stands from the one under the pointer, in world units.
    std::array<engine::Vector2, EditorPalette::brushPositions> cursorOffsets{};

    // ---- Modal state ----
    bool isPopupOn = false;   // input paused: a window, a load or a rebuild is open
    bool isLoadScene = false; // the game scene is being loaded for a test
    bool isGameSceneLoaded = false;
    bool isPreloadScene = false;
    bool usePreloadGameScene = true;
    bool editorTutorialOn = false;
    bool enableCreatePrefab = false;
    float preloadDelay = 2;
    EditorStatus status;  // the last line of the status label

    // ---- The camera over the grid ----
    float scrollValue = 0;  // 0 the grid's top row in view, 1 its last
    float cameraSize = 10;
    float cameraPosX = -4.5f, cameraPosY = 2;
    float cameraPosXInit = -4.5f, cameraPosYInit = 2;
    float cameraBottomCellY = 0;

    // ---- Scene references ----
    engine::Ref<engine::Camera> _camera;
    engine::Ref<CellMaker_Editor> cellMaker;
    engine::Ref<ResourceManager_Editor> resourceManager;
    engine::Ref<PrintLog> printLog;
    engine::Ref<engine::Text> versionText, levelLabel;
    engine::Ref<engine::Image> editedImage;
    engine::Ref<engine::InputField> targetLevelInput;
    std::array<engine::Ref<engine::InputField>, kFieldCount> dataInputFieldView;
    engine::Ref<engine::InputField> inputGridXField, inputGridYField;
    std::array<engine::Ref<engine::Toggle>, 3> gridPresetToggleView;
    engine::Ref<engine::Toggle> gridCustomToggle;
    std::array<engine::Ref<engine::Toggle>, 4> difficultyToggleView;
    std::array<engine::Ref<engine::Toggle>, 5> itemToggleView;
    std::array<engine::Ref<engine::Toggle>, 4> rewardItemToggleView;
    std::array<engine::Ref<engine::Toggle>, 6> colorCellToggle_0, colorCellToggle_1;
    std::array<engine::Ref<engine::Toggle>, EditorPalette::baseToggleCount> specialCellToggle_0;
    std::array<engine::Ref<engine::Toggle>, EditorPalette::overlayToggleIndex.size()> specialCellToggle_1;
    std::array<engine::Ref<engine::Toggle>, 2> specialBubblesToggle;
    std::array<engine::Ref<engine::Toggle>, EditorPalette::brushPositions> cursorToggle;
    std::array<engine::Ref<engine::Toggle>, 4> drawingToolToggle;
    std::array<engine::Ref<engine::Toggle>, 3> screenModeToggle;
    engine::Ref<engine::Toggle> settingsPreloadToggle;
    engine::Ref<engine::GameObject> colorCellToggleBox_1, specialCellToggleBox_1;
    std::array<std::vector<engine::Ref<engine::GameObject>>, 2> specialBubblesList;  // set 0, set 1
    std::array<engine::Ref<engine::Image>, 4> cursorImage;  // bubble, second colour, base, overlay
    engine::Ref<engine::Text> cursorText, countBubbleLabel;
    std::array<engine::Ref<engine::Image>, 2> doubleColorBubbleImage;
    std::array<engine::Ref<engine::Image>, kMaxQueue> sequenceBubbleImage;
    std::array<engine::Ref<engine::Text>, kCounters> displayText;
    engine::Ref<engine::GameObject> askSaveWindow, testAskWindow, gridAskWindow, helpWindow, loadingPanel, loadingIndicator;
    engine::Ref<engine::GameObject> prefabMakerWindow;
    engine::Ref<engine::Text> askSaveText;
    engine::Ref<engine::GameObject> mousePointer;
    engine::Ref<engine::Image> scrollThumb;  // the grid's scroll position
    engine::Ref<engine::RectTransform> gridView;  // the part of the screen between the panels where the grid shows
    std::vector<engine::Ref<engine::GameObject>> inGameDeactiveList;  // hidden during test play
    std::vector<engine::Ref<engine::GameObject>> editorOnlyObjects, createPrefabObjects;
    engine::Ref<GridAmountTool> moveTool, insertDeleteTool;
    engine::Ref<GameManager> gameManager;  // in the game scene, once it is loaded
    engine::Ref<UIManager> uiManager;

    // ---- Life cycle (EditorManagerStart.cpp) ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void Initialize();
    void LoadUserData();
    engine::Routine DelayStart();
    // The status line: the text in its colour, cleared after 3 s unless it is a loading message.
    void DebugLog(const EditorStatus& line);

    // ---- Keys and level navigation (EditorManagerStart.cpp) ----
    void HandleKeys();
    // True while the caret is in one of the editor's text inputs: the editing keys then type.
    bool IsTyping() const;
    void LevelSet();
    void TargetLevelLoad();
    void NextLevelLoad();
    void PreviousLevelLoad();
    enum class LevelMove { Next, Previous, Target };
    // Moves to another level, asking first whether to save unsaved changes.
    void AskSave(LevelMove move);
    void AskSave(bool nextLoad) { AskSave(nextLoad ? LevelMove::Next : LevelMove::Previous); }
    // The save question's answer: yes saves first; a refused save keeps the editor on the level.
    void Ask(bool YN);
    void TogglePopup(bool setPopup);
    void ShowHelp();
    void HideHelp();
    // The block-template panel, over the paused editor like the help.
    void ShowPrefabMaker();
    void HidePrefabMaker();
    void HidePanels();
    void HideEditorObjects();
    void IgnoreEdit();
    // The level has unsaved changes: its label and the edited mark turn yellow.
    void MarkEdited();

    // ---- Save and load (EditorManagerLevelFile.cpp) ----
    bool DataSave();
    void LoadData();

    // ---- The grid (EditorManagerGrid.cpp) ----
    void GridChangeAsk();
    // Rebuilds the grid at the size of the inputs (`x` by `y` when given) and loads the level again.
    void GridChange();
    void GridChange(int x, int y);
    void GridPreset(int preset, bool isOn);
    void GridCustomChanged();
    void GridInfoReload();
    // Redraws every cell from the codes.
    void Reload();
    void SetResolution();
    void SetCameraBottomCell();
    // The size inputs as typed.
    void OnGridInputChanged();

    // ---- Palette and fields (EditorManagerPalette.cpp) ----
    void CellValueSet();
    void CountBubbleCountControl(int num);
    void CopyCell(const CellControl_Editor* cell);
    void CheckSpecialBubbles();
    void SpecialBubblesOn(int index);
    void CursorToggleCheck();
    void SequenceBubbleAdd(int num);
    void SequenceBubbleDelete();
    void SequenceBubbleClear();
    void SequenceBubbleSet();
    void DrifficultySet();
    void ItemSet();
    void RewardItemDataSet();
    void RewardItemClear();
    void DataClear();
    void TEset();
    // The author's edit of level field `index` (the view's text): it marks the level as edited.
    void OnDataFieldChanged(int index, const std::string& text);
    // The fields, toggles, queue and palette shown as the state holds them.
    void RefreshFields();
    void RefreshPalette();

    // ---- Drawing (EditorManagerDrawing.cpp) ----
    void SelectTool(DrawingTool newTool);
    void TargetCellCheck(engine::Vector2 pointerWorld);
    void DrawCell();
    void EraseCell();
    void DrawOneCell(CellControl_Editor* cell);
    void ClearTarget();
    void RefreshLineTarget(engine::Vector2 pointerWorld);
    void DisplaySet();
    void AllCellSet();
    void LevelClear();
    // The cell whose circle a probe of `radius` at the world point touches.
    CellControl_Editor* CellUnder(engine::Vector2 world, float radius) const;
    // Keeps the codes as many as the grid has cells.
    void FitCellData();

    // ---- Test play (EditorManagerTestPlay.cpp) ----
    void GoToTest();
    // The test question's answers: save and test (a refused save stays), or test the stored level.
    void TestAfterSave();
    void TestWithoutSave();
    void CancelTest();
    void TestMode();
    void PreloadGameScene();
    void OnToggle_Preload(bool isOn);
    void ActivateTestMode(bool isGame, bool exceptCellBox);
    void GameScenePlay();
    void ToggleScreenMode(int toggle, bool isOn);
    bool GameSceneLoadRunning() const { return isLoadScene || isPreloadScene; }
    // The game scene's board is built: the preload's indicator goes and its switch can be used again.
    void OnGameGridComplete();

    // ---- Authoring commands (EditorManagerAuthoring.cpp) ----
    LevelSummaryReport SaveLevelSummary(const std::string& subFolderName, bool summaryEditor);
    void DeleteOldSummary(const std::string& folderPath);
    bool CopyToResources(const std::string& fileName, const std::string& subFolderName);
    bool ClearResources();
    void SetLastLevel();

private:
    void ApplyLoaded(const EditorLevelForm& form);
    void MoveTo(LevelMove move);
    void SetLabelColors(EditorStatusColor color);
    void SetEditorInput(bool on);
    void ShowWindow(const engine::Ref<engine::GameObject>& window, bool shown);
    // A window that pauses the editor while it is shown.
    void ShowModal(const engine::Ref<engine::GameObject>& window, bool shown);
    void ClearBucketMarks();
    void SetTargets(std::vector<CellControl_Editor*> cells);
    void FindGameScene();
    engine::Routine PreloadScene();
    engine::Routine LoadScene();
    engine::Routine CO_GridChange();
    // The test play's load of the game scene: one at a time.
    std::shared_ptr<engine::AsyncOperation> StartGameSceneLoad();

    LevelMove pendingMove = LevelMove::Next;
    engine::RoutineHandle ieGridChange;
    engine::RoutineHandle ieLoadScene;
    bool started = false;
    std::shared_ptr<engine::AsyncOperation> gameSceneLoad;  // the one load of the game scene
};
