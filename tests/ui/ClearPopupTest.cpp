// The clear popup opened through the popup register from its template: the stars of the clear, its three
// buttons reaching the game manager, and the back key, which is the popup's only while its own window is
// the settled one. With PLIMBERRY_CLEAR_SHOT=dir set, the popup with two stars is saved there as clear.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameMode.h"
#include "game/GameThemes.h"
#include "scenes/ResultPopups.h"
#include "tests/ui/ShellFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/CleanButton.h"
#include "ui/LanguageManager.h"
#include "tests/support/Screenshot.h"

namespace {

class ClearPopupTest : public ShellTest {
protected:
    ClearPopupTest() {
        scenes::RegisterResultPopups();
        fullscreen = engine::GameObject::Create("PopupOpener_Fullscreen")->AddComponent<PopupOpener>();
        popups->popupOpener_Fullscreen = fullscreen;
        popups->fullscreen_Clear = std::string(scenes::kClearPopupName);
        game->level = 12;
        mode = GameMode::Instance();
        Step();  // the mode starts in the normal mode; the tests change it afterwards
    }
    void TearDown() override {
        engine::SetCurrentRenderer(nullptr);
        ShellTest::TearDown();
    }

    // The clear sequence's last step: the window "clear", then the popup; returns its setter once settled.
    ClearPopupSetter* OpenClearPopup(int stars) {
        game->starCount = stars;
        ui->OpenWindow("clear");
        popups->OpenPopup_Fullscreen(popups->fullscreen_Clear);
        Settle();
        return dynamic_cast<ClearPopupSetter*>(popups->currentClearPopupSetter.Get());
    }

    static int StarsShown(const ClearPopupSetter& setter) {
        int shown = 0;
        for (const auto& star : setter.starObjects) shown += star && star->activeInHierarchy() ? 1 : 0;
        return shown;
    }

    static void Press(ClearPopupSetter& setter, const char* path) {
        engine::GameObject* button = setter.gameObject()->Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<CleanButton>()->onClicked.Invoke();
    }

    // Presses the button; whether the press started a black fade (a fade clears blackComplete as it starts).
    bool PressStartsFade(ClearPopupSetter& setter, const char* path) {
        ui->blackComplete = true;
        Press(setter, path);
        return !ui->blackComplete;
    }

    PopupOpener* fullscreen = nullptr;
    GameMode* mode = nullptr;
};

TEST_F(ClearPopupTest, ShowsTheStarsOfTheClearAndNoneForACountWithoutMarks) {
    struct Case {
        int stars, shown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
        ClearPopupSetter* setter = OpenClearPopup(c.stars);
        ASSERT_NE(setter, nullptr) << c.stars;
        EXPECT_EQ(StarsShown(*setter), c.shown) << c.stars;
        // The contents come in once the stars are there, whatever their number.
        EXPECT_TRUE(setter->updateComplete) << c.stars;
        EXPECT_EQ(setter->effectObject->activeSelf(), c.shown > 0) << c.stars;
        setter->PopupClose();
        Step(FramesFor(1));
    }
}

TEST_F(ClearPopupTest, TheStarsComeInHalfASecondAfterThePopupOpens) {
    game->starCount = 3;
    ui->OpenWindow("clear");
    popups->OpenPopup_Fullscreen(popups->fullscreen_Clear);
    Step(FramesFor(0.3));
    auto* setter = dynamic_cast<ClearPopupSetter*>(popups->currentClearPopupSetter.Get());
    ASSERT_NE(setter, nullptr);
    EXPECT_EQ(StarsShown(*setter), 0);
    EXPECT_FALSE(setter->updateComplete);
    Step(FramesFor(0.3));
    EXPECT_EQ(StarsShown(*setter), 3);
}

TEST_F(ClearPopupTest, EachButtonCallsItsGameManagerOperation) {
    struct Case {
        const char* button;
        GameType type;
        bool goToNextLevel;
        int level;
    };
    const Case cases[] = {
        {"CloseButton", GameType::Normal, false, 12},
        {"Contents/SubButtons/RetryButton", GameType::Normal, true, 12},
        {"Contents/NextButton", GameType::Normal, true, 13},
        // After an event level "next" is the same as "close".
        {"Contents/NextButton", GameType::Calendar, false, 12},
        {"Contents/NextButton", GameType::Jigsaw, false, 12},
    };
    for (const Case& c : cases) {
        mode->currentType = c.type;
        game->goToNextLevel = false;
        game->awaitBackToMain = false;
        game->level = 12;
        ClearPopupSetter* setter = OpenClearPopup(2);
        ASSERT_NE(setter, nullptr) << c.button;
        EXPECT_TRUE(PressStartsFade(*setter, c.button)) << c.button;
        EXPECT_EQ(game->goToNextLevel, c.goToNextLevel) << c.button;
        EXPECT_EQ(game->level, c.level) << c.button;
        EXPECT_EQ(game->awaitBackToMain, !c.goToNextLevel) << c.button;
        EXPECT_FALSE(popups->currentClearPopupSetter) << c.button;
        // A second press while the popup goes does nothing more.
        EXPECT_FALSE(PressStartsFade(*setter, c.button)) << c.button;
        EXPECT_EQ(game->level, c.level) << c.button;
        Step(FramesFor(1));
        EXPECT_FALSE(popups->currentClearPopupSetter) << c.button;
    }
}

TEST_F(ClearPopupTest, EventLevelsShowNoRetryAndSetTheBookmarkHigher) {
    mode->currentType = GameType::Daily;
    ClearPopupSetter* setter = OpenClearPopup(1);
    ASSERT_NE(setter, nullptr);
    EXPECT_FALSE(setter->subButtons->activeSelf());
    EXPECT_EQ(setter->bookmark->anchoredPosition.y, setter->eventPosition.y);
}

TEST_F(ClearPopupTest, TheBackKeyClosesThePopupOnlyWhileItOwnsTheWindow) {
    ClearPopupSetter* setter = OpenClearPopup(2);
    ASSERT_NE(setter, nullptr);
    RegisterPopup("Prefabs/Popup/Main/Middle.Quit");
    ui->OpenWindow("quit");
    popups->OpenPopup_Main("Quit");
    Settle();
    ASSERT_EQ(ui->currentWindow, "quit");
    // Whether a press of the back key started a black fade (a fade clears blackComplete as it starts).
    auto backStartsFade = [this] {
        ui->blackComplete = true;
        engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
        Step(2);
        return !ui->blackComplete;
    };
    // The press belongs to the popup over it.
    EXPECT_FALSE(backStartsFade());
    EXPECT_TRUE(popups->currentClearPopupSetter);

    // Back on the clear popup's own window the key closes it, once.
    ui->OpenWindow("clear");
    Settle();
    EXPECT_TRUE(backStartsFade());
    EXPECT_FALSE(popups->currentClearPopupSetter);
    EXPECT_FALSE(backStartsFade());
}

TEST_F(ClearPopupTest, WithTwoStarsItDrawsTwoLitStarsAndTheThirdUnlit) {
    engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/clear-popup-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                   PLIMBERRY_SOURCE_DIR "/Resources"});
    engine::Device::SetLanguageOverride("en");
    engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>()->Initialize();
    scenes::SetClearPopupThemes(*GameThemes::Instance());
    mode->ChangeMode(GameType::Normal);
    auto renderer = std::make_unique<engine::OffscreenRenderer>(720, 1280);
    ASSERT_TRUE(renderer->ok());
    engine::SetCurrentRenderer(renderer.get());
    ClearPopupSetter* setter = OpenClearPopup(2);
    ASSERT_NE(setter, nullptr);
    Step(FramesFor(1));
    const engine::PixelImage image = renderer->ReadPixels();
    SaveScreenshotIfAsked(image, "PLIMBERRY_CLEAR_SHOT", "clear.png");
    engine::Device::SetLanguageOverride("");

    // The stars' centres: the left and middle ones lit gold, the right one the dim socket.
    const engine::Color32 left = image.At(360 - 175, 640 - 318);
    const engine::Color32 middle = image.At(360, 640 - 348);
    const engine::Color32 right = image.At(360 + 175, 640 - 318);
    EXPECT_EQ(setter->titleText->text, "Level Clear!");
    EXPECT_EQ(setter->buttonText1->text, "Next");
    EXPECT_GT(left.r, 200);
    EXPECT_GT(left.g, 150);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(right.r, 160);
}

}  // namespace
