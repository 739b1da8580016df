// The level editor as `make editor` starts it: a landscape window on the levels of the resources folder it is
// given, and a preference store of its own, so that its test plays never touch the player's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/e2e/GameProgram.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

TEST(EditorRunTest, TheEditorOpensLevelOneAndItsGamePlayStoresNothingForThePlayer) {
    enginetest::TempFolder folder;
    std::filesystem::create_directories(folder / "levels");
    std::filesystem::copy(PLIMBERRY_SOURCE_DIR "/Resources", folder / "levels/Resources", std::filesystem::copy_options::recursive);
    {
        // A player who has cleared five levels.
        auto player = engine::MakeFilePrefStore(folder / "data/prefs.sqlite");
        player->SetInt("CLEAR_LEVEL", 5);
    }
    const std::string shot = folder / "editor.png";
    // Long enough for the game scene to come in behind the editor and run its start-up.
    const e2e::Outcome outcome = e2e::RunGame({"--headless", "--editor", "--frames", "420", "--resources", folder / "levels",
                                               "--data-dir", folder / "data", "--screenshot", shot});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;

    std::ifstream log(folder / "data/plimberry.log");
    const std::string written((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("레벨 1 로드 성공!"), std::string::npos) << written;
    EXPECT_NE(written.find("Preload Game Scene Complete"), std::string::npos) << written;

    const auto player = engine::MakeFilePrefStore(folder / "data/prefs.sqlite");
    EXPECT_EQ(player->GetInt("CLEAR_LEVEL", 0), 5);
    EXPECT_FALSE(player->HasKey("SPECIAL_BUBBLE_ITEMCOUNT_0"));
    // The game inside the editor opened every level and filled the boosters in the editor's own store.
    const auto editor = engine::MakeFilePrefStore(folder / "data/editor-prefs.sqlite");
    EXPECT_GT(editor->GetInt("CLEAR_LEVEL", 0), 5);
    EXPECT_EQ(editor->GetInt("SPECIAL_BUBBLE_ITEMCOUNT_0", 0), 99);

    const auto image = engine::LoadImageFile(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1600);
    EXPECT_EQ(image->height, 900);
}

}  // namespace
