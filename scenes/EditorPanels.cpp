/*
 * Builds the three side panels of the level editor: the level's data, the palette and grid
 * controls, and the tools with brush, counts and test settings. Each Build function places
 * controls at fixed boxes relative to their parent, stores pointers to them in the EditorManager's
 * arrays and connects their events to its methods. Many callbacks pass no value, so the editor has
 * to find the new state through those stored pointers. The array positions are therefore a
 * contract between the panels and the editor. The callbacks hold a plain pointer to the editor,
 * which must outlive the controls.
 */
#include "scenes/EditorPanels.h"

// The controls' looks are written with designated initializers that leave the other members at their
// defaults, which is what those defaults are for.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <array>
#include <string>

#include "editor/BubbleIndex.h"
#include "editor/EditorManager.h"
#include "editor/GridAmountTool.h"
#include "editor/ResourceManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BoardSprites.h"
#include "scenes/EditorPainting.h"
#include "scenes/EditorWidgets.h"

namespace scenes::editor {

namespace {

// The panels' left margin. Rows of chips are sized to leave the same gap on the right: the fifth
// booster chip starts at 14 + 4 * 54 = 230 and ends at 278 of 292.
constexpr float kPad = 14;

// Tells an edit ended with Return from one ended in another way; the grid size inputs ask for a
// resize only in the first case.
bool ReturnPressed() { return engine::Input::GetKeyDown(engine::KeyCode::Return); }

// The colour indexes the table directly, without a check. Callers must pass a valid colour from 0
// up, since a negative one would turn into a huge index.
std::shared_ptr<engine::Sprite> Ball(int colour) { return SpriteNamed(GlobalDefine::atlasBubble_Default[static_cast<std::size_t>(colour)]); }

// The picture a base toggle shows: none, stone, iron, two-colour, black hole, cloud.
std::shared_ptr<engine::Sprite> BasePicture(int kind) {
    // A negative kind means no base and has no picture. Two-colour and black hole must be caught
    // before the last line, because their pictures come from elsewhere and not from the table
    // indexed by kind.
    if (kind < 0) return nullptr;
    if (kind == static_cast<int>(BaseSpecialType::duet)) return SpriteNamed(GlobalDefine::atlasBubble_Duet[0]);
    if (kind == static_cast<int>(BaseSpecialType::blackHole)) return SpriteNamed(BoardSpriteNames::blackHole);
    return SpriteNamed(GlobalDefine::atlasBubble_Special_0[static_cast<std::size_t>(kind)]);
}

std::shared_ptr<engine::Sprite> OverlayPicture(int overlay) {
    if (overlay < 0) return nullptr;
    // The counter has a picture for each number, so the one for 1 stands for them all on the
    // toggle. It is caught here because its index is not meant for the table below.
    if (overlay == EditorPalette::counterIndex) return SpriteNamed(BoardSpriteNames::Counter(1));
    return SpriteNamed(GlobalDefine::atlasBubble_Special_1[static_cast<std::size_t>(overlay)]);
}

// The amount input of a grid tool: it shows the tool's amount and gives it each whole number typed.
void AmountInput(GameObject* panel, const std::string& name, Box box, GridAmountTool& tool, const std::string& help) {
    engine::InputField* input = Field(panel, name, box, true, 3);
    // The tool needs its input before any edit ends: the listener below drops the text it is given
    // and calls SetValue without arguments.
    tool.inputField = input;
    input->SetTextWithoutNotify(std::to_string(tool.currentValue));
    // The listener keeps this pointer, so the tool must live as long as the input. Both callers
    // pass a component of the same panel that holds the input.
    GridAmountTool* owner = &tool;
    input->onEndEdit.AddListener([owner](const std::string&) { owner->SetValue(); });
    Tip(input->gameObject(), help);
}

// Position 0 is the toggle for no base, so the name at k belongs to base kind k - 1.
constexpr std::array<const char*, 6> kBaseNames = {"No base", "Stone", "Iron", "Two colours", "Black hole", "Cloud"};
// The position here is the field number handed to OnDataFieldChanged and used in
// dataInputFieldView. Reordering the names alone would put a label on the wrong value, and the
// decimal field is picked by its position, 8.
constexpr std::array<const char*, 9> kFieldNames = {"Level", "Shots", "Star 1 score", "Star 2 score", "Star 3 score",
                                                    "Star max", "Reward coins", "STAGE No.", "Mission Rate"};
constexpr std::array<const char*, 4> kDifficulties = {"Normal", "Hard", "Very hard", "Super hard"};
constexpr std::array<const char*, 4> kBoosters = {"Bomb", "Rainbow", "Lightning", "Laser"};

}  // namespace

// Fills the left panel from top to bottom. The y positions are written out by hand and the last
// buttons end at 804 of the panel's 806, so a new row means moving or shrinking others.
void BuildLevelPanel(GameObject* canvas, EditorManager& editor) {
    EditorManager* e = &editor;
    GameObject* panel = Plate("LevelPanel", canvas, {8, 86, 292, 806}, EditorSpriteNames::panel);
    Title(panel, "LEVEL DATA", kPad, 10, 260);
    for (int i = 0; i < EditorManager::kFieldCount; ++i) {
        // Rows are 34 apart: the last name, at index 8, gets y = 36 + 272 = 308 and its field ends
        // at 340, just above the next title at 348.
        const float y = 36 + static_cast<float>(i) * 34;
        Label(panel, kFieldNames[static_cast<std::size_t>(i)], {kPad, y, 130, 32}, 16, kText);
        // Every field takes a whole number except the mission rate, a share from 0 to 1.
        engine::InputField* field = Field(panel, std::string("Field_") + kFieldNames[static_cast<std::size_t>(i)],
                                          {146, y, 132, 32}, i != 8, 9);
        // The index is captured by value because the listener runs long after the loop variable is
        // gone. The event fires on changes of the text, so the editor may see half-typed numbers.
        field->onValueChanged.AddListener([e, i](const std::string& text) { e->OnDataFieldChanged(i, text); });
        editor.dataInputFieldView[static_cast<std::size_t>(i)] = field;
    }

    Title(panel, "DIFFICULTY", kPad, 348, 260);
    // The group's holder has the panel's own size and origin, so the chips in it can be placed in
    // panel coordinates.
    GameObject* difficulties = Place("Difficulty", panel, {0, 0, 292, 806});
    engine::ToggleGroup* difficultyGroup = Group(difficulties);
    for (int i = 0; i < 4; ++i) {
        editor.difficultyToggleView[static_cast<std::size_t>(i)] =
            Chip(difficulties, kDifficulties[static_cast<std::size_t>(i)],
                 {kPad + static_cast<float>(i % 2) * 134, 372 + static_cast<float>(i / 2) * 34, 130, 30},
                 {.caption = kDifficulties[static_cast<std::size_t>(i)]}, difficultyGroup, [e](bool on) {
                     // Choosing another difficulty also switches the old chip off. Reacting only
                     // to the chip that turns on handles the change once.
                     if (on) e->DrifficultySet();
                 });
    }

    Title(panel, "USABLE BOOSTERS", kPad, 444, 260);
    for (int i = 0; i < 5; ++i) {
        ChipLook look;
        // Only the first four slots have a booster picture and name; the fifth shows a caption
        // instead, and both tables stay within their four entries.
        if (i < 4) look.picture = SpriteNamed(GlobalDefine::atlasUI_Item[static_cast<std::size_t>(i)]);
        else look.caption = "5th";
        // No toggle group is passed, so any mix of boosters can be on. ItemSet learns neither the
        // slot nor the new state from the call.
        engine::Toggle* toggle = Chip(panel, "Item_" + std::to_string(i), {kPad + static_cast<float>(i) * 54, 468, 48, 48}, look,
                                      nullptr, [e](bool) { e->ItemSet(); });
        Tip(toggle->gameObject(), i < 4 ? std::string(kBoosters[static_cast<std::size_t>(i)]) + " can be used in the level"
                                        : "The fifth booster slot can be used");
        editor.itemToggleView[static_cast<std::size_t>(i)] = toggle;
    }

    Title(panel, "FIRST-CLEAR REWARD", kPad, 522, 260);
    for (int i = 0; i < 4; ++i) {
        // These chips have no group either; nothing here keeps the choice to a single reward.
        engine::Toggle* toggle = Chip(panel, "Reward_" + std::to_string(i), {kPad + static_cast<float>(i) * 54, 546, 48, 48},
                                      {.picture = SpriteNamed(GlobalDefine::atlasUI_Item[static_cast<std::size_t>(i)])}, nullptr,
                                      [e](bool) { e->RewardItemDataSet(); });
        Tip(toggle->gameObject(), std::string("A ") + kBoosters[static_cast<std::size_t>(i)] + " on the first clear (instead of coins)");
        editor.rewardItemToggleView[static_cast<std::size_t>(i)] = toggle;
    }

    Title(panel, "LAUNCH QUEUE", kPad, 600, 260);
    GameObject* queue = Plate("Queue", panel, {kPad - 4, 622, 272, 112}, EditorSpriteNames::field);
    for (int i = 0; i < EditorManager::kMaxQueue; ++i) {
        // Ten slots a row: slot 13 is in column 3 of row 1, at x = 6 + 78.9 and y = 4 + 26.5. The
        // plate's height of 112 holds four such rows, so a queue of more than 40 would run out of
        // it.
        GameObject* slot = Place("Slot_" + std::to_string(i), queue, {6 + static_cast<float>(i % 10) * 26.3f, 4 + static_cast<float>(i / 10) * 26.5f, 25, 25});
        auto* image = slot->AddComponent<engine::Image>();
        image->sprite = SpriteNamed(EditorSpriteNames::slot);
        image->preserveAspect = true;
        // The slot pictures take no pointer hits; the queue is edited only with the buttons below
        // it.
        image->raycastTarget = false;
        editor.sequenceBubbleImage[static_cast<std::size_t>(i)] = image;
    }
    for (int colour = 0; colour < 6; ++colour) {
        engine::Button* add = MakeButton(panel, "Add_" + std::to_string(colour), {kPad + static_cast<float>(colour) * 45, 740, 40, 30},
                                         {}, [e, colour] { e->SequenceBubbleAdd(colour); });
        GameObject* ball = Place("Ball", add->gameObject(), {8, 1, 24, 24});
        auto* image = ball->AddComponent<engine::Image>();
        image->sprite = Ball(colour);
        image->preserveAspect = true;
        // The ball lies over its button, so it must not catch the pointer, or it would stand
        // between the press and the button.
        image->raycastTarget = false;
        Tip(add->gameObject(), "Add this colour to the end of the launch queue");
    }
    MakeButton(panel, "RemoveLast", {kPad, 776, 130, 28}, {.caption = "Remove last", .fontSize = 15}, [e] { e->SequenceBubbleDelete(); });
    MakeButton(panel, "ClearQueue", {kPad + 136, 776, 130, 28}, {.caption = "Clear queue", .fontSize = 15}, [e] { e->SequenceBubbleClear(); });
}

// Fills the second panel. The colour, second colour, base and overlay toggles all report to the
// same editor method, while the grid size, move and insert controls further down act on the level
// itself.
void BuildPalettePanel(GameObject* canvas, EditorManager& editor) {
    EditorManager* e = &editor;
    GameObject* panel = Plate("PalettePanel", canvas, {308, 86, 292, 806}, EditorSpriteNames::panel);
    // One callback for all four kinds of palette toggle. It ignores the state, so it runs for a
    // chip going off as well as for one going on, and the editor must work out the brush from the
    // toggles as a whole.
    const auto cellValueSet = [e](bool) { e->CellValueSet(); };

    Title(panel, "COLOUR", kPad, 10, 260);
    GameObject* colours = Place("Colours", panel, {0, 0, 292, 80});
    engine::ToggleGroup* colourGroup = Group(colours);
    for (int c = 0; c < 6; ++c)
        editor.colorCellToggle_0[static_cast<std::size_t>(c)] =
            Chip(colours, "Colour_" + std::to_string(c), {kPad + static_cast<float>(c) * 44, 34, 40, 40}, {.picture = Ball(c)}, colourGroup,
                 cellValueSet);

    GameObject* secondBox = Place("SecondColourBox", panel, {0, 80, 292, 70});
    Title(secondBox, "SECOND COLOUR", kPad, 0, 260);
    engine::ToggleGroup* secondGroup = Group(secondBox, true);
    for (int c = 0; c < 6; ++c)
        editor.colorCellToggle_1[static_cast<std::size_t>(c)] =
            Chip(secondBox, "Second_" + std::to_string(c), {kPad + static_cast<float>(c) * 44, 24, 40, 40}, {.picture = Ball(c)},
                 secondGroup, cellValueSet);
    // Storing the holder lets the editor treat the title and the six chips as one object.
    editor.colorCellToggleBox_1 = secondBox;

    Title(panel, "BASE", kPad, 152, 260);
    GameObject* bases = Place("Bases", panel, {0, 150, 292, 70});
    engine::ToggleGroup* baseGroup = Group(bases);
    for (int k = 0; k < EditorPalette::baseToggleCount; ++k) {
        // The first chip has no base to show and gets the "Clear" icon with a wider inset. The
        // others ask for kind k - 1, so chip 1 shows kind 0.
        ChipLook look{.picture = k == 0 ? SpriteNamed(EditorSpriteNames::Icon("Clear")) : BasePicture(k - 1), .pictureInset = k == 0 ? 11.0f : 5.0f};
        engine::Toggle* toggle = Chip(bases, std::string("Base_") + kBaseNames[static_cast<std::size_t>(k)],
                                      {kPad + static_cast<float>(k) * 44, 26, 40, 40}, look, baseGroup, cellValueSet);
        // The toggle carries its base kind with it, -1 for none, so the kind can be read from the
        // object without knowing its place in the row.
        toggle->gameObject()->AddComponent<BubbleIndex>()->specialIndex = k - 1;
        Tip(toggle->gameObject(), kBaseNames[static_cast<std::size_t>(k)]);
        editor.specialCellToggle_0[static_cast<std::size_t>(k)] = toggle;
    }

    // The overlays: the first row always; below it the set chosen by the two tabs.
    GameObject* overlayBox = Place("OverlayBox", panel, {0, 222, 292, 226});
    Title(overlayBox, "OVERLAY", kPad, 0, 260);
    engine::ToggleGroup* overlayGroup = Group(overlayBox);
    // Makes one overlay chip and records it. It captures locals by reference, so it may only be
    // called while this function runs; it must not be stored in a control.
    const auto overlayChip = [&](int toggleIndex, GameObject* parent, Box box) {
        // A chip's position and its overlay value are different numbers. The table translates one
        // into the other: the position picks the entry in specialCellToggle_1, and the value picks
        // the picture and goes into BubbleIndex.
        const int overlay = EditorPalette::overlayToggleIndex[static_cast<std::size_t>(toggleIndex)];
        ChipLook look{.picture = overlay < 0 ? SpriteNamed(EditorSpriteNames::Icon("Clear")) : OverlayPicture(overlay),
                      .pictureInset = overlay < 0 ? 10.0f : 3.0f};
        engine::Toggle* toggle = Chip(parent, "Overlay_" + std::to_string(toggleIndex), box, look, overlayGroup, cellValueSet);
        toggle->gameObject()->AddComponent<BubbleIndex>()->specialIndex = overlay;
        editor.specialCellToggle_1[static_cast<std::size_t>(toggleIndex)] = toggle;
        return toggle;
    };
    for (int t = 0; t <= EditorPalette::counterToggle; ++t) overlayChip(t, overlayBox, {kPad + static_cast<float>(t) * 38, 24, 36, 36});
    // Has to follow the loop above, which fills this entry with the counter's toggle.
    Tip(editor.specialCellToggle_1[EditorPalette::counterToggle]->gameObject(), "Counter: its value below (Up / Down)");
    GameObject* tabs = Place("SetTabs", overlayBox, {0, 66, 292, 30});
    engine::ToggleGroup* tabGroup = Group(tabs);
    const std::array<const char*, 2> tabNames = {"Curtain to UFO", "Light, combined"};
    for (int set = 0; set < 2; ++set)
        editor.specialBubblesToggle[static_cast<std::size_t>(set)] =
            Chip(tabs, tabNames[static_cast<std::size_t>(set)], {kPad + static_cast<float>(set) * 134, 0, 130, 28},
                 {.caption = tabNames[static_cast<std::size_t>(set)], .fontSize = 13}, tabGroup, [e, set](bool on) {
                     if (on) e->SpecialBubblesOn(set);
                 });
    for (int set = 0; set < 2; ++set) {
        // The count starts again for each set, so both sets' chips occupy the same places. They
        // are made once, and the lists below let the editor show one set at a time.
        int shown = 0;
        for (int t = EditorPalette::counterToggle + 1; t < static_cast<int>(EditorPalette::overlayToggleIndex.size()); ++t) {
            const int overlay = EditorPalette::overlayToggleIndex[static_cast<std::size_t>(t)];
            if (!EditorPalette::InSet(overlay, set)) continue;
            // Places follow the number of chips shown, not t, so skipped overlays leave no gap.
            // The chip with shown = 8 goes to column 1 of row 1, at x = 52 and y = 144. Two rows
            // of seven fit above the counter controls at 188.
            engine::Toggle* toggle = overlayChip(t, overlayBox, {kPad + static_cast<float>(shown % 7) * 38, 104 + static_cast<float>(shown / 7) * 40, 36, 36});
            editor.specialBubblesList[static_cast<std::size_t>(set)].emplace_back(toggle->gameObject());
            ++shown;
        }
    }
    Label(overlayBox, "Counter value", {kPad, 188, 120, 32}, 16, kText);
    // The buttons send only a step of -1 or 1. The value and its limits are kept by the editor,
    // which also gets the label to write the value in.
    MakeButton(overlayBox, "CounterDown", {140, 188, 36, 32}, {.icon = "Minus"}, [e] { e->CountBubbleCountControl(-1); });
    editor.countBubbleLabel = Label(overlayBox, "1", {180, 188, 40, 32}, 20, kGold, true, true);
    MakeButton(overlayBox, "CounterUp", {224, 188, 36, 32}, {.icon = "Plus"}, [e] { e->CountBubbleCountControl(1); });
    editor.specialCellToggleBox_1 = overlayBox;

    // The stroke as it will be painted.
    Title(panel, "STROKE", kPad, 456, 120);
    GameObject* preview = Plate("Stroke", panel, {kPad, 480, 64, 64}, EditorSpriteNames::chip);
    // All layers share one box, 6 pixels in from the edge of the 64-pixel plate, so their pictures
    // overlay each other. They start without a sprite; the editor reaches them through
    // cursorImage.
    for (std::size_t layer = 0; layer < editor.cursorImage.size(); ++layer) {
        GameObject* image = Place("Layer_" + std::to_string(layer), preview, {6, 6, 52, 52});
        auto* picture = image->AddComponent<engine::Image>();
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        editor.cursorImage[layer] = picture;
    }
    editor.cursorText = Label(preview, "", {0, 0, 64, 64}, 24, engine::Color::White(), true, true);
    for (std::size_t half = 0; half < editor.doubleColorBubbleImage.size(); ++half) {
        GameObject* image = Place("Duet_" + std::to_string(half), panel, {90 + static_cast<float>(half) * 34, 496, 30, 30});
        auto* picture = image->AddComponent<engine::Image>();
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        editor.doubleColorBubbleImage[half] = picture;
    }

    // The grid's size.
    Title(panel, "GRID SIZE", kPad, 552, 260);
    GameObject* sizes = Place("Sizes", panel, {0, 576, 292, 30});
    engine::ToggleGroup* sizeGroup = Group(sizes);
    const std::array<const char*, 3> presets = {"11 x 64", "64 x 64", "100 x 100"};
    // Unlike the tabs above, a preset passes its state on, so GridPreset is also called when a
    // preset goes off and has to tell the two cases apart.
    for (int p = 0; p < 3; ++p)
        editor.gridPresetToggleView[static_cast<std::size_t>(p)] =
            Chip(sizes, presets[static_cast<std::size_t>(p)], {kPad + static_cast<float>(p) * 68, 0, 64, 28},
                 {.caption = presets[static_cast<std::size_t>(p)], .fontSize = 13}, sizeGroup, [e, p](bool on) { e->GridPreset(p, on); });
    editor.gridCustomToggle = Chip(sizes, "Custom", {kPad + 204, 0, 60, 28}, {.caption = "Custom", .fontSize = 13}, sizeGroup, nullptr);
    // The user cannot press this chip and it has no callback. It shares the presets' group, so
    // when code turns it on, the group can clear the preset that was on.
    editor.gridCustomToggle->interactable = false;
    engine::InputField* columns = Field(panel, "Columns", {kPad, 612, 70, 30}, true, 3);
    Label(panel, "x", {kPad + 72, 612, 16, 30}, 16, kDim, false, true);
    engine::InputField* rows = Field(panel, "Rows", {kPad + 90, 612, 70, 30}, true, 3);
    for (engine::InputField* input : {columns, rows}) {
        input->onValueChanged.AddListener([e](const std::string&) { e->OnGridInputChanged(); });
        input->onEndEdit.AddListener([e](const std::string&) {
            // Leaving a field must not ask for a resize, since the user may still have the other
            // number to type. Only Return does so here, as does the Resize button.
            if (ReturnPressed()) e->GridChangeAsk();
        });
    }
    Tip(columns->gameObject(), "Columns, 2 to 256 (the game plays up to 64)");
    Tip(rows->gameObject(), "Rows, 2 to 256 (the game plays up to 64)");
    editor.inputGridXField = columns;
    editor.inputGridYField = rows;
    MakeButton(panel, "Resize", {kPad + 168, 612, 96, 30}, {.caption = "Resize"}, [e] { e->GridChangeAsk(); });

    // Moving the level, and inserting and deleting columns and rows.
    const std::array<std::string_view, 4> arrows = {"Left", "Right", "Up", "Down"};
    // The position is the direction code for all three tool calls: 0 left, 1 right, 2 top, 3
    // bottom. The arrow table must keep the same order, and d < 2 separates columns from rows.
    const std::array<const char*, 4> sides = {"left", "right", "top", "bottom"};
    Title(panel, "MOVE LEVEL", kPad, 650, 260);
    // The tool is a component of the panel, so it stays alive with the buttons that hold a pointer
    // to it.
    auto* move = panel->AddComponent<MoveTool>();
    AmountInput(panel, "MoveAmount", {kPad, 674, 60, 32}, *move, "Cells to move by");
    for (int d = 0; d < 4; ++d)
        Tip(MakeButton(panel, std::string("Move_") + sides[static_cast<std::size_t>(d)], {kPad + 70 + static_cast<float>(d) * 48, 674, 44, 32},
                       {.icon = arrows[static_cast<std::size_t>(d)]}, [move, d] { move->OnClick_Move(d); })->gameObject(),
            std::string("Move the level towards the ") + sides[static_cast<std::size_t>(d)]);
    editor.moveTool = move;

    Title(panel, "INSERT / DELETE", kPad, 714, 260);
    // One tool and one amount serve both rows of buttons; the amount's box sits between the insert
    // row at 738 and the delete row at 772.
    auto* insert = panel->AddComponent<InsertDeleteTool>();
    AmountInput(panel, "InsertAmount", {kPad, 756, 60, 32}, *insert, "Columns or rows to insert or delete");
    for (int d = 0; d < 4; ++d) {
        const std::string side = sides[static_cast<std::size_t>(d)];
        Tip(MakeButton(panel, "Insert_" + side, {kPad + 70 + static_cast<float>(d) * 48, 738, 44, 30},
                       {.icon = arrows[static_cast<std::size_t>(d)], .face = EditorSpriteNames::buttonGo}, [insert, d] { insert->OnClick_Insert(d); })
                ->gameObject(),
            "Insert empty " + std::string(d < 2 ? "columns" : "rows") + " at the " + side);
        Tip(MakeButton(panel, "Delete_" + side, {kPad + 70 + static_cast<float>(d) * 48, 772, 44, 30},
                       {.icon = arrows[static_cast<std::size_t>(d)], .face = EditorSpriteNames::buttonTest}, [insert, d] { insert->OnClick_Delete(d); })
                ->gameObject(),
            "Delete " + std::string(d < 2 ? "columns" : "rows") + " at the " + side);
    }
    editor.insertDeleteTool = insert;
}

// Fills the right panel. Apart from the tool chips, its main work is to lay out the brush so that
// each toggle and the cell offset it stands for share one index.
void BuildToolPanel(GameObject* canvas, EditorManager& editor) {
    EditorManager* e = &editor;
    GameObject* panel = Plate("ToolPanel", canvas, {1412, 86, 180, 806}, EditorSpriteNames::panel);
    Title(panel, "TOOL", 12, 10, 156);
    GameObject* tools = Place("Tools", panel, {0, 0, 180, 160});
    engine::ToggleGroup* toolGroup = Group(tools);
    const std::array<std::string_view, 4> icons = {"Pen", "Bucket", "Line", "Copy"};
    const std::array<const char*, 4> tips = {"Pen: the brush's cells (q)", "Bucket: the region of equal cells (w)",
                                             "Line: from the press to the release (e)", "Copy: take a cell into the palette"};
    for (int t = 0; t < 4; ++t) {
        engine::Toggle* toggle = Chip(tools, std::string(icons[static_cast<std::size_t>(t)]),
                                      {12 + static_cast<float>(t % 2) * 80, 34 + static_cast<float>(t / 2) * 60, 76, 56},
                                      {.picture = SpriteNamed(EditorSpriteNames::Icon(icons[static_cast<std::size_t>(t)])), .pictureInset = 8},
                                      toolGroup, [e, t](bool on) {
                                          // The chip's position is cast straight to DrawingTool,
                                          // so the icons and tips must stay in the order of that
                                          // enum. The chip going off is ignored, as the new tool's
                                          // chip makes the call.
                                          if (on) e->SelectTool(static_cast<DrawingTool>(t));
                                      });
        Tip(toggle->gameObject(), tips[static_cast<std::size_t>(t)]);
        editor.drawingToolToggle[static_cast<std::size_t>(t)] = toggle;
    }

    // The brush: five rows of 5, 6, 7, 6 and 5 positions around the one under the pointer.
    Title(panel, "BRUSH", 12, 160, 156);
    constexpr std::array<int, 5> rowLengths = {5, 6, 7, 6, 5};
    // Runs on across the rows, from 0 to 28 for the 29 positions. The middle one, row 2 and k = 3,
    // has index 5 + 6 + 3 = 14 and a zero offset.
    int index = 0;
    for (int row = 0; row < 5; ++row) {
        const int length = rowLengths[static_cast<std::size_t>(row)];
        for (int k = 0; k < length; ++k, ++index) {
            // Centres each row on the pointer. A row of 7 gives whole offsets from -3 to 3, a row
            // of 6 gives halves from -2.5 to 2.5, which matches the half-cell shift between
            // neighbouring rows of bubbles.
            const float offsetX = static_cast<float>(k) - static_cast<float>(length - 1) * 0.5f;
            // The sign turns the panel's downward rows into upward world coordinates: row 0, at
            // the top of the panel, is two line heights above the pointer.
            editor.cursorOffsets[static_cast<std::size_t>(index)] = {offsetX, -EditorGrid::lineHeight * static_cast<float>(row - 2)};
            engine::Toggle* toggle = Chip(panel, "Brush_" + std::to_string(index),
                                          {90 + offsetX * 22 - 10, 188 + static_cast<float>(row) * 19, 20, 20}, {}, nullptr,
                                          [e](bool) { e->CursorToggleCheck(); });
            editor.cursorToggle[static_cast<std::size_t>(index)] = toggle;
        }
    }

    Title(panel, "BUBBLES", 12, 290, 156);
    const std::array<const char*, 3> totals = {"All", "Plain", "Special"};
    for (int i = 0; i < EditorManager::kCounters; ++i) {
        const float y = 314 + static_cast<float>(i) * 25;
        // The first three counters are totals with a word as label. From the fourth on the label
        // is a ball, so counter 3 belongs to colour 0, and displayText must be filled in this
        // order.
        if (i < 3) {
            Label(panel, totals[static_cast<std::size_t>(i)], {12, y, 100, 24}, 16, kText);
        } else {
            GameObject* ball = Place("Ball", panel, {14, y + 2, 20, 20});
            auto* image = ball->AddComponent<engine::Image>();
            image->sprite = Ball(i - 3);
            image->preserveAspect = true;
            image->raycastTarget = false;
        }
        editor.displayText[static_cast<std::size_t>(i)] = Label(panel, "0", {100, y, 66, 24}, 16, kGold, true);
    }

    Title(panel, "TEST PLAY", 12, 548, 156);
    engine::Toggle* preload = Chip(panel, "Preload", {12, 572, 156, 28}, {.caption = "Preload the game"}, nullptr,
                                   [e](bool on) { e->OnToggle_Preload(on); });
    Tip(preload->gameObject(), "Load the game in the background so a test starts at once");
    editor.settingsPreloadToggle = preload;
    // This switch writes straight into the editor's field and its toggle is not stored, unlike the
    // preload switch above.
    Chip(panel, "Tutorials", {12, 606, 156, 28}, {.caption = "Show tutorials"}, nullptr, [e](bool on) { e->editorTutorialOn = on; });
    Title(panel, "SCREEN", 12, 642, 156);
    GameObject* screens = Place("Screens", panel, {0, 0, 180, 806});
    engine::ToggleGroup* screenGroup = Group(screens);
    const std::array<const char*, 3> modes = {"16:9 phone", "Tall phone", "Landscape"};
    // Both changes of a chip, on and off, reach ToggleScreenMode along with the mode's number, so
    // that method must look at the state.
    for (int m = 0; m < 3; ++m)
        editor.screenModeToggle[static_cast<std::size_t>(m)] =
            Chip(screens, modes[static_cast<std::size_t>(m)], {12, 666 + static_cast<float>(m) * 32, 156, 28},
                 {.caption = modes[static_cast<std::size_t>(m)]}, screenGroup, [e, m](bool on) { e->ToggleScreenMode(m, on); });
    // The text is a child of the indicator, so the single stored pointer is enough to show or hide
    // both.
    GameObject* indicator = Place("LoadingIndicator", panel, {12, 770, 156, 24});
    Label(indicator, "Loading the game...", {0, 0, 156, 24}, 14, kGold, false, true);
    editor.loadingIndicator = indicator;
}

}  // namespace scenes::editor
