// The board snapshot in the running game: the first time a level comes into play its board is kept as
// "Snapshots/LevelData_{n}.jpg", a 512 x 512 JPG, on a phone of the reference shape and on a tall one; the
// same level started again keeps the picture it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/CleanButton.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"

namespace {

struct ScreenSize {
    int width, height;
};

class BoardSnapshotTest : public LaunchedGameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        std::filesystem::remove_all(Folder());
        UserData::SaveData("CLEAR_LEVEL", 40);
        // No tutorial stands over the board.
        for (const char* seen : {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"}) UserData::SaveData(seen, true);
        for (int category = 0; category < 2; ++category)
            for (int kind = 0; kind < 64; ++kind) UserData::SaveData("TUTORIAL_" + std::to_string(category) + "_" + std::to_string(kind), true);
        SetScreen(GetParam().width, GetParam().height);
        Launch();
        // Drawn for real from here on, so the board can be read back.
        drawn = std::make_unique<engine::OffscreenRenderer>(GetParam().width, GetParam().height);
        ASSERT_TRUE(drawn->ok());
        engine::SetCurrentRenderer(drawn.get());
    }
    void TearDown() override {
        engine::SetCurrentRenderer(&screen);
        LaunchedGameTest::TearDown();
    }
    static std::string Folder() { return engine::Files::JoinPath(engine::Application::persistentDataPath(), "Snapshots"); }
    static std::string File(int level) { return engine::Files::JoinPath(Folder(), "LevelData_" + std::to_string(level) + ".jpg"); }
    void PlayNextLevel() {
        Tap(Ui()->mainPlayButton.Get());
        ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); })) << "the level never came into play";
    }

    std::unique_ptr<engine::OffscreenRenderer> drawn;
};

TEST_P(BoardSnapshotTest, TheFirstStartOfALevelKeepsItsBoardAs512By512JpgAndTheNextKeepsThatPicture) {
    ASSERT_NO_FATAL_FAILURE(PlayNextLevel());
    const int level = Game()->level;
    ASSERT_TRUE(StepUntil([level] { return engine::Files::IsFile(File(level)); }, FramesFor(5))) << "no picture of level " << level;
    const auto picture = engine::LoadImageFile(File(level));
    ASSERT_TRUE(picture.has_value()) << "the picture is not a readable JPG";
    EXPECT_EQ(picture->width, 512);
    EXPECT_EQ(picture->height, 512);
    // A board, not a blank: its top rows show several colours.
    std::set<uint32_t> tones;
    for (int x = 16; x < 512; x += 24) {
        const engine::Color32 c = picture->At(x, 40);
        tones.insert((c.r / 64u) << 4 | (c.g / 64u) << 2 | (c.b / 64u));
    }
    EXPECT_GE(tones.size(), 3u);
    EXPECT_EQ(engine::Files::ListFiles(Folder()).size(), 1u);

    // The level started again (retry from the pause) leaves the picture as it is.
    const auto before = engine::Files::ReadAllBytes(File(level));
    Tap(Ui()->pauseButton->gameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* popup = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get());
        return popup && popup->popupType == PopupType::PAUSE && UIManager::Instance()->currentWindow == GlobalDefine::window_pause;
    }));
    auto* popup = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get());
    CleanButton* retry = nullptr;
    std::vector<CleanButton*> buttons;
    popup->gameObject()->GetComponentsInChildren<CleanButton>(buttons);
    for (CleanButton* button : buttons)
        if (button->gameObject()->name == "RetryButton") retry = button;
    ASSERT_NE(retry, nullptr);
    Tap(retry->gameObject());
    ASSERT_TRUE(StepUntil([this] { return Game()->isGameStarting; }));
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    Step(FramesFor(3));
    EXPECT_EQ(Game()->level, level);
    EXPECT_EQ(engine::Files::ReadAllBytes(File(level)), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardSnapshotTest, ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
