// The heads-up display built into the game scene: every display object of the score, the stars, the combo
// and the boosters handed to the game manager, its captions from the string table, what it looks like
// drawn headless, and in a level started from the main screen the pause button and the level's number and
// marks on every screen size (saved as hud_WxH.png when asked). With PLIMBERRY_HUD_SHOT=dir set, the picture is saved there as hud.png to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "scenes/GameHud.h"
#include "tests/game/GameSceneFixture.h"
#include "ui/LanguageManager.h"
#include "tests/support/Screenshot.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/CleanButton.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

class GameHudTest : public GameSceneTest {
protected:
    GameHudTest() {
        engine::Ui::Install();
        game = GameManager::Instance();
        hud = scenes::BuildGameHud(*engine::SceneManager::GetActiveScene(), *game);
    }
    void TearDown() override {
        engine::SetCurrentRenderer(nullptr);
        GameSceneTest::TearDown();
    }

    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

    GameManager* game = nullptr;
    scenes::GameHudObjects hud;
};

TEST_F(GameHudTest, TheGameManagerGetsEveryDisplayObjectInItsStartState) {
    ASSERT_TRUE(game->scoreLabel);
    EXPECT_EQ(game->scoreLabel->text, GameManager::ScoreString(0));
    ASSERT_TRUE(game->scoreGauge);
    EXPECT_EQ(game->scoreGauge->fillAmount, 0.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(game->topStarImage[i]) << i;
        EXPECT_EQ(game->topStarImage[i]->sprite->name, GlobalDefine::atlasUI_StarSmallOff);
        EXPECT_TRUE(game->starSlider[i]) << i;
        EXPECT_TRUE(game->starIntroTarget[i]) << i;
        ASSERT_TRUE(game->starIntroEffect[i]) << i;
        EXPECT_FALSE(game->starIntroEffect[i]->activeSelf()) << i;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(game->itemGaugeImage[i]) << i;
        EXPECT_EQ(game->itemGaugeImage[i]->fillAmount, 0.0f) << i;
        EXPECT_TRUE(game->itemGaugeImageTransform[i]) << i;
        EXPECT_FALSE(Shown(game->itemButtonMask[i])) << i;
        EXPECT_TRUE(Shown(game->itemCounterObject[i])) << i;
        EXPECT_NE(hud.boosterCounts[i], nullptr) << i;
    }
    ASSERT_TRUE(game->comboCountObject);
    EXPECT_FALSE(game->comboCountObject->activeSelf());
    EXPECT_TRUE(game->comboCountLabel);
    ASSERT_TRUE(game->boomPopUp);
    EXPECT_FALSE(game->boomPopUp->activeSelf());
    ASSERT_NE(hud.shotsLabel, nullptr);
    EXPECT_EQ(hud.shotsLabel->gameObject()->parent(), hud.shotsSlot);
}

TEST_F(GameHudTest, CaptionsComeFromTheStringTable) {
    LanguageManager* languages = engine::FindObjectOfType<LanguageManager>(true);
    ASSERT_NE(languages, nullptr);
    languages->Initialize();
    languages->LanguageSet(LanguageManager::kEnglish);
    Step(2);
    const auto text = [&](const char* path) {
        engine::GameObject* object = hud.canvas->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::Text>()->text : std::string();
    };
    EXPECT_EQ(text("TopBar/ScoreBox/ScoreTitle"), "Score");
    EXPECT_EQ(text("TopBar/ShotsSlot/ShotsTitle"), "Shots");
    game->boomPopUp->SetActive(true);
    Step(2);
    EXPECT_EQ(text("BoosterBar/ItemButton_0/BoomPopUp/FreeLabel"), "Free!");
}

TEST_F(GameHudTest, TheHudDrawsTheScoreGaugeAndBoostersOverTheBoard) {
    auto renderer = std::make_unique<engine::OffscreenRenderer>(720, 1280);
    ASSERT_TRUE(renderer->ok());
    engine::SetCurrentRenderer(renderer.get());
    game->maxScore = 20000;
    game->starScore = {2000, 12000, 16000};
    game->PlaceStarMarks();
    game->displayScore = 10000;
    game->ShowDisplayScore();
    game->topStarImage[0]->sprite = engine::AtlasRegistry::Current().FindSprite(GlobalDefine::atlasUI_StarSmall);
    game->itemGaugeValue[0] = 0.5f;
    game->ItemGaugeUp(0, 0);
    game->itemGaugeValue[3] = 1;
    game->ItemGaugeUp(3, 0);
    hud.shotsLabel->text = "25";
    game->comboCountLabel->text = "3COMBO!";
    game->comboCountObject->SetActive(true);
    Step(12);
    const engine::PixelImage image = renderer->ReadPixels();
    SaveScreenshotIfAsked(image, "PLIMBERRY_HUD_SHOT", "hud.png");

    // The gauge (x 174 to 594, y 116 to 146 from the top) is filled half-way with the candy pink at its left
    // and left dark past its middle (between the stars at 0.8 and the end).
    const engine::Color32 filled = image.At(190, 131);
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.g, 160);
    const engine::Color32 groove = image.At(565, 131);
    EXPECT_LT(groove.r, 90);
    // The top bar's plate covers the top of the screen.
    const engine::Color32 plate = image.At(650, 40);
    EXPECT_GT(plate.b, plate.g);
    EXPECT_NE(plate.r, static_cast<uint8_t>(engine::Camera::main()->backgroundColor.r * 255));
}

}  // namespace

namespace {

using engine::GameObject;

// The level's top bar in a level started from the main screen.
class GameHudInPlayTest : public LaunchedGameTest {
protected:
    void SetUp() override {
        UserData::SaveData("CLEAR_LEVEL", 2);
        Launch();
        Tap(Ui()->mainPlayButton.Get());
        ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); })) << "the level never came into play";
        ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_in_game; }));
    }

    PopupType MiddlePopupType() const {
        auto* popup = dynamic_cast<MiddlePopupSetter*>(engine::FindObjectOfType<PopupList>(true)->currentMiddlePopupSetter.Get());
        return popup ? popup->popupType : PopupType::NONE;
    }
};

TEST_F(GameHudInPlayTest, ThePauseButtonOpensThePauseAndFiresNoShot) {
    UIManager& ui = *Ui();
    BubbleShooter& shooter = *Shooter();
    ASSERT_TRUE(ui.pauseButton);
    EXPECT_EQ(ui.inGameLevelLabel->text, "3");
    const int shots = shooter.leftBubbleCount;

    Tap(ui.pauseButton->gameObject());
    EXPECT_EQ(MiddlePopupType(), PopupType::PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The press went to the button alone: the shooter never aimed.
    EXPECT_FALSE(shooter.pointerDown);
    EXPECT_FALSE(shooter.isShooting);

    // Back in the level, the press has still not become a shot.
    ASSERT_TRUE(StepUntil([&ui] { return ui.currentWindow == GlobalDefine::window_pause; }));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([this] { return MiddlePopupType() == PopupType::NONE && LevelInPlay(); }));
    Step(FramesFor(1));
    EXPECT_EQ(shooter.leftBubbleCount, shots);
    EXPECT_FALSE(shooter.isShooting);

    // The back key in the level presses the same button.
    ASSERT_TRUE(StepUntil([&ui] { return ui.currentWindow == GlobalDefine::window_in_game; }));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(3);
    EXPECT_EQ(MiddlePopupType(), PopupType::PAUSE);
}

TEST_F(GameHudInPlayTest, TheTopBarAndTheBoostersFitEveryScreen) {
    UIManager& ui = *Ui();
    GameObject* topBar = ui.inGameLevelLabel->gameObject()->parent();
    GameObject* score = topBar->Find("ScoreBox/ScoreLabel");
    ASSERT_NE(score, nullptr);
    // The most a level shows at once: pixel art, a hard grade and a reward, beside a six-digit score.
    const std::vector<std::size_t> marks{0, 3, 4};
    ui.summaryPanel->SetActive(true);
    for (std::size_t i : marks) ui.levelSummaryButtonsInGame[i]->SetActive(true);
    Game()->scoreLabel->text = "999,999";
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2340}, {1536, 2048}, {1080, 1920}}) {
        SetScreen(width, height);
        Step(2);
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        const engine::Rect pause = ScreenRect(ui.pauseButton->gameObject());
        EXPECT_GE(pause.x, 0) << name;
        EXPECT_LE(pause.x + pause.width, static_cast<float>(width) + 0.5f) << name;
        EXPECT_LE(pause.y + pause.height, static_cast<float>(height) + 0.5f) << name;
        const float units = static_cast<float>(height) / 1280.f;  // screen pixels to one canvas unit
        ASSERT_GT(Game()->scoreLabel->preferredWidth(), 0) << name;
        const float digitsEnd = ScreenRect(score).x + Game()->scoreLabel->preferredWidth() * units;
        for (std::size_t i : marks) {
            const engine::Rect r = ScreenRect(ui.levelSummaryButtonsInGame[i].Get());
            EXPECT_LE(r.x + r.width, pause.x) << name << " mark " << i;
            EXPECT_LE(digitsEnd, r.x) << name << " mark " << i;
        }
        const engine::Rect level = ScreenRect(ui.inGameLevelLabel->gameObject());
        EXPECT_LE(level.x + level.width, pause.x) << name;
        // The gauge and the booster buttons stand whole on the screen.
        const engine::Rect gauge = ScreenRect(topBar->Find("ScoreBox/ScoreGauge"));
        EXPECT_LE(gauge.x + gauge.width, static_cast<float>(width) - 6 * units) << name;
        for (std::size_t i = 0; i < Game()->itemGaugeImageTransform.size(); ++i) {
            const engine::Rect booster = ScreenRect(Game()->itemGaugeImageTransform[i]->gameObject());
            EXPECT_GE(booster.x, 0) << name << " booster " << i;
            EXPECT_LE(booster.x + booster.width, static_cast<float>(width)) << name << " booster " << i;
        }

        SaveShotIfAsked("PLIMBERRY_HUD_SHOT", "hud_" + name + ".png");
    }
}

}  // namespace
