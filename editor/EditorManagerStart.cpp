// The editor's start, its frame step (camera, wheel, pointer, drawing) and keys, the moves between levels
// with the question whether to save, and the windows that pause drawing.
#include <algorithm>

#include "editor/CellControl_Editor.h"
#include "editor/CellMaker_Editor.h"
#include "editor/EditorManager.h"
#include "editor/EditorMessages.h"
#include "editor/EditorStatic.h"
#include "editor/GridAmountTool.h"
#include "editor/PrintLog.h"
#include "editor/RefManager_Editor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/CSVReader.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"

namespace {

// Applied once per frame in which the wheel turned, however far: Update looks at the sign of the
// delta alone.
constexpr float kWheelStep = 0.1f;
constexpr int kMoveByKeys = 2;

using engine::Input;
using engine::KeyCode;

}  // namespace

// Initialize may set off the grid's build, so it comes first: DelayStart waits for that build, and
// at its end reads the preload choice that LoadUserData has fetched.
void EditorManager::Start() {
    Initialize();
    LoadUserData();
    CheckSpecialBubbles();
    StartCoroutine(DelayStart());
}

void EditorManager::Initialize() {
    SetResolution();
    // With nothing selected, IsTyping is false and the letter keys work from the start.
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
    ShowWindow(loadingIndicator, false);
    // From now on, for the rest of the run, the game reads its levels where the editor saves them.
    CSVReader::isLevelEditor = true;
    CSVReader::levelFolder = "LevelData";
    isPopupOn = isLoadScene = isManualChanged = false;
    // The starting size, used for CreateGrid below when no cells are pooled yet.
    gridSizeX = 11;
    gridSizeY = 64;
    FitCellData();
    currentTool = DrawingTool::PEN;
    // The chosen tool is held in two places, here and in RefManager_Editor, and both must start
    // out equal.
    if (RefManager_Editor* refs = RefManager_Editor::Instance()) refs->currentTool = currentTool;
    if (GridAmountTool* tool = moveTool.Get()) tool->SetValue();
    if (GridAmountTool* tool = insertDeleteTool.Get()) tool->SetValue();
    if (engine::Text* version = versionText.Get()) version->text = Format("v{0}", engine::Application::version());
    // The grid is there from the start, whatever size the first level has.
    if (CellMaker_Editor* maker = cellMaker.Get(); maker && cellControlPool.empty()) maker->CreateGrid(gridSizeX, gridSizeY);
}

// The toggle is set without notifying, so that showing the stored choice does not count as the
// author changing it.
void EditorManager::LoadUserData() {
    usePreloadGameScene = UserData::LoadData("UsePreload", true);
    if (engine::Toggle* toggle = settingsPreloadToggle.Get()) toggle->SetIsOnWithoutNotify(usePreloadGameScene);
}

// Runs over several frames: it reports the grid's progress until the build ends, then picks a
// level, loads it and opens the editor to the pointer and keys. The level steps must not run
// earlier, as the cells are still being made.
engine::Routine EditorManager::DelayStart() {
    // False without a cell maker too, so the wait then ends at once instead of never.
    auto building = [this] { return cellMaker && cellMaker->isLoading; };
    while (building()) {
        // The fraction is cut down, not rounded: 0.456 shows as 45.
        const int percent = static_cast<int>(cellMaker->loadingPercent * 100);
        DebugLog({Format(EditorMessages::GridBuildingPercent, percent), EditorStatusColor::Green, true});
        co_await engine::WaitFrame{};
    }
    co_await engine::WaitFrame{};
    // The level last worked on or tested, if there is one: testLevel 7 gives "7", 0 gives "1".
    const std::string first = std::to_string(EditorStatic::testLevel > 0 ? EditorStatic::testLevel : 1);
    if (engine::InputField* input = targetLevelInput.Get()) input->SetTextWithoutNotify(first);
    // LevelSet reads the number from this text, so it has to be filled in before that call.
    dataInputField[0] = first;
    HideEditorObjects();
    HidePanels();
    SetCameraBottomCell();
    LevelSet();
    LoadData();
    CellValueSet();
    // Until here Update leaves before the pointer and the keys, which would otherwise act on a
    // level not yet loaded.
    started = true;
    // The start's build is the grid's first: the game scene may come in behind it.
    PreloadGameScene();
}

// Each status line goes through here: it is kept in `status`, written to the log unless it is
// progress or empty, and handed to the view. An empty line is passed on as well, which is how
// ActivateTestMode clears what is shown. The text is logged as an argument, so braces in it are
// not read as placeholders.
void EditorManager::DebugLog(const EditorStatus& line) {
    status = line;
    // The log keeps the author's history of what the status line said (progress lines pass too fast).
    if (!line.isLoading && !line.text.empty()) Debug::Log("{0}", line.text);
    if (PrintLog* log = printLog.Get()) log->DebugLog(line);
}

// Does nothing while the test's scene loads, during play or while the grid is built. The wheel and
// the resolution are handled even before the first level is in; the pointer and keys wait for
// `started`.
void EditorManager::Update() {
    if (isLoadScene || EditorStatic::isGame || (cellMaker && cellMaker->isLoading)) return;
    const float wheel = Input::mouseScrollDelta().y;
    // Turning the wheel up lowers the value: three such frames take 0.3 off. SetResolution follows
    // in the same frame.
    if (wheel > 0) scrollValue -= kWheelStep;
    if (wheel < 0) scrollValue += kWheelStep;
    SetResolution();
    if (!started) return;

    engine::Camera* camera = _camera.Get();
    if (!camera) camera = engine::Camera::main();
    engine::Vector2 pointer;
    if (camera) {
        const engine::Vector2 screen = Input::mousePosition();
        pointer = camera->ScreenToWorldPoint({screen.x, screen.y, 10}).xy();
    }
    // The marker follows the pointer in all cases, also over panels and while a question is open.
    if (engine::GameObject* shown = mousePointer.Get()) shown->transform()->SetPosition({pointer.x, pointer.y, 0});
    // The pointer over the editor's panels paints nothing.
    const engine::EventSystem* events = engine::EventSystem::current();
    const bool overPanel = events && events->IsPointerOverGameObject();
    const bool asking = askSaveWindow && askSaveWindow->activeInHierarchy();
    // While the save question is up, targets are left alone: TogglePopup cleared them when it
    // opened.
    if (!asking) {
        if (overPanel && !isPopupOn) {
            ClearBucketMarks();
            SetTargets({});
            targetCenterCellControl = nullptr;
        } else {
            TargetCellCheck(pointer);
        }
    }
    HandleKeys();
}

// Being selected is not enough: the selected object must be an input field that also has the
// focus, so a field that is merely still selected does not block the shortcuts.
bool EditorManager::IsTyping() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const engine::InputField* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    return field && field->isFocused();
}

// The order of the checks matters. An open popup blocks all keys; Tab comes before the typing
// check because it is meant for use inside a field; the shortcuts come after it.
void EditorManager::HandleKeys() {
    if (isPopupOn) return;
    if (Input::GetKeyDown(KeyCode::Tab)) {
        const engine::EventSystem* events = engine::EventSystem::current();
        const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        engine::InputField* next = nullptr;
        // The grid's width field leads to its height field. Otherwise the level fields are
        // searched, and the last one wraps round to the first through the remainder.
        if (selected && inputGridXField && selected == inputGridXField->gameObject()) next = inputGridYField.Get();
        for (int i = 0; i < kFieldCount && selected && !next; ++i)
            if (dataInputFieldView[static_cast<std::size_t>(i)] && selected == dataInputFieldView[static_cast<std::size_t>(i)]->gameObject())
                next = dataInputFieldView[static_cast<std::size_t>((i + 1) % kFieldCount)].Get();
        if (next) {
            if (engine::InputField* current = selected->GetComponent<engine::InputField>()) current->DeactivateInputField();
            next->ActivateInputField();
        }
        return;
    }
    // Letters and arrows belong to the text while the author types.
    if (IsTyping()) return;
    if (Input::GetKeyDown(KeyCode::Q)) SelectTool(DrawingTool::PEN);
    if (Input::GetKeyDown(KeyCode::W)) SelectTool(DrawingTool::BUCKET);
    if (Input::GetKeyDown(KeyCode::E)) SelectTool(DrawingTool::LINE);
    const bool alt = Input::GetKey(KeyCode::LeftAlt);
    CellMaker_Editor* maker = cellMaker.Get();
    // Counter values 1 to 9 are the overlays 5 to 13. Up therefore works on 5 to 12 and Down on 6
    // to 13, so at either end the key does nothing and no refusal is shown: overlay 13 is a 9 and
    // Up leaves it.
    const int overlay = palette.specialNumber_1;
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        if (alt) {
            if (maker) maker->MoveGrid(static_cast<int>(GridDirection::Top), kMoveByKeys);
        } else if (overlay >= 5 && overlay <= 12) {
            CountBubbleCountControl(1);
        }
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) {
        if (alt) {
            if (maker) maker->MoveGrid(static_cast<int>(GridDirection::Bottom), kMoveByKeys);
        } else if (overlay >= 6 && overlay <= 13) {
            CountBubbleCountControl(-1);
        }
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        if (alt) {
            if (maker) maker->MoveGrid(static_cast<int>(GridDirection::Right), kMoveByKeys);
        } else {
            // Without Alt the side arrows change level, by way of AskSave so that unsaved edits
            // are not lost unasked.
            AskSave(LevelMove::Next);
        }
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        if (alt) {
            if (maker) maker->MoveGrid(static_cast<int>(GridDirection::Left), kMoveByKeys);
        } else {
            AskSave(LevelMove::Previous);
        }
    }
}

// ---- Level navigation ----

void EditorManager::LevelSet() {
    // Text that is empty or not a number leaves `level` as it was and refreshes nothing.
    int number = 0;
    if (dataInputField[0].empty() || !CsvValue::TryParseInt(dataInputField[0], number)) return;
    level = number;
    // DelayStart opens this level when the editor starts again in the same run.
    EditorStatic::testLevel = level;
    // The navigation shows the level being edited.
    if (engine::InputField* input = targetLevelInput.Get(); input && !input->isFocused()) input->SetTextWithoutNotify(std::to_string(level));
    RefreshFields();
}

// Does not check the number itself: AskSave has done so for the moves that come through it.
void EditorManager::TargetLevelLoad() {
    const std::string target = targetLevelInput ? targetLevelInput->text() : dataInputField[0];
    // From here unsaved edits no longer count, so the question about saving must already be
    // settled.
    levelEdit = false;
    isManualChanged = false;
    GridInfoReload();
    dataInputField[0] = target;
    LevelSet();
    LoadData();
}

void EditorManager::NextLevelLoad() {
    isManualChanged = false;
    levelEdit = false;
    // There is no upper limit here: level 7 leads to 8 whether or not 8 has been saved.
    dataInputField[0] = std::to_string(level + 1);
    LevelSet();
    LoadData();
}

// Tests the lower end again although AskSave does too. On refusal no load follows, so the popup
// state is released here.
void EditorManager::PreviousLevelLoad() {
    if (level <= 1) {
        DebugLog(EditorStatus::Red(EditorMessages::LevelFieldBelowOne));
        TogglePopup(false);
        return;
    }
    isManualChanged = false;
    levelEdit = false;
    dataInputField[0] = std::to_string(level - 1);
    LevelSet();
    LoadData();
}

// The way into a level move. Moves that cannot happen are refused first, so the author is not
// asked to save for nothing. With edits pending the move waits for Ask; otherwise it runs at once.
void EditorManager::AskSave(LevelMove move) {
    GridInfoReload();
    if (move == LevelMove::Previous && level <= 1) {
        DebugLog(EditorStatus::Yellow(EditorMessages::FirstLevel));
        return;
    }
    if (move == LevelMove::Target) {
        // Only a level number can be gone to.
        const std::string target = targetLevelInput ? targetLevelInput->text() : dataInputField[0];
        // An empty target is ignored without a message, "abc" gets the not-a-number line, and "0"
        // the below-one line.
        int number = 0;
        if (target.empty()) return;
        if (!CsvValue::TryParseInt(target, number)) {
            DebugLog(EditorStatus::Red(EditorMessages::NotANumber));
            return;
        }
        if (number < 1) {
            DebugLog(EditorStatus::Red(EditorMessages::LevelFieldBelowOne));
            return;
        }
    }
    if (levelEdit) {
        // Ask is told only yes or no, so the move to carry out afterwards is remembered here.
        pendingMove = move;
        TogglePopup(true);
        if (engine::Text* question = askSaveText.Get())
            question->text = "Save the changes to level " + std::to_string(level) + "?";
        ShowWindow(askSaveWindow, true);
        return;
    }
    MoveTo(move);
}

// True saves before moving, false moves on without saving.
void EditorManager::Ask(bool YN) {
    ShowWindow(askSaveWindow, false);
    // A save that was refused keeps the editor on the level, its red line telling why.
    if (YN && !DataSave()) {
        TogglePopup(false);
        return;
    }
    MoveTo(pendingMove);
}

void EditorManager::MoveTo(LevelMove move) {
    switch (move) {
        case LevelMove::Next: NextLevelLoad(); break;
        case LevelMove::Previous: PreviousLevelLoad(); break;
        case LevelMove::Target: TargetLevelLoad(); break;
    }
}

// ---- Modal windows ----

void EditorManager::TogglePopup(bool setPopup) {
    isPopupOn = setPopup;
    // Opening removes the bucket's marks and the target so none stay lit beneath the window.
    // Closing needs no counterpart, as Update looks for the target again.
    if (setPopup) {
        ClearBucketMarks();
        ClearTarget();
    }
}

// The popup state is set before the window appears and released only after it is hidden, so the
// keys are blocked for the whole time it is visible.
void EditorManager::ShowModal(const engine::Ref<engine::GameObject>& window, bool shown) {
    if (shown) TogglePopup(true);
    ShowWindow(window, shown);
    if (!shown) TogglePopup(false);
}

void EditorManager::ShowHelp() { ShowModal(helpWindow, true); }

void EditorManager::HideHelp() { ShowModal(helpWindow, false); }

void EditorManager::ShowPrefabMaker() { ShowModal(prefabMakerWindow, true); }

void EditorManager::HidePrefabMaker() { ShowModal(prefabMakerWindow, false); }

// Hides the windows only and leaves isPopupOn alone; Initialize has already cleared it.
void EditorManager::HidePanels() {
    ShowWindow(loadingPanel, false);
    ShowWindow(askSaveWindow, false);
    ShowWindow(testAskWindow, false);
    ShowWindow(gridAskWindow, false);
    ShowWindow(helpWindow, false);
    ShowWindow(prefabMakerWindow, false);
}

void EditorManager::HideEditorObjects() {
    // The authoring build's own inputs and objects are not part of the editor (the block-template panel is:
    // it opens from the top bar).
    for (auto& object : editorOnlyObjects) ShowWindow(object, false);
    for (auto& object : createPrefabObjects) ShowWindow(object, false);
}

// Clears the mark, not the changes: the cells stay as edited, but AskSave and GoToTest no longer
// ask.
void EditorManager::IgnoreEdit() { levelEdit = false; }

// The flag set here is what makes AskSave and GoToTest stop for a question.
void EditorManager::MarkEdited() {
    levelEdit = true;
    SetLabelColors(EditorStatusColor::Yellow);
}

// A missing window is skipped, and SetActive is called only on a real change, so repeated calls do
// not switch an object again.
void EditorManager::ShowWindow(const engine::Ref<engine::GameObject>& window, bool shown) {
    if (engine::GameObject* object = window.Get(); object && object->activeSelf() != shown) object->SetActive(shown);
}
