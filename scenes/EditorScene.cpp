/*
 * Builds the level editor's scene in code and wires its parts to one EditorManager. Sprites and
 * the templates for cells and row labels are registered first, because later steps look pictures
 * up by name as they run. The managers come next and get pointers to one another, then three
 * canvases are stacked: the panels, the windows over them and the tooltip on top. Controls act
 * through small lambdas that call the manager, which is given pointers to texts, fields and
 * windows in return. The manager's own object stays switched off until the wiring is done.
 */
#include "scenes/EditorScene.h"

// The controls' looks are written with designated initializers that leave the other members at their
// defaults, which is what those defaults are for.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <array>
#include <string>

#include "editor/CellControl_Editor.h"
#include "editor/CellMaker_Editor.h"
#include "editor/EditorManager.h"
#include "editor/GridAmountTool.h"
#include "editor/GridScrollBar.h"
#include "editor/OnHoverText.h"
#include "editor/PrefabMaker.h"
#include "editor/PrintLog.h"
#include "editor/RefManager_Editor.h"
#include "editor/ResourceManager_Editor.h"
#include "editor/RowNumLabel.h"
#include "editor/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "game/CellControl.h"
#include "scenes/BoardSprites.h"
#include "scenes/EditorPainting.h"
#include "scenes/EditorPanels.h"
#include "scenes/EditorWidgets.h"
#include "scenes/GridBlocks.h"
#include "scenes/UiTree.h"

namespace scenes {

namespace {

using engine::GameObject;
using namespace editor;

// Both names are keys: RegisterTemplates files a builder function under each, and the grid maker
// is handed the same two, so the two uses must stay on these constants.
constexpr const char* kCellTemplate = "Prefabs/Editor/Cell";
constexpr const char* kRowNumTemplate = "Prefabs/Editor/RowNum";
// Boxes on the canvases are written in this 1600 by 900 space. On a 1920 by 1080 screen one unit
// is 1080 / 900 = 1.2 pixels.
constexpr engine::Vector2 kReference{1600, 900};

// The renderer starts disabled, so a layer draws nothing until it is given a picture and enabled;
// the slot and the outline are enabled as soon as they are made. A higher order is drawn over a
// lower one.
engine::SpriteRenderer* Layer(GameObject* object, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = order;
    renderer->SetEnabled(false);
    return renderer;
}

// One cell: its empty slot, the bubble and second-colour layers, the base, the overlay, a counter's number
// and the brush's outline, all on the cell's place.
void RegisterTemplates() {
    engine::Templates::Register(kCellTemplate, [](GameObject* parent) {
        GameObject* object = GameObject::Create("Cell", parent);
        auto* cell = object->AddComponent<CellControl_Editor>();
        engine::SpriteRenderer* slot = Layer(object, 0);
        slot->sprite = SpriteNamed(EditorSpriteNames::slot);
        slot->SetEnabled(true);
        cell->slotSpriteRenderer = slot;
        // Six renderers, orders 0 to 5, sit on the cell's one object and so share its place. They
        // have no names, so the pointers stored in CellControl_Editor are what tells them apart.
        cell->cellSpriteRenderer_0 = Layer(object, 1);
        cell->cellSpriteRenderer_1 = Layer(object, 2);
        cell->specialCellSpriteRenderer_0 = Layer(object, 3);
        cell->specialCellSpriteRenderer_1 = Layer(object, 4);
        cell->countBubbleRenderer = Layer(object, 5);
        // The outline needs an object of its own: it is shown and hidden with SetActive, which on
        // the cell's object would hide the bubble as well. Its renderer is already enabled, so
        // activating the line is enough.
        GameObject* line = GameObject::Create("CursorLine", object);
        engine::SpriteRenderer* outline = Layer(line, 6);
        outline->sprite = SpriteNamed(EditorSpriteNames::outline);
        outline->SetEnabled(true);
        line->SetActive(false);
        cell->cursorLine = line;
        return object;
    });
    engine::Templates::Register(kRowNumTemplate, [](GameObject* parent) {
        GameObject* object = GameObject::Create("RowNum", parent);
        auto* label = object->AddComponent<RowNumLabel>();
        // A figure gets its own object, unlike a cell's layers, so that the digits can stand side
        // by side. The loop follows the size of the array in the label.
        for (std::size_t i = 0; i < label->figures.size(); ++i)
            label->figures[i] = Layer(GameObject::Create("Figure", object), 0);
        return object;
    });
}

// Pictures are fetched by name once and found by index afterwards, so the sprites must be
// registered before this runs. The two special lists grow by push_back: a second call on the same
// object would append a second set behind the first.
void FillResources(ResourceManager_Editor& resources) {
    for (std::size_t colour = 0; colour < 6; ++colour) {
        resources.ballSprite[colour] = SpriteNamed(GlobalDefine::atlasBubble_Default[colour]);
        resources.duetBubbleSprite[colour] = SpriteNamed(GlobalDefine::atlasBubble_Duet[colour]);
    }
    // A picture's position in this list is its BaseSpecialType value, so the table's order must be
    // kept and no entry skipped. The black hole's picture can be replaced by index afterwards
    // because the loop has already made its entry.
    for (std::size_t kind = 0; kind < GlobalDefine::atlasBubble_Special_0.size(); ++kind)
        resources.specialBubbleSprite_0.push_back(SpriteNamed(GlobalDefine::atlasBubble_Special_0[kind]));
    // The black hole's picture is its marker.
    resources.specialBubbleSprite_0[static_cast<std::size_t>(BaseSpecialType::blackHole)] = SpriteNamed(BoardSpriteNames::blackHole);
    for (std::string_view name : GlobalDefine::atlasBubble_Special_1) resources.specialBubbleSprite_1.push_back(SpriteNamed(name));
    // A counter is stored at its own number: counterSprite[7] is the picture for 7, and entry 0 is
    // left untouched. The digits below start at 0, since a row number such as 10 needs a zero.
    for (int n = 1; n <= 9; ++n) resources.counterSprite[static_cast<std::size_t>(n)] = SpriteNamed(BoardSpriteNames::Counter(n));
    for (int figure = 0; figure <= 9; ++figure)
        resources.digitSprite[static_cast<std::size_t>(figure)] = SpriteNamed(EditorSpriteNames::Digit(figure));
    resources.emptyBubbleSprite = SpriteNamed(EditorSpriteNames::slot);
    // Null means no picture at all, unlike emptyBubbleSprite, which is the visible slot.
    resources.emptySprite = nullptr;
    resources.outlineSprite = SpriteNamed(EditorSpriteNames::outline);
}

GameObject* EditorCanvas(engine::Scene& scene, const char* name, int order) {
    GameObject* object = GameObject::CreateInScene(name, scene, true);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->referenceResolution = kReference;
    // With 1 the scale follows the screen's height alone: the canvas stays 900 units high and its
    // width varies. At 2400 by 900 pixels it is 2400 units wide, which is why full-width parts are
    // stretched by anchors instead of relying on the 1600 of the reference.
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = order;
    return object;
}

// The bar across the top: the editor's name and version, the level with its edited mark, the level
// navigation, save, the status line, test and help.
void BuildTopBar(GameObject* canvas, EditorManager& editor) {
    // The sky of the grid does not show above or below the panels.
    GameObject* shade = Place("TopShade", canvas, {0, 0, kReference.x, 86});
    // Place pins a box to the top left corner, so the anchors are spread over the parent's width
    // afterwards. With spread anchors sizeDelta.x is added to that width; left at the 1600 from
    // Place, the strip would be 1600 units too wide.
    RectOf(shade)->anchorMin = {0, 1};
    RectOf(shade)->anchorMax = {1, 1};
    RectOf(shade)->sizeDelta.x = 0;
    shade->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(22, 16, 44);
    // This strip hangs from the top edge too. It starts 900 - 8 = 892 units down and meets the
    // bottom of the screen because the canvas keeps its height of 900.
    GameObject* bottom = Place("BottomShade", canvas, {0, kReference.y - 8, kReference.x, 8});
    RectOf(bottom)->anchorMin = {0, 1};
    RectOf(bottom)->anchorMax = {1, 1};
    RectOf(bottom)->sizeDelta.x = 0;
    bottom->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(22, 16, 44);
    GameObject* bar = Plate("TopBar", canvas, {8, 8, 1584, 70}, EditorSpriteNames::bar);
    Label(bar, "LEVEL EDITOR", {20, 10, 200, 26}, 18, kGold, true);
    editor.versionText = Label(bar, "", {20, 36, 200, 22}, 14, kDim);

    editor.levelLabel = Label(bar, "LEVEL 1", {196, 8, 200, 54}, 30, engine::Color::White(), true);
    GameObject* mark = Place("EditedMark", bar, {400, 27, 16, 16});
    editor.editedImage = Picture(mark, EditorSpriteNames::dot);
    Tip(mark, "White: as saved  Yellow: unsaved changes  Green: just saved");

    // The lambdas copy this pointer, so the manager has to live as long as the controls do; both
    // belong to the same scene.
    EditorManager* e = &editor;
    Tip(MakeButton(bar, "Previous", {436, 13, 44, 44}, {.icon = "Left"}, [e] { e->AskSave(EditorManager::LevelMove::Previous); })->gameObject(),
        "Previous level (Left arrow)");
    engine::InputField* target = Field(bar, "TargetLevel", {486, 13, 84, 44}, true, 5);
    // An edit also ends when the field loses the keyboard, so the level is opened here only if
    // Return went down in this frame. Without that test, typing a number and clicking Open would
    // ask twice, once for the ended edit and once for the button.
    target->onEndEdit.AddListener([e](const std::string&) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) e->AskSave(EditorManager::LevelMove::Target);
    });
    Tip(target->gameObject(), "Level to open: type its number and press Return");
    editor.targetLevelInput = target;
    Tip(MakeButton(bar, "Next", {576, 13, 44, 44}, {.icon = "Right"}, [e] { e->AskSave(EditorManager::LevelMove::Next); })->gameObject(),
        "Next level (Right arrow)");
    MakeButton(bar, "Open", {626, 13, 70, 44}, {.caption = "Open"}, [e] { e->AskSave(EditorManager::LevelMove::Target); });
    Tip(MakeButton(bar, "Save", {712, 13, 96, 44}, {.caption = "Save", .face = EditorSpriteNames::buttonGo, .fontSize = 20},
                   [e] { e->DataSave(); })->gameObject(),
        "Save the level as its level file");

    GameObject* status = Plate("StatusLine", bar, {822, 7, 490, 56}, EditorSpriteNames::field);
    auto* log = status->AddComponent<PrintLog>();
    engine::Text* line = Label(status, "", {12, 2, 466, 52}, 18, engine::Color::White(), true, true);
    // The box is 52 units high, which gives a message at size 18 room for a second line.
    line->wrap = true;
    log->logText = line;
    editor.printLog = log;

    Tip(MakeButton(bar, "Blocks", {1322, 13, 66, 44}, {.caption = "Blocks", .fontSize = 15}, [e] { e->ShowPrefabMaker(); })->gameObject(),
        "The size of the board's grid blocks");
    Tip(MakeButton(bar, "Test", {1396, 13, 122, 44}, {.caption = "Test play", .face = EditorSpriteNames::buttonTest, .fontSize = 19},
                   [e] { e->GoToTest(); })->gameObject(),
        "Play the level in the game; Escape comes back");
    Tip(MakeButton(bar, "Help", {1526, 13, 44, 44}, {.icon = "Help"}, [e] { e->ShowHelp(); })->gameObject(), "Keys and tools");
}

// A question window over a dimmed editor: its text and its buttons.
struct Choice {
    std::string caption;
    // A view owns no text, so the name must outlive the building of the window. The callers here
    // pass constants of EditorSpriteNames.
    std::string_view face;
    std::function<void()> act;
};
// The choices are taken by value because their actions are moved out into the buttons. The window
// is returned hidden, for the manager to show. A caller that wants to change the question later
// passes shownText; others leave it null.
GameObject* QuestionWindow(GameObject* canvas, const char* name, const std::string& text, std::vector<Choice> choices,
                           engine::Text** shownText = nullptr) {
    GameObject* window = Place(name, canvas, {0, 0, kReference.x, kReference.y});
    RectOf(window)->Stretch();
    auto* dim = window->AddComponent<engine::Image>();
    dim->color = engine::Color(0, 0, 0, 0.55f);
    const float width = 600, height = 230;
    GameObject* panel = Plate("Panel", window, {(kReference.x - width) / 2, (kReference.y - height) / 2 - 40, width, height},
                              EditorSpriteNames::panel);
    engine::Text* label = Label(panel, text, {30, 24, width - 60, 100}, 22, engine::Color::White(), true, true);
    label->wrap = true;
    if (shownText) *shownText = label;
    // The row of buttons is centred in the panel. Two take 2 * 170 + 14 = 354, so the first stands
    // at (600 - 354) / 2 = 123 and the second at 307. Three take 538 and start at 31. Four would
    // take 722, more than the panel's 600, so a fourth choice needs a wider panel or narrower
    // buttons.
    const float buttonWidth = 170, gap = 14;
    const float total = static_cast<float>(choices.size()) * buttonWidth + static_cast<float>(choices.size() - 1) * gap;
    float x = (width - total) / 2;
    for (Choice& choice : choices) {
        MakeButton(panel, choice.caption, {x, 150, buttonWidth, 52}, {.caption = choice.caption, .face = choice.face, .fontSize = 18},
                   std::move(choice.act));
        x += buttonWidth + gap;
    }
    window->SetActive(false);
    return window;
}

// Plain text, not derived from the code that handles the keys. A change to a key, to the step of 2
// or to the limit of 64 has to be repeated here by hand.
constexpr const char* kHelpText =
    "Left button: paint with the tool     Right button: empty the cells\n"
    "Left Shift + click: take the cell's bubble into the palette\n"
    "q: pen     w: bucket     e: line     (the copy tool: its button)\n"
    "Up / Down: the counter's value     Left / Right: previous / next level\n"
    "Left Alt + arrows: move the whole level by 2\n"
    "Mouse wheel: scroll the grid     Tab: next field     Return: open the level typed\n"
    "Test play: Escape returns to the editor; Left / Right change the background\n"
    "A level is saved only up to 64 columns and 64 rows.";

// The block-template panel: the two sizes of a grid block and the button that would make the blocks, which
// the game makes itself.
void BuildPrefabMaker(GameObject* canvas, EditorManager& editor) {
    EditorManager* e = &editor;
    GameObject* window = Place("PrefabMakerWindow", canvas, {0, 0, kReference.x, kReference.y});
    RectOf(window)->Stretch();
    window->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.55f);
    const float width = 560, height = 330;
    GameObject* panel = Plate("Panel", window, {(kReference.x - width) / 2, (kReference.y - height) / 2 - 40, width, height},
                              EditorSpriteNames::panel);
    Label(panel, "GRID BLOCK TEMPLATE", {30, 20, width - 60, 30}, 22, kGold, true, true);
    // The block count and sizes are read from the constants, so this sentence follows them when
    // they change.
    const std::string about = "The board is built from " + std::to_string(GridBlockNames::kBlocks) + " blocks of " +
                              std::to_string(GridBlockNames::kBlockRows) + " rows by " + std::to_string(CellControl::kColumns) +
                              " cells and one block for the rows added in play. They are made with the game.";
    engine::Text* text = Label(panel, about, {40, 60, width - 80, 72}, 16, kText, false, true);
    text->wrap = true;
    auto* maker = panel->AddComponent<PrefabMaker>();
    const std::array<const char*, 2> sizes = {"Columns", "Rows"};
    // Axis 0 puts its label at 110 and its field at 194, axis 1 at 300 and 384. The entry in sizes
    // is both the caption and the end of the field's object name, as in BlockColumns.
    for (int axis = 0; axis < 2; ++axis) {
        const float x = 110 + static_cast<float>(axis) * 190;
        Label(panel, sizes[static_cast<std::size_t>(axis)], {x, 150, 80, 36}, 17, kText, false, true);
        engine::InputField* input = Field(panel, std::string("Block") + sizes[static_cast<std::size_t>(axis)], {x + 84, 150, 70, 36}, true, 3);
        // The axis is captured by value, because the loop variable is gone by the time an edit
        // ends. The text passed in is ignored; the maker gets a pointer to the field itself at the
        // end of this pass, where the conditional picks which of its two pointers is set.
        input->onEndEdit.AddListener([maker, axis](const std::string&) {
            if (axis == 0) maker->SetGridSizeX();
            else maker->SetGridSizeY();
        });
        (axis == 0 ? maker->inputFieldGridX : maker->inputFieldGridY) = input;
    }
    Tip(MakeButton(panel, "CreateBlocks", {100, 250, 170, 52}, {.caption = "Create", .face = EditorSpriteNames::buttonGo, .fontSize = 18},
                   [maker] { maker->OnClick_CreateGrid(); })->gameObject(),
        "Make the blocks of this size");
    MakeButton(panel, "CloseBlocks", {290, 250, 170, 52}, {.caption = "Close", .fontSize = 18}, [e] { e->HidePrefabMaker(); });
    window->SetActive(false);
    editor.prefabMakerWindow = window;
}

void BuildWindows(GameObject* canvas, EditorManager& editor) {
    EditorManager* e = &editor;
    engine::Text* question = nullptr;
    editor.askSaveWindow = QuestionWindow(canvas, "AskSaveWindow", "Save the changes?",
                                          {{"Save", EditorSpriteNames::buttonGo, [e] { e->Ask(true); }},
                                           {"Don't save", EditorSpriteNames::button, [e] { e->Ask(false); }}},
                                          &question);
    // QuestionWindow fills this pointer while it builds the window, so it can be read only after
    // that call.
    editor.askSaveText = question;
    editor.testAskWindow = QuestionWindow(canvas, "TestAskWindow", "The level has unsaved changes.\nSave it before the test play?",
                                          {{"Save & test", EditorSpriteNames::buttonGo, [e] { e->TestAfterSave(); }},
                                           {"Test saved file", EditorSpriteNames::button, [e] { e->TestWithoutSave(); }},
                                           {"Cancel", EditorSpriteNames::button, [e] { e->CancelTest(); }}});
    // The handlers reach the window through e at the moment of the click. A copy of gridAskWindow
    // captured here would hold the old value, since the member is assigned after QuestionWindow
    // returns.
    editor.gridAskWindow = QuestionWindow(canvas, "GridAskWindow", "A new size drops the unsaved changes.",
                                          {{"Drop & resize", EditorSpriteNames::buttonTest,
                                            [e] {
                                                e->gridAskWindow->SetActive(false);
                                                e->TogglePopup(false);
                                                // The edits are dropped before GridChangeAsk runs,
                                                // so that the request for a new size does not meet
                                                // the same unsaved changes again. Cancel makes just
                                                // the two closing calls and leaves the edits alone.
                                                e->IgnoreEdit();
                                                e->GridChangeAsk();
                                            }},
                                           {"Cancel", EditorSpriteNames::button, [e] {
                                                e->gridAskWindow->SetActive(false);
                                                e->TogglePopup(false);
                                            }}});

    GameObject* help = Place("HelpWindow", canvas, {0, 0, kReference.x, kReference.y});
    RectOf(help)->Stretch();
    help->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.55f);
    GameObject* panel = Plate("Panel", help, {330, 190, 940, 440}, EditorSpriteNames::panel);
    Label(panel, "KEYS AND TOOLS", {30, 20, 880, 30}, 22, kGold, true, true);
    engine::Text* text = Label(panel, kHelpText, {50, 64, 840, 290}, 19, engine::Color::White());
    text->wrap = true;
    // Label centres its text vertically in either of its modes, so the help text is moved to the
    // top of its box here.
    text->alignment = engine::TextAlign::UpperLeft;
    text->lineSpacing = 1.3f;
    MakeButton(panel, "Close", {385, 370, 170, 50}, {.caption = "Close", .fontSize = 18}, [e] { e->HideHelp(); });
    help->SetActive(false);
    editor.helpWindow = help;

    BuildPrefabMaker(canvas, editor);

    // Made after the other windows, so as the last sibling it lies over them.
    GameObject* loading = Place("LoadingPanel", canvas, {0, 0, kReference.x, kReference.y});
    RectOf(loading)->Stretch();
    loading->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.55f);
    Label(loading, "Loading...", {0, 420, kReference.x, 60}, 30, engine::Color::White(), true, true);
    loading->SetActive(false);
    editor.loadingPanel = loading;
}

// One tooltip box serves the whole editor: a control carries its own help text, put there by Tip,
// and OnHoverText holds the box that shows it. The area has no Image, so it can cover the screen
// without taking the pointer from the controls.
void BuildTooltip(GameObject* canvas) {
    GameObject* area = Place("TooltipArea", canvas, {0, 0, kReference.x, kReference.y});
    RectOf(area)->Stretch();
    GameObject* tip = Place("Tooltip", area, {0, 0, 330, 34});
    // The tooltip is placed from the area's own origin, where the pointer's local position is measured.
    RectOf(tip)->pivot = {0, 1};
    // The area's pivot is read after Stretch, so the anchors match whatever pivot it ended up
    // with. An anchoredPosition of (40, -25) then puts the tip's top left corner 40 units right of
    // that point and 25 below it, with no conversion.
    RectOf(tip)->anchorMin = RectOf(tip)->anchorMax = RectOf(area)->pivot;
    GameObject* back = Plate("Back", tip, {0, 0, 330, 34}, EditorSpriteNames::field);
    // Plate makes its picture catch the pointer. Here that would let the tooltip take the pointer
    // from the very control it describes, so it is turned off.
    back->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Text* text = Label(tip, "", {10, 0, 310, 34}, 15, engine::Color::White());
    auto* hover = area->AddComponent<OnHoverText>();
    hover->ThisTransform = RectOf(tip);
    hover->BackTransform = back;
    hover->_text = text;
    hover->targetRectTr = RectOf(area);
    // The tip stays active and is parked at hidePos, so it is out of use by its position and not
    // by SetActive.
    RectOf(tip)->anchoredPosition = hover->hidePos;
}

}  // namespace

EditorManager* BuildEditorScene(engine::Scene& scene) {
    // The registrations must stay ahead of FillResources and the panel builders, which store the
    // sprites they find at that moment and do not look again.
    RegisterBoardSprites();
    RegisterEditorSprites();
    RegisterTemplates();

    GameObject* cameraObject = GameObject::CreateInScene("Main Camera", scene);
    cameraObject->tag = "MainCamera";
    // The camera shows 2 * 10 = 20 units over the 900 of the canvas, 45 canvas units to one of the
    // world. Standing at x = -4.5, it puts the world's x = 0 at 800 + 4.5 * 45 = 1002.5 on a 16:9
    // screen, close to the middle of GridView, which spans 604 to 1388. Moving the panels means
    // moving the camera too.
    cameraObject->transform()->localPosition = {-4.5f, 2, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;

    GameObject* managers = GameObject::CreateInScene("EditorManagers", scene);
    auto* refs = GameObject::Create("RefManager_Editor", managers)->AddComponent<RefManager_Editor>();
    auto* resources = GameObject::Create("ResourceManager_Editor", managers)->AddComponent<ResourceManager_Editor>();
    FillResources(*resources);
    GameObject* editorObject = GameObject::Create("EditorManager", managers);
    // Switched off before the component is added, so the manager does not wake while its pointers
    // are still empty.
    editorObject->SetActive(false);
    auto* editor = editorObject->AddComponent<EditorManager>();
    auto* maker = GameObject::Create("CellMaker_Editor", managers)->AddComponent<CellMaker_Editor>();
    auto* theme = managers->AddComponent<UITheme>();
    theme->gridBack = camera;
    theme->SetTheme();

    GameObject* world = GameObject::CreateInScene("Grid", scene);
    GameObject* cellBox = GameObject::Create("CellBox", world);
    GameObject* rowNumBox = GameObject::Create("RowNumBox", world);
    maker->cellPrefab = kCellTemplate;
    maker->rowNumPrefab = kRowNumTemplate;
    maker->editorManager = editor;
    maker->cellBox = cellBox;
    maker->rowNumBox = rowNumBox;
    editor->mousePointer = GameObject::CreateInScene("MousePointer", scene);

    refs->editorManager = editor;
    refs->resourceManager_Editor = resources;
    refs->cellMaker_Editor = maker;
    editor->_camera = camera;
    editor->cellMaker = maker;
    editor->resourceManager = resources;
    // While the author plays, the editor's world and interface are hidden.
    editor->inGameDeactiveList = {cameraObject, world};

    // Separate canvases keep the layers apart by sorting order: windows at 41 cover the panels at
    // 40 whatever is added to those later, and the tooltip at 42 can still show over a window.
    GameObject* canvas = EditorCanvas(scene, "EditorCanvas", 40);
    BuildTopBar(canvas, *editor);
    BuildLevelPanel(canvas, *editor);
    BuildPalettePanel(canvas, *editor);
    BuildToolPanel(canvas, *editor);
    // The grid's scroll bar, beside the tool panel.
    // The grid shows between the palette and the scroll bar, under the top bar.
    editor->gridView = RectOf(Place("GridView", canvas, {604, 86, 784, 806}));
    GameObject* track = Plate("GridScroll", canvas, {1392, 90, 14, 798}, EditorSpriteNames::track);
    track->AddComponent<GridScrollBar>()->editorManager = editor;
    Tip(track, "Scroll the grid (or the mouse wheel)");
    GameObject* thumb = Place("Thumb", track, {0, 0, 14, 80});
    RectOf(thumb)->sizeDelta = {0, 80};
    editor->scrollThumb = Picture(thumb, EditorSpriteNames::button, true);
    GameObject* windows = EditorCanvas(scene, "EditorWindows", 41);
    BuildWindows(windows, *editor);
    GameObject* tips = EditorCanvas(scene, "EditorTooltip", 42);
    BuildTooltip(tips);
    // These are added to the list because the camera and the grid are already in it; assigning it
    // again would lose them. A further canvas must be added as well, or it would stay on screen
    // during the test play.
    editor->inGameDeactiveList.push_back(canvas);
    editor->inGameDeactiveList.push_back(windows);
    editor->inGameDeactiveList.push_back(tips);
    // Read after the panel builders have had the editor to fill in. The cast gives null when the
    // pointer is empty or the tool is of another type, and nothing here reports it.
    refs->moveTool = dynamic_cast<MoveTool*>(editor->moveTool.Get());
    refs->insertDeleteTool = dynamic_cast<InsertDeleteTool*>(editor->insertDeleteTool.Get());

    // Whatever the manager needs when it wakes has to be set above this line.
    editorObject->SetActive(true);
    return editor;
}

}  // namespace scenes
