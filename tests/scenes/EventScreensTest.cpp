// The event screens in the launched game: the player opens the running event from the main screen's events
// bar, plays its pieces or steps (won here through the developer clear, which books a win exactly as the
// end of a level does), and gets the completion reward. The gallery cache holds the fixture catalogue: six
// "hobby" pictures, of which picture 2 (the first picture of the first jigsaw) is missing from the cache.
//
// With PLIMBERRY_SHOTS set to a folder, each screen is saved there at the screen sizes of the test.
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "meta/AdventureManager.h"
#include "meta/AdventureSetter.h"
#include "meta/EventManager.h"
#include "meta/JigsawManager.h"
#include "meta/JigsawModule.h"
#include "meta/JigsawPiece.h"
#include "meta/RewardManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/LevelButtonSetter.h"
#include "ui/PopupList.h"

namespace {

using engine::GameObject;

class EventScreensTest : public LaunchedGameTest {
protected:
    EventScreensTest() { ShipFixtureGallery(); }

    GameObject* EventButton(const char* name) const { return Ui()->mainCanvas->Find(std::string("Tabs/MainTab/EventsBar/ModeButtons/") + name); }
    JigsawManager* Jigsaw() const { return engine::FindObjectOfType<JigsawManager>(true); }
    AdventureManager* Adventure() const { return engine::FindObjectOfType<AdventureManager>(true); }
    EventManager* Events() const { return EventManager::Instance(); }

    // Opens the event page from the main screen and waits for its window name.
    void OpenEvent(const char* button, std::string_view window) {
        Tap(EventButton(button));
        ASSERT_TRUE(StepUntil([&] { return Ui()->currentWindow == window; })) << "the event's window never settled";
    }
    // The first visit's tutorial comes up over the screen; its OK button closes it.
    void CloseTutorial(const char* popup) {
        GameObject* tutorial = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (tutorial = Ui()->popupCanvas->Find(popup)) != nullptr; })) << popup << " never opened";
        Step(30);
        Tap(tutorial->Find("Panel/OkButton"));
        Step(60);
    }
    void ShowsAtBothSizes(const std::string& name) {
        SaveShotIfAsked("PLIMBERRY_SHOTS", name + "_720x1280.png");
        SetScreen(1080, 2340);
        Step(3);
        SaveShotIfAsked("PLIMBERRY_SHOTS", name + "_1080x2340.png");
        SetScreen(720, 1280);
        Step(3);
    }
};

TEST_F(EventScreensTest, TheJigsawsPicturesUnlockOneAfterTheOtherAndAWholePictureJoinsTheCollection) {
    Launch();
    ASSERT_EQ(Events()->currentEvent, SpecialEventType::JIGSAW_PUZZLE);
    const std::vector<int> pictures = Events()->eventInfo_Jigsaw.imageList;
    ASSERT_EQ(pictures, (std::vector<int>{2, 3, 4}));
    OpenEvent("JigsawButton", "jigsaw_tutorial");
    CloseTutorial("Fullscreen.Jigsaw");
    EXPECT_TRUE(UserData::LoadData("TUTORIAL_JIGSAW", false));
    EXPECT_EQ(Ui()->currentWindow, "jigsaw");

    JigsawManager& jigsaw = *Jigsaw();
    ASSERT_TRUE(jigsaw.isInitialized);
    JigsawModule* first = jigsaw.Module(0);
    JigsawModule* second = jigsaw.Module(1);
    JigsawModule* third = jigsaw.Module(2);
    // A new event: the first picture is open with its first piece chosen; the others are locked, their
    // progress hidden; Play shows, Next Puzzle does not.
    ASSERT_EQ(first->jigsawPiece.size(), 16u);
    EXPECT_EQ(second->jigsawPiece.size(), 25u);
    EXPECT_EQ(third->jigsawPiece.size(), 64u);
    EXPECT_TRUE(first->canPlay);
    EXPECT_FALSE(second->canPlay);
    EXPECT_FALSE(third->canPlay);
    EXPECT_TRUE(second->globalLock->activeSelf());
    EXPECT_FALSE(second->textArea->activeSelf());
    ASSERT_NE(jigsaw.currentPiece.Get(), nullptr);
    EXPECT_EQ(jigsaw.currentPiece->index, 0);
    EXPECT_TRUE(jigsaw.playButton->activeInHierarchy());
    EXPECT_FALSE(jigsaw.jumpButton->activeInHierarchy());
    // The first picture is not in the cache; the others show.
    EXPECT_FALSE(first->imageLoaded);
    EXPECT_TRUE(second->imageLoaded);
    ShowsAtBothSizes("jigsaw");

    // A tapped piece is the one Play plays.
    Tap(first->Piece(5)->gameObject());
    EXPECT_EQ(jigsaw.currentPiece->index, 5);
    // While a picture is still on its way (a download can take a minute) its tile has no entry yet.
    first->galleryInfo = GalleryInfo();
    for (int won = 0; won < 16; ++won) {
        ASSERT_NE(jigsaw.currentPiece.Get(), nullptr) << "no piece to play after " << won << " wins";
        jigsaw.OnClickDebug_ClearPiece();
        Step();
    }
    EXPECT_EQ(first->GetClearCount(), 16);
    EXPECT_TRUE(first->isAllOpen);
    EXPECT_TRUE(Events()->eventInfo_Jigsaw.jigsawPlate[0].cleared);
    // The whole picture unlocks the next one at once and joins the collection by its own number.
    EXPECT_TRUE(second->canPlay);
    EXPECT_FALSE(third->canPlay);
    EXPECT_EQ(UserData::Instance()->collection_Jigsaw, (std::vector<int>{2}));
    EXPECT_EQ(UserData::LoadListInt("Collection_Jigsaw"), (std::vector<int>{2}));
    EXPECT_FALSE(jigsaw.playButton->activeInHierarchy());
    EXPECT_TRUE(jigsaw.jumpButton->activeInHierarchy());
    // The reward comes right after the developer clear; Next Puzzle then goes to the second picture.
    ASSERT_TRUE(StepUntil([&] { return Ui()->currentWindow == "complete_reward"; }));
    EXPECT_NE(Ui()->popupCanvas->Find("Fullscreen.Reward"), nullptr);
    jigsaw.OnClick_Jump();
    ASSERT_TRUE(StepUntil([&] { return jigsaw.currentTarget == 1; }, 240));
    EXPECT_TRUE(jigsaw.playButton->activeInHierarchy());
    EXPECT_EQ(jigsaw.currentPiece->jigsawModule.Get(), second);
    // Next from the last page turns back to the first.
    jigsaw.OnClick_Next();
    ASSERT_TRUE(StepUntil([&] { return jigsaw.currentTarget == 2; }, 240));
    jigsaw.OnClick_Next();
    ASSERT_TRUE(StepUntil([&] { return jigsaw.currentTarget == 0; }, 240));
}

// The back key over the first visit's tutorial closes the tutorial, not the event screen under it, and the
// tutorial stays seen.
TEST_F(EventScreensTest, TheBackKeyClosesTheFirstVisitsTutorialBackToTheEventScreen) {
    Launch();
    OpenEvent("JigsawButton", "jigsaw_tutorial");
    ASSERT_TRUE(StepUntil([&] { return Ui()->popupCanvas->Find("Fullscreen.Jigsaw") != nullptr; }));
    Step(30);
    Game()->OnTouchBackButton();
    ASSERT_TRUE(StepUntil([&] { return Ui()->currentWindow == "jigsaw"; })) << "the window is \"" << Ui()->currentWindow << '"';
    Step(60);
    EXPECT_TRUE(UserData::LoadData("TUTORIAL_JIGSAW", false));
    EXPECT_EQ(PopupList::Instance()->currentEventTutorialSetter.Get(), nullptr);
    EXPECT_EQ(Ui()->currentWindow, "jigsaw");
}

TEST_F(EventScreensTest, TheAdventurePathOpensStepByStepAndItsLastStepStagesTheReward) {
    UserData::SaveData("TUTORIAL_ADVENTURE", true);
    Launch();
    Events()->OnClick_SetSpecialEvent(1);
    ASSERT_EQ(Events()->currentEvent, SpecialEventType::ADVENTURE);
    EXPECT_FALSE(EventButton("JigsawButton")->activeSelf());
    // The developer's event clear acts on the event's own screen only.
    Events()->OnClick_EventClear();
    EXPECT_EQ(Events()->eventInfo_Adventure.clearedLevel, 0);
    OpenEvent("AdventureButton", "adventure");
    AdventureManager& adventure = *Adventure();
    ASSERT_TRUE(StepUntil([&] { return adventure.isInitialized; }));
    ASSERT_NE(adventure.adventureSetter.Get(), nullptr);
    const auto& buttons = adventure.adventureSetter->levelButtonSetters;
    ASSERT_EQ(buttons.size(), 50u);
    const std::vector<int>& levels = Events()->eventInfo_Adventure.levelList;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->eventLevel, static_cast<int>(i) + 1);
        EXPECT_EQ(buttons[i]->level, levels[i]);
        EXPECT_EQ(buttons[i]->status, i == 0 ? LevelButtonSetter::kCurrent : LevelButtonSetter::kLocked) << "button " << i + 1;
    }
    EXPECT_TRUE(adventure.playButton->activeInHierarchy());
    ShowsAtBothSizes("adventure");

    Events()->OnClick_EventClear();
    EXPECT_EQ(buttons[0]->status, LevelButtonSetter::kCleared);
    EXPECT_EQ(buttons[1]->status, LevelButtonSetter::kCurrent);
    EXPECT_EQ(adventure.currentLevelButton.Get(), buttons[1].Get());
    EXPECT_EQ(UserData::LoadListString("EventInfo_Adventure").at(2), "1");
    for (int step = 2; step <= 50; ++step) adventure.OnClickDebug_ClearLevel();
    EXPECT_TRUE(Events()->eventInfo_Adventure.cleared);
    EXPECT_EQ(buttons[49]->status, LevelButtonSetter::kCleared);
    EXPECT_FALSE(adventure.playButton->activeInHierarchy());
    EXPECT_TRUE(RewardManager::Instance()->HasStagedReward());
    // The reward panel comes once, half a second after the clear.
    ASSERT_TRUE(StepUntil([&] { return Ui()->currentWindow == "complete_reward"; }));
    EXPECT_FALSE(adventure.showReward);
    Tap(Ui()->popupCanvas->Find("Fullscreen.Reward/CloseButton"));
    Step(60);
    EXPECT_EQ(Ui()->popupCanvas->Find("Fullscreen.Reward"), nullptr);
    // Played again past the end, nothing more is staged.
    adventure.OnClickDebug_ClearLevel();
    Step(60);
    EXPECT_NE(Ui()->currentWindow, "complete_reward");
}

TEST_F(EventScreensTest, ThePathScrollsToTheStepToPlayWithinItsEnds) {
    const struct {
        int cleared;
        float scale;
        bool tablet;
        float expected;
    } cases[] = {
        {0, 1, false, 0},        // the first step at the bottom: held at the lower end
        {5, 1, false, -160},     // 340 - 100 x 5
        {49, 1, false, -4120},   // held at the path's top end: 1280 - 5400
        {5, 0.8f, false, -160},  // a smaller interface shifts both ends by m = 0.2 x 1.7778 x 360 = 128
        {0, 0.8f, false, -128},
        {49, 0.8f, false, -3992},
        {0, 0.8f, true, 0},      // a tablet keeps scale 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AdventureManager::ScrollPosition(c.cleared, c.scale, 1.7778f, c.tablet, 5400), c.expected, 0.5f)
            << c.cleared << " cleared at scale " << c.scale;
}

}  // namespace
