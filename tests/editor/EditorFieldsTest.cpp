// The level's fields and the moves between levels, on the editor's state alone: every edit marks the level,
// the launch queue and the reward keep their limits, and a move with unsaved changes asks first.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "editor/PrintLog.h"
#include "foundation/CSVReader.h"
#include "tests/editor/EditorFixture.h"

namespace {

class EditorFieldsTest : public EditorTest {
protected:
    // A saved level `number` with one red bubble in its first cell.
    void SaveLevel(int number) {
        FillFields(std::to_string(number));
        editor->cellData[0] = CellCode{true, -1, -1, 0, -1};
        ASSERT_TRUE(editor->DataSave()) << editor->status.text;
    }
    // The editor on level `number`, loaded from its file.
    void Open(int number) {
        editor->dataInputField[0] = std::to_string(number);
        editor->LevelSet();
        editor->LoadData();
    }
    // The save question as the scene has it: a window the manager shows.
    engine::GameObject* AskWindow() {
        engine::GameObject* window = engine::GameObject::Create("AskSaveWindow");
        window->SetActive(false);
        editor->askSaveWindow = window;
        return window;
    }
};

TEST_F(EditorFieldsTest, EditingANumberMarksTheLevelAsEdited) {
    SaveLevel(3);
    Open(3);
    ASSERT_FALSE(editor->levelEdit);
    editor->OnDataFieldChanged(1, "26");
    EXPECT_TRUE(editor->levelEdit);
    EXPECT_EQ(editor->levelLabelColor, EditorStatusColor::Yellow);
    EXPECT_EQ(editor->dataInputField[1], "26");
}

TEST_F(EditorFieldsTest, AFreshLevelSavesEveryBoosterUsableAndNoBoosterReward) {
    FillFields("7");
    ASSERT_TRUE(editor->DataSave());
    const CsvRows rows = CSVReader::ReadFile(LevelPath(7));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("ITEM").ToString(), "OOOOO");
    EXPECT_EQ(rows[0].at("REWARD_ITEM").ToString(), "x0000");
}

TEST_F(EditorFieldsTest, TheQueueHoldsFortyColoursAndSaysWhenItCannotChange) {
    editor->SequenceBubbleDelete();
    EXPECT_EQ(editor->status, EditorStatus::Red("제거할 버블이 없습니다."));
    for (int i = 0; i < EditorManager::kMaxQueue; ++i) editor->SequenceBubbleAdd(i % 6);
    EXPECT_TRUE(editor->levelEdit);
    editor->SequenceBubbleAdd(2);
    EXPECT_EQ(editor->status, EditorStatus::Red("버블이 가득찼습니다."));
    EXPECT_EQ(editor->sequenceBubbleNumber.size(), 40u);
}

TEST_F(EditorFieldsTest, AFirstClearRewardIsCoinsOrBoostersNeverBoth) {
    FillFields();
    editor->dataInputField[6] = "25";
    editor->rewardItemToggle = {false, true, false, false};
    editor->RewardItemDataSet();
    EXPECT_EQ(editor->rewardItemData, "x0100");
    EXPECT_EQ(editor->dataInputField[6], "0");
    EXPECT_EQ(editor->status, EditorStatus::Red("리워드재화는 코인과 아이템 둘중 하나만 설정 가능합니다."));
    // Coins typed later take the boosters away.
    editor->OnDataFieldChanged(6, "40");
    EXPECT_EQ(editor->rewardItemData, "x0000");
    EXPECT_EQ(editor->rewardItemToggle, (std::array<bool, 4>{}));
}

TEST_F(EditorFieldsTest, ClearedFieldsStartANewLevelFromTheUsualNumbers) {
    FillFields();
    editor->itemToggle = {false, false, true, false, false};
    editor->DataClear();
    EXPECT_EQ(editor->dataInputField, (std::array<std::string, 9>{"", "50", "", "", "", "", "0", "0", "1"}));
    EXPECT_EQ(editor->itemData, "OOOOO");
    EXPECT_EQ(editor->levelDifficultty, 0);
}

TEST_F(EditorFieldsTest, AMoveWithUnsavedChangesAsksAndNoDropsTheChanges) {
    SaveLevel(3);
    Open(3);
    engine::GameObject* window = AskWindow();
    editor->cellData[5] = CellCode{true, -1, -1, 4, -1};
    editor->MarkEdited();
    editor->AskSave(true);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(editor->isPopupOn);
    EXPECT_EQ(editor->level, 3);
    editor->Ask(false);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(editor->level, 4);
    EXPECT_EQ(editor->status.text, "저장된 레벨 데이터가 없습니다.");
    EXPECT_FALSE(editor->isPopupOn);
    Open(3);
    EXPECT_FALSE(editor->cellData[5].bubbleOn);  // the drawing was dropped
}

TEST_F(EditorFieldsTest, YesSavesFirstAndARefusedSaveStaysOnTheLevel) {
    SaveLevel(3);
    Open(3);
    AskWindow();
    editor->cellData[5] = CellCode{true, -1, -1, 4, -1};
    editor->OnDataFieldChanged(3, "100");  // the second star below the first: the save is refused
    editor->AskSave(true);
    editor->Ask(true);
    EXPECT_EQ(editor->level, 3);
    EXPECT_EQ(editor->status, EditorStatus::Red("별점 점수를 정확히 입력해주세요."));
    EXPECT_TRUE(editor->levelEdit);
    EXPECT_TRUE(editor->cellData[5].bubbleOn);
    EXPECT_FALSE(editor->isPopupOn);

    editor->OnDataFieldChanged(3, "2000");
    editor->AskSave(true);
    editor->Ask(true);
    EXPECT_EQ(editor->level, 4);
    Open(3);
    EXPECT_TRUE(editor->cellData[5].bubbleOn);  // saved before the move
}

TEST_F(EditorFieldsTest, MovesBeforeTheFirstLevelOrToNoLevelNumberAreRefused) {
    SaveLevel(1);
    Open(1);
    editor->AskSave(false);
    EXPECT_EQ(editor->status, EditorStatus::Yellow("처음 레벨입니다."));
    EXPECT_EQ(editor->level, 1);
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case c : {Case{"-", "숫자를 정확히 입력해주세요."}, Case{"0", "레벨은 1 이상이어야 합니다."}}) {
        editor->dataInputField[0] = c.typed;
        editor->AskSave(EditorManager::LevelMove::Target);
        EXPECT_EQ(editor->status, EditorStatus::Red(c.message)) << c.typed;
        EXPECT_EQ(editor->level, 1);
    }
}

TEST_F(EditorFieldsTest, TheCodesAlwaysMatchTheGrid) {
    editor->gridSizeX = 20;
    editor->gridSizeY = 30;
    editor->cellData.clear();
    editor->level = 9;
    editor->dataInputField[0] = "9";
    editor->LoadData();  // no file: an empty grid of the grid's size
    EXPECT_EQ(editor->cellData.size(), 600u);
    editor->GridChange(12, 5);
    EXPECT_EQ(editor->cellData.size(), 60u);
    editor->LevelClear();
    EXPECT_EQ(editor->cellData.size(), 60u);
}

TEST_F(EditorFieldsTest, TheCountersCountBubblesByKindAndColour) {
    FillFields();
    editor->cellData[0] = CellCode{true, -1, -1, 0, -1};  // a red plain bubble
    editor->cellData[1] = CellCode{true, 2, -1, 0, 4};    // red and blue: a two-colour bubble
    editor->cellData[2] = CellCode{true, 0, -1, 3, -1};   // a stone drawn while sky was chosen
    editor->cellData[3] = CellCode{true, -1, 7, 4, -1};   // a blue counter
    editor->DisplaySet();
    // All, plain, special, then red, yellow, green, sky, blue, pink.
    EXPECT_EQ(editor->displayCount, (std::array<int, 9>{4, 2, 2, 2, 0, 0, 0, 2, 0}));
}

TEST_F(EditorFieldsTest, StatusLinesGoAfterThreeSecondsButALoadingLineStays) {
    auto* log = engine::GameObject::Create("StatusLine")->AddComponent<PrintLog>();
    log->DebugLog(EditorStatus::Green("레벨1 저장 완료!"));
    Step(FramesFor(2.9));
    EXPECT_EQ(log->shown.text, "레벨1 저장 완료!");
    Step(FramesFor(0.2));
    EXPECT_EQ(log->shown.text, "");
    log->DebugLog({"그리드 생성중... 40%", EditorStatusColor::Green, true});
    Step(FramesFor(5));
    EXPECT_EQ(log->shown.text, "그리드 생성중... 40%");
    log->DebugLog(EditorStatus::Green("레벨 1 로드 성공!\n크기 : 11 x 64"));
    Step(FramesFor(3.1));
    EXPECT_EQ(log->shown.text, "");
}

}  // namespace
