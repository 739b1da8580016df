// The level editor in its scene, driven as the author drives it: the first level on a grid that is there
// from the start, painting with each tool, the keys (which leave text fields alone), the move between
// levels with the save question, the grid tools, the save of a level the game can play and the block-template
// panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/EditorMessages.h"
#include "editor/GridAmountTool.h"
#include "editor/PrefabMaker.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/Format.h"
#include "game/LevelDataReader.h"
#include "tests/editor/EditorSceneFixture.h"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;

int Painted(const EditorManager& editor) {
    return static_cast<int>(std::count_if(editor.cellData.begin(), editor.cellData.end(), [](const CellCode& c) { return c.bubbleOn; }));
}

TEST_F(EditorSceneTest, TheEditorOpensOnTheFirstLevelWithItsGridBuilt) {
    Open();
    EditorManager& editor = *Editor();
    EXPECT_EQ(editor.status.text, "레벨 1 로드 성공!\n크기 : 11 x 64");
    EXPECT_EQ(editor.level, 1);
    ASSERT_EQ(editor.cellControlPool.size(), 704u);
    EXPECT_EQ(Cell(703)->cellNumber, 703);
    EXPECT_EQ(Cell(703)->gameObject()->name, "CELL_703");
    EXPECT_TRUE(Cell(12)->BubbleOn);
    EXPECT_EQ(Cell(12)->colorNumber[0], 0);
    EXPECT_FALSE(Cell(13)->BubbleOn);
    EXPECT_EQ(editor.displayCount[0], 3);
    EXPECT_FALSE(editor.levelEdit);
    EXPECT_TRUE(CSVReader::isLevelEditor);
}

TEST_F(EditorSceneTest, TheEditorReopensTheLevelLastTested) {
    EditorStatic::testLevel = 2;
    Open();
    EXPECT_EQ(Editor()->level, 2);
    EXPECT_EQ(Editor()->cellData[3].baseKind, 0);
}

TEST_F(EditorSceneTest, ThePenPaintsTheBrushAndTheRightButtonEmpties) {
    Open();
    EditorManager& editor = *Editor();
    Click(Control("Colour_4"));
    ClickCell(30);
    EXPECT_EQ(editor.cellData[30], (CellCode{true, -1, -1, 4, -1}));
    EXPECT_TRUE(Cell(30)->BubbleOn);
    EXPECT_TRUE(editor.levelEdit);
    EXPECT_EQ(editor.levelLabelColor, EditorStatusColor::Yellow);
    ClickCell(30, 1);
    EXPECT_FALSE(editor.cellData[30].bubbleOn);
    // Two more brush positions: the centre's neighbours left and right.
    Click(Control("Brush_13"));
    Click(Control("Brush_15"));
    EXPECT_EQ(editor.palette.currentCursorCount, 3);
    ClickCell(40);
    for (int cell : {39, 40, 41}) EXPECT_TRUE(editor.cellData[static_cast<std::size_t>(cell)].bubbleOn) << cell;
    EXPECT_EQ(Painted(editor), 3 + 3);
    // A quick click, down and up within one frame, paints as well.
    ScriptedInput::PointerMove(ScreenOf(80));
    Step();
    const int frame = engine::Time::frameCount() + 1;
    ScriptedInput::PointerDown(ScreenOf(80), frame);
    ScriptedInput::PointerUp(ScreenOf(80), frame);
    Step(2);
    EXPECT_TRUE(editor.cellData[80].bubbleOn);
}

TEST_F(EditorSceneTest, TheBucketFillsTheJoinedEqualCells) {
    Open();
    EditorManager& editor = *Editor();
    Key(KeyCode::W);
    EXPECT_EQ(editor.currentTool, DrawingTool::BUCKET);
    Click(Control("Colour_2"));
    // The two yellow bubbles at the roof's left are one region; the red bubble below them is not in it.
    ClickCell(0);
    EXPECT_EQ(editor.cellData[0].color0, 2);
    EXPECT_EQ(editor.cellData[1].color0, 2);
    EXPECT_EQ(editor.cellData[12].color0, 0);
    EXPECT_EQ(editor.displayCount[5], 2);  // green
    // Every empty cell joins the others: one click fills the rest of the grid.
    ClickCell(300);
    EXPECT_EQ(Painted(editor), 704);
}

TEST_F(EditorSceneTest, TheLineRunsFromThePressToTheRelease) {
    Open();
    EditorManager& editor = *Editor();
    Key(KeyCode::E);
    ScriptedInput::PointerMove(ScreenOf(22));
    Step();
    ScriptedInput::PointerDown(ScreenOf(22));
    Step(2);
    ScriptedInput::PointerMove(ScreenOf(27));
    Step(2);
    EXPECT_GE(editor.targetCellControlPool.size(), 6u);  // the line is outlined before it is drawn
    ScriptedInput::PointerUp(ScreenOf(27));
    Step(2);
    for (int cell = 22; cell <= 27; ++cell) EXPECT_TRUE(editor.cellData[static_cast<std::size_t>(cell)].bubbleOn) << cell;
    EXPECT_FALSE(editor.cellData[21].bubbleOn);
    EXPECT_FALSE(editor.cellData[28].bubbleOn);
}

TEST_F(EditorSceneTest, ShiftAndTheCopyToolTakeACellIntoThePalette) {
    Open();
    EditorManager& editor = *Editor();
    ScriptedInput::KeyDown(KeyCode::LeftShift);
    ClickCell(0);  // yellow
    ScriptedInput::KeyUp(KeyCode::LeftShift);
    Step();
    EXPECT_EQ(editor.palette.colorNumber_0, 1);
    EXPECT_TRUE(editor.colorCellToggle_0[1]->isOn());
    EXPECT_FALSE(editor.levelEdit);  // nothing was painted
    Click(Control("Copy"));
    ClickCell(12);  // red
    EXPECT_EQ(editor.palette.colorNumber_0, 0);
    EXPECT_EQ(editor.cellData[12].color0, 0);
}

// A two-colour bubble has two different colours: the colour the other one holds cannot be chosen, and shows so.
TEST_F(EditorSceneTest, AColourThatCannotBeChosenShowsFaded) {
    Open();
    Click(Control("Colour_1"));
    Click(Control("Base_Two colours"));
    Step(12);  // the fades run out
    const auto faded = [this](const std::string& chip) {
        return FindNamed(Control(chip), "Picture")->GetComponent<engine::Image>()->drawnColor().a < 0.5f;
    };
    EXPECT_EQ(Editor()->palette.colorNumber_1, 2);
    EXPECT_TRUE(faded("Colour_2"));
    EXPECT_TRUE(faded("Second_1"));
    EXPECT_FALSE(faded("Colour_1"));
    EXPECT_FALSE(faded("Second_2"));
    EXPECT_FALSE(faded("Colour_3"));
    // Back to a plain bubble, every colour can be chosen again.
    Click(Control("Base_No base"));
    Step(12);
    EXPECT_FALSE(faded("Colour_2"));
}

TEST_F(EditorSceneTest, TheToolKeysAndArrowsLeaveATextFieldAlone) {
    Open();
    EditorManager& editor = *Editor();
    Click(editor.dataInputFieldView[8]->gameObject());  // the mission rate takes any character
    ASSERT_TRUE(editor.IsTyping());
    Key(KeyCode::W);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(editor.currentTool, DrawingTool::PEN);
    EXPECT_EQ(editor.level, 1);
    Key(KeyCode::Return);  // the field lets go of the keyboard
    ASSERT_FALSE(editor.IsTyping());
    Key(KeyCode::W);
    EXPECT_EQ(editor.currentTool, DrawingTool::BUCKET);
}

// A field takes the keyboard with its number selected, so that the number typed replaces it; Tab goes on to
// the next field, selected the same way.
TEST_F(EditorSceneTest, TheNumberTypedReplacesTheFieldsAndTabGoesOnToTheNext) {
    Open();
    EditorManager& editor = *Editor();
    Click(editor.dataInputFieldView[1]->gameObject());
    ScriptedInput::Text("25");
    Step(2);
    Key(KeyCode::Tab);
    ASSERT_TRUE(editor.dataInputFieldView[2]->isFocused());
    ScriptedInput::Text("150");
    Step(2);
    Key(KeyCode::Return);
    EXPECT_EQ(editor.dataInputField[1], "25");
    EXPECT_EQ(editor.dataInputField[2], "150");
    EXPECT_TRUE(editor.levelEdit);
    Click(Control("Save"));
    LevelData saved;
    std::string error;
    ASSERT_TRUE(LevelDataReader::ReadFile(LevelPath(1), saved, error)) << error;
    EXPECT_EQ(saved.bubbleCount, 25);
    EXPECT_EQ(saved.starScore[0], 150);
}

TEST_F(EditorSceneTest, ReturnInTheLevelNumberAsksBeforeDroppingChanges) {
    Open();
    EditorManager& editor = *Editor();
    ClickCell(50);
    ASSERT_TRUE(editor.levelEdit);
    Click(editor.targetLevelInput->gameObject());
    ScriptedInput::KeyPress(KeyCode::Backspace);
    Step(2);
    ScriptedInput::Text("2");
    Step(2);
    Key(KeyCode::Return);
    EXPECT_TRUE(editor.askSaveWindow->activeSelf());
    EXPECT_EQ(editor.level, 1);
    Click(Control("Don't save"));
    EXPECT_EQ(editor.level, 2);
    EXPECT_FALSE(editor.askSaveWindow->activeSelf());
    EXPECT_FALSE(editor.levelEdit);
}

TEST_F(EditorSceneTest, ArrowsMoveBetweenLevelsAndLeftAltMovesTheLevel) {
    Open();
    EditorManager& editor = *Editor();
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(editor.status, EditorStatus::Yellow("처음 레벨입니다."));
    ScriptedInput::KeyDown(KeyCode::LeftAlt);
    Key(KeyCode::RightArrow);
    ScriptedInput::KeyUp(KeyCode::LeftAlt);
    Step();
    EXPECT_EQ(editor.level, 1);
    EXPECT_TRUE(editor.cellData[2].bubbleOn);  // the roof's two yellow bubbles, two columns on
    EXPECT_FALSE(editor.cellData[0].bubbleOn);
    EXPECT_TRUE(editor.levelEdit);
    Key(KeyCode::RightArrow);
    EXPECT_TRUE(editor.askSaveWindow->activeSelf());
}

TEST_F(EditorSceneTest, TheCounterKeysChangeOnlyACountersValue) {
    Open();
    EditorManager& editor = *Editor();
    Key(KeyCode::UpArrow);
    EXPECT_EQ(editor.palette.countBubbleCount, 1);  // no counter chosen
    Click(Control("Overlay_6"));
    for (int i = 0; i < 10; ++i) Key(KeyCode::UpArrow);
    EXPECT_EQ(editor.palette.countBubbleCount, 9);
    EXPECT_NE(editor.status.text, "카운트 버블은 9 이하 이어야 합니다");  // the key stops at 9 without a word
    EXPECT_EQ(editor.palette.specialNumber_1, 13);
    EXPECT_EQ(editor.countBubbleLabel->text, "9");
    ClickCell(60);
    EXPECT_EQ(editor.cellData[60].overlayKind, 13);
    EXPECT_EQ(Cell(60)->countBubbleLabel, "9");
}

TEST_F(EditorSceneTest, InsertAndDeleteKeepEachCellsNumberItsPlace) {
    Open();
    EditorManager& editor = *Editor();
    Click(Control("Insert_left"));  // the amount is 2
    EXPECT_EQ(editor.gridSizeX, 13);
    EXPECT_EQ(editor.status, EditorStatus::Green("크기 변경 : 13 x 64"));
    EXPECT_TRUE(editor.cellData[2].bubbleOn);  // the roof's first yellow bubble, two columns on
    EXPECT_TRUE(Cell(13 + 3)->BubbleOn);       // the red bubble of row 1
    Click(Control("Delete_right"));
    Click(Control("Insert_top"));
    Click(Control("Delete_bottom"));
    EXPECT_EQ(editor.status, EditorStatus::Green("크기 변경 : 11 x 64"));
    EXPECT_EQ(editor.gridSizeX, 11);
    EXPECT_EQ(editor.gridSizeY, 64);
    ASSERT_EQ(editor.cellControlPool.size(), editor.cellData.size());
    for (std::size_t i = 0; i < editor.cellControlPool.size(); ++i) {
        const CellControl_Editor* cell = editor.cellControlPool[i];
        ASSERT_EQ(cell->cellNumber, static_cast<int>(i));
        ASSERT_EQ(cell->gameObject()->name, Format("CELL_{0}", i));
        ASSERT_EQ(cell->StoredCode(), editor.cellData[i]) << i;
        const engine::Vector2 at = EditorGrid::CellPosition(static_cast<int>(i), 11);
        ASSERT_EQ(cell->transform()->localPosition.xy(), at) << i;
    }
    // The level two rows lower and two columns to the right.
    EXPECT_EQ(Painted(editor), 3);
    for (int cell : {2 * 11 + 2, 2 * 11 + 3, 3 * 11 + 3}) EXPECT_TRUE(editor.cellData[static_cast<std::size_t>(cell)].bubbleOn) << cell;
}

TEST_F(EditorSceneTest, TheSaveWritesWhatTheGameLoadsAndRefusesALevelOverTheBoardsSize) {
    Open();
    EditorManager& editor = *Editor();
    ClickCell(100);
    Click(Control("Save"));
    EXPECT_EQ(editor.status, EditorStatus::Green("레벨1 저장 완료!"));
    EXPECT_FALSE(editor.levelEdit);
    LevelData saved;
    std::string error;
    ASSERT_TRUE(LevelDataReader::ReadFile(LevelPath(1), saved, error)) << error;
    EXPECT_TRUE(saved.cells[100].bubbleOn);
    EXPECT_EQ(saved.gridX, 11);

    Click(Control("100 x 100"));
    Click(Control("Resize"));
    ASSERT_TRUE(StepUntil([&] { return editor.gridSizeX == 100 && !editor.isPopupOn && !editor.cellMaker->isLoading; }));
    EXPECT_EQ(editor.cellControlPool.size(), 10000u);
    EXPECT_TRUE(editor.levelEdit);  // the level re-flowed into the new size
    Click(Control("Save"));
    EXPECT_EQ(editor.status, EditorStatus::Red("레벨 크기는 최대 64 x 64 입니다."));
    ASSERT_TRUE(LevelDataReader::ReadFile(LevelPath(1), saved, error)) << error;
    EXPECT_EQ(saved.gridX, 11);  // the file as it was
}

TEST_F(EditorSceneTest, TheSizeButtonRefusesWhatItCannotBuildAndAsksBeforeDroppingEdits) {
    Open();
    EditorManager& editor = *Editor();
    struct Refusal {
        const char *columns, *rows;
        EditorStatus status;
    };
    const Refusal refusals[] = {
        {"300", "64", EditorStatus::Red("적용 가능한 크기는\n2 ~ 256 입니다.")},
        {"11", "1", EditorStatus::Red("적용 가능한 크기는\n2 ~ 256 입니다.")},
        {"11", "64", EditorStatus::White("동일한 크기입니다.")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.columns) + " x " + r.rows);
        TypeGridSize(r.columns, r.rows);
        EXPECT_EQ(editor.status, r.status);
        EXPECT_EQ(editor.gridSizeX, 11);
        EXPECT_EQ(editor.cellControlPool.size(), 704u);
    }

    // Unsaved drawing: the question first; dropping the edits builds the new size and re-flows the level.
    ClickCell(20);
    TypeGridSize("64", "64");
    ASSERT_TRUE(editor.gridAskWindow->activeSelf());
    EXPECT_EQ(editor.gridSizeX, 11);
    Click(Control("Drop & resize"));
    ASSERT_TRUE(StepUntil([&] { return editor.gridSizeX == 64 && !editor.isPopupOn && !editor.cellMaker->isLoading; }));
    EXPECT_FALSE(editor.gridAskWindow->activeSelf());
    EXPECT_EQ(editor.cellControlPool.size(), 4096u);
    EXPECT_EQ(editor.status, EditorStatus::Green("레벨 1 로드 성공!\n크기 : 64 x 64"));
    EXPECT_FALSE(editor.cellData[20].bubbleOn);  // the drawing was dropped, the file's cells re-flowed
    EXPECT_TRUE(editor.cellData[12].bubbleOn);
    EXPECT_TRUE(editor.levelEdit);
}

// However wide the grid, it shows whole between the panels: its first and last columns, its row numbers and
// its top row under the top bar.
TEST_F(EditorSceneTest, AWideGridShowsWholeBetweenThePanels) {
    Open();
    EditorManager& editor = *Editor();
    const engine::Rect view = engine::UiGeometry::ScreenBounds(*editor.gridView);
    const auto inView = [&](engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return p.x >= view.x && p.x <= view.x + view.width && p.y >= view.y && p.y <= view.y + view.height;
    };
    for (const auto& [columns, rows] : {std::pair{"100", "100"}, std::pair{"256", "4"}, std::pair{"12", "64"}}) {
        SCOPED_TRACE(columns);
        TypeGridSize(columns, rows);
        // The level re-flowed into the last size counts as edited: the author lets it go.
        if (editor.gridAskWindow->activeSelf()) Click(Control("Drop & resize"));
        const int width = std::stoi(columns);
        ASSERT_TRUE(StepUntil([&] { return editor.gridSizeX == width && !editor.isPopupOn && !editor.cellMaker->isLoading; }));
        Step(2);
        const float radius = EditorGrid::cellRadius;
        for (int cell : {0, width - 1, 2 * width - 1}) {
            const engine::Vector3 at = Cell(cell)->transform()->position();
            EXPECT_TRUE(inView({at.x - radius, at.y + radius, 0})) << "cell " << cell;
            EXPECT_TRUE(inView({at.x + radius, at.y - radius, 0})) << "cell " << cell;
        }
        EXPECT_TRUE(inView(editor.cellMaker->listNumber.front()->transform()->position())) << "the first row's number";
    }
}

}  // namespace

namespace {

// The block-template panel opens from the top bar over the paused editor, takes whole sizes from 1 up
// (anything else puts the size back) and makes nothing: the blocks come with the game.
TEST_F(EditorSceneTest, TheBlockTemplatePanelTakesWholeSizesAndLeavesTheLevelAlone) {
    Open();
    EditorManager& editor = *Editor();
    const std::vector<CellCode> cells = editor.cellData;
    Click(Control("Blocks"));
    ASSERT_TRUE(editor.prefabMakerWindow->activeSelf());
    EXPECT_TRUE(editor.isPopupOn);
    PrefabMaker& maker = *engine::FindObjectOfType<PrefabMaker>(true);
    engine::InputField& columns = *maker.inputFieldGridX;
    engine::InputField& rows = *maker.inputFieldGridY;
    EXPECT_EQ(columns.text(), "64");
    EXPECT_EQ(rows.text(), "2");

    const auto type = [&](engine::InputField& field, const char* text) {
        Click(field.gameObject());
        for (int i = 0; i < 3; ++i) {
            ScriptedInput::KeyPress(KeyCode::Backspace);
            Step();
        }
        ScriptedInput::Text(text);
        Step(2);
        Key(KeyCode::Return);
    };
    struct Typed {
        engine::InputField* field;
        const char* text;
        int columns, rows;
        const char* shown;
    };
    const Typed typed[] = {
        {&rows, "32", 64, 32, "32"},
        {&columns, "", 64, 32, "64"},   // nothing typed
        {&columns, "0", 64, 32, "64"},  // no block without cells
        {&columns, "-5", 64, 32, "64"},
        {&columns, "48", 48, 32, "48"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        type(*t.field, t.text);
        EXPECT_EQ(maker.gridX, t.columns);
        EXPECT_EQ(maker.gridY, t.rows);
        EXPECT_EQ(t.field->text(), t.shown);
    }

    Click(Control("CreateBlocks"));
    EXPECT_EQ(editor.status, EditorStatus::White(Format(EditorMessages::BlocksMadeWithTheGame, 48, 32)));
    EXPECT_EQ(editor.gridSizeX, 11);
    EXPECT_EQ(editor.gridSizeY, 64);
    EXPECT_EQ(editor.cellData, cells);
    EXPECT_FALSE(editor.levelEdit);

    Click(Control("CloseBlocks"));
    EXPECT_FALSE(editor.prefabMakerWindow->activeSelf());
    EXPECT_FALSE(editor.isPopupOn);
}

}  // namespace
