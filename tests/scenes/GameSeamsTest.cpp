// The game scene as a returning player gets it, checked for what its parts leave undone (the seams still
// unfilled are listed in UnfilledSeamsTest): nothing but those seams logs an error, the delayed start
// writes its version line, a second finger is no touch, and a pixel-art level seen for the first time turns
// the background on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/PopupList.h"

namespace {

using GameSeamsTest = LaunchedGameTest;

// Every manager stands in the scene once, and nothing of the launch goes wrong but the calls into parts not
// built yet, each of which names its seam.
TEST_F(GameSeamsTest, TheLaunchLogsNoErrorButTheUnfilledSeams) {
    engine::Log::ClearEntries();
    Launch();
    Step(60);
    for (const engine::LogEntry& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Error) {
            EXPECT_TRUE(entry.text.starts_with("[Seam] ")) << entry.text;
        }
}

TEST_F(GameSeamsTest, TheDelayedStartWritesTheVersionLine) {
    engine::Log::ClearEntries();
    Launch();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info,
                                 "[VersionManager.LogCurrentVersion] <color=#EC46EB>ver " + engine::Application::version() + "</color>"),
              1);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Info, "Version : "));
}

TEST_F(GameSeamsTest, ASecondFingerIsNoTouch) {
    Launch();
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    // Ctrl held adds a second finger to the mouse's; the game takes only the first. (The press is not let
    // go: the test ends holding it, so nothing on the screen is tapped.)
    engine::ScriptedInput::KeyDown(engine::KeyCode::LeftControl);
    engine::ScriptedInput::PointerDown({200, 300});
    Step();
    EXPECT_EQ(engine::Input::touchCount(), 1);
}

// The background counts where neither the board nor the interface shows: the strip left of the shooter,
// above the booster bar.
class BackgroundShotTest : public LaunchedGameTest {
protected:
    static constexpr int kFirstPixelLevel = 12;

    void SetUp() override {
        for (const char* booster : {"BOMB", "RAINBOW", "LIGHTNING", "LASER"}) UserData::SaveData(std::string("TUTORIAL_") + booster, true);
        for (int kind = 0; kind < 30; ++kind) {
            UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), true);
            UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), true);
        }
        UserData::SaveData("CLEAR_LEVEL", kFirstPixelLevel - 2);
        UserData::SaveData("BG_INDEX", 0);
        Launch();
    }

    bool WaitForPlay() {
        return StepUntil([this] { return LevelInPlay() && Ui()->currentWindow == GlobalDefine::window_in_game; });
    }

    engine::PixelImage Shot() {
        engine::OffscreenRenderer drawn(screen.w, screen.h);
        EXPECT_TRUE(drawn.ok());
        engine::SetCurrentRenderer(&drawn);
        Step(2);
        engine::PixelImage image = drawn.ReadPixels();
        engine::SetCurrentRenderer(&screen);
        return image;
    }

    // Pixels of the strip that differ clearly between the two pictures.
    static int Changed(const engine::PixelImage& a, const engine::PixelImage& b) {
        int changed = 0;
        for (int y = kStripTop; y < kStripTop + kStripHeight; ++y)
            for (int x = 0; x < kStripWidth; ++x) {
                const engine::Color32 p = a.At(x, y), q = b.At(x, y);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
            }
        return changed;
    }

    static constexpr int kStripTop = 1010, kStripHeight = 120, kStripWidth = 150;
};

TEST_F(BackgroundShotTest, APixelArtLevelSeenForTheFirstTimeTurnsTheBackgroundOnScreen) {
    Tap(Ui()->mainPlayButton.Get());
    ASSERT_TRUE(WaitForPlay()) << "level " << kFirstPixelLevel - 1 << " never came into play";
    ASSERT_FALSE(Game()->isPixelLevel);
    const engine::PixelImage before = Shot();
    SaveScreenshotIfAsked(before, "PLIMBERRY_BACKGROUND_SHOT", "before.png");

    // Won, and on to the next level: the first pixel-art level the player meets.
    Game()->OnTouchLevelClear();
    ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_clear; })) << "no clear popup";
    auto* clearPopup = dynamic_cast<ClearPopupSetter*>(PopupList::Instance()->currentClearPopupSetter.Get());
    ASSERT_NE(clearPopup, nullptr);
    Tap(clearPopup->gameObject()->Find("Contents/NextButton"));
    ASSERT_TRUE(StepUntil([this] { return Game()->level == kFirstPixelLevel; }));
    ASSERT_TRUE(WaitForPlay()) << "level " << kFirstPixelLevel << " never came into play";
    ASSERT_TRUE(Game()->isPixelLevel);
    EXPECT_EQ(UserData::LoadData("BG_INDEX", 0), 1);
    EXPECT_TRUE(UserData::LoadData("PLAYED_PIXEL_0012", false));
    const engine::PixelImage after = Shot();
    SaveScreenshotIfAsked(after, "PLIMBERRY_BACKGROUND_SHOT", "after.png");
    EXPECT_GT(Changed(before, after), kStripWidth * kStripHeight / 2) << "the background behind the board did not change";
}

}  // namespace
