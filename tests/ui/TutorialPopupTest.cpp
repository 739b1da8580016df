// The tutorial popups: each booster's card and the special-bubble card filled for its kind, opened by the
// level start (where they hold the level and close back into it) and by the help screen's buttons (where
// they hold nothing and close back to the help screen); a kind that has no tutorial; their pictures; and,
// in a real game scene, the first booster's tutorial at the start of the first level that offers it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "scenes/MiddlePopups.h"
#include "scenes/PopupParts.h"
#include "scenes/TutorialPainting.h"
#include "scenes/TutorialPopups.h"
#include "scenes/UiTree.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/ShellFixture.h"
#include "ui/CleanButton.h"
#include "ui/HelpSetter.h"
#include "ui/LanguageManager.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"

using engine::GameObject;

namespace {

constexpr std::array<const char*, 4> kBoosterKeys{"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING",
                                                  "TUTORIAL_LASER"};

class TutorialPopupTest : public MiddlePopupShellTest {
protected:
    TutorialPopupTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/tutorial-popup-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/Resources"});
        engine::Device::SetLanguageOverride("en");
        language = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        language->Initialize();
        buttons = GameObject::Create("MainButtonManager")->AddComponent<MainButtonManager>();
        help = GameObject::Create("Help")->AddComponent<HelpSetter>();
        tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        // The small "Unlimited" banner a closed booster tutorial hands over to.
        popups->popupOpener_Small = GameObject::Create("PopupOpener_Small")->AddComponent<PopupOpener>();
        scenes::RegisterMiddlePopups();
        scenes::SetMiddlePopupNames(*popups);
        scenes::RegisterTutorialPopups(*popups, canvas);
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        engine::Device::SetLanguageOverride("");
        MiddlePopupShellTest::TearDown();
    }

    // A level under way: its boosters, its special kinds, nothing seen yet. Only here is there a shooter:
    // its drawing would cover the screenshots' canvas.
    void InLevel(std::array<bool, 5> boosters, std::vector<int> bases, std::vector<int> overlays) {
        if (!shooter) {
            shooter = GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
            game->bubbleShooter = shooter;
        }
        for (const char* key : kBoosterKeys) UserData::SaveData(key, false);
        for (int kind = 0; kind < 30; ++kind) {
            UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), false);
            UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), false);
        }
        game->inGame = true;
        game->level = 20;
        game->itemUseAble = boosters;
        game->usedSpecialNum_0 = std::move(bases);
        game->usedSpecialNum_1 = std::move(overlays);
        game->itemGaugeValue = {};
        shooter->shootAble = true;
        engine::Time::SetTimeScale(1);
        ui->currentWindow = "in_game";
    }
    // The level start's tutorial, stepped until it is up and its window has settled.
    MiddlePopupSetter* OpenAtLevelStart() {
        game->TutorialOpen();
        Step();
        Settle();
        return Current();
    }
    static std::string TextOf(const MiddlePopupSetter& setter, const std::string& path) {
        GameObject* object = setter.gameObject()->Find(path);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    // The ribbon, the name under the picture and the start of the text, as the player reads them.
    static void ExpectCardReads(const MiddlePopupSetter& setter, const std::string& ribbon, const std::string& name,
                                const std::string& textStart) {
        EXPECT_EQ(TextOf(setter, "Ribbon/Title"), ribbon);
        EXPECT_EQ(TextOf(setter, "Name"), name);
        EXPECT_TRUE(TextOf(setter, "Contents").starts_with(textStart)) << TextOf(setter, "Contents");
    }
    static const engine::Image* Picture(const MiddlePopupSetter& setter) {
        GameObject* object = setter.gameObject()->Find("Picture/Image");
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    static bool Shown(const MiddlePopupSetter& setter, const std::string& path) {
        GameObject* object = setter.gameObject()->Find(path);
        return object && object->activeSelf();
    }
    // Closed and its close animation over, the banner it hands over to gone too.
    void LetItGo() {
        Step(FramesFor(3));
        Settle();
    }

    LanguageManager* language = nullptr;
    HelpSetter* help = nullptr;
    TutorialManager* tutorial = nullptr;
    BubbleShooter* shooter = nullptr;
};

TEST_F(TutorialPopupTest, TheFirstUnseenBoosterOfALevelShowsItsCardHoldsTheLevelAndClosesIntoPlay) {
    struct Case {
        int booster;
        const char* path;
        const char* window;
        const char* name;
        const char* howTo;  // the start of its text
    };
    const Case cases[] = {
        {0, "Prefabs/Tutorial/Tutorial.Bomb", "tutorial_bomb", "Bomb", "The bomb pops"},
        {1, "Prefabs/Tutorial/Tutorial.Rainbow", "tutorial_rainbow", "Rainbow", "The rainbow matches"},
        {2, "Prefabs/Tutorial/Tutorial.Lightning", "tutorial_lightning", "Lightning", "Lightning pops"},
        {3, "Prefabs/Tutorial/Tutorial.Laser", "tutorial_laser", "Laser", "The laser fires"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<bool, 5> boosters{};
        boosters[static_cast<std::size_t>(c.booster)] = true;
        InLevel(boosters, {0}, {});  // a new base kind waits: one tutorial a level, the booster's first
        MiddlePopupSetter* setter = OpenAtLevelStart();
        ASSERT_NE(setter, nullptr);
        engine::Ref<MiddlePopupSetter> alive = setter;
        EXPECT_EQ(setter->gameObject()->name, c.path);
        EXPECT_EQ(static_cast<int>(setter->popupType), static_cast<int>(PopupType::TUTORIAL_BOMB) + c.booster);
        EXPECT_EQ(setter->_popupOpener.Get(), popups->popupOpener_Tutorial_Item.Get());
        ExpectCardReads(*setter, "How to Use Boosters", c.name, c.howTo);
        const engine::Image* picture = Picture(*setter);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, scenes::popup::BoosterIcon(c.booster));
        EXPECT_NE(picture->sprite, nullptr);
        // During a level: "OK" goes on, the help screen's "Close" is not there.
        EXPECT_TRUE(Shown(*setter, "InGameButton"));
        EXPECT_FALSE(Shown(*setter, "InHelpButton"));
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_EQ(ui->currentWindow, c.window);
        EXPECT_FALSE(shooter->shootAble);

        Press(*setter, "InGameButton");
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
        EXPECT_EQ(popups->currentPopupType, PopupType::NONE);
        // The "Unlimited" banner says the booster is free here, then the level is the player's again.
        EXPECT_TRUE(popups->smallPopupIsOn);
        EXPECT_FALSE(shooter->shootAble);
        LetItGo();
        EXPECT_FALSE(alive.IsValid());
        EXPECT_FALSE(popups->smallPopupIsOn);
        EXPECT_EQ(ui->currentWindow, "in_game");
        EXPECT_TRUE(shooter->shootAble);
        EXPECT_EQ(game->itemTutorialNum, c.booster);
        EXPECT_FLOAT_EQ(game->itemGaugeValue[static_cast<std::size_t>(c.booster)], 1);
    }
}

TEST_F(TutorialPopupTest, ANewSpecialBubbleShowsItsNameTextAndPictureAndIsSeenOnceClosed) {
    struct Case {
        std::vector<int> bases, overlays;
        const char* title;
        const char* text;  // the start of its text
        const char* picture;
        const char* seen;  // stored when closed
    };
    const std::vector<Case> cases{
        {{0}, {}, "Stone", "Stones don't match", "Prefabs/Tutorial/Images/Bubble_0_00", "TUTORIAL_0_0"},
        {{3, 1}, {2}, "Black Hole", "A black hole swallows", "Prefabs/Tutorial/Images/Bubble_0_03", "TUTORIAL_0_3"},
        {{}, {4}, "Ice", "A hit breaks the ice", "Prefabs/Tutorial/Images/Bubble_1_04", "TUTORIAL_1_4"},
        // Every counter is taught by the first counter's card.
        {{}, {9}, "Countdown Bubble", "The number counts down", "Prefabs/Tutorial/Images/Bubble_1_05", "TUTORIAL_1_13"},
        {{}, {14}, "Light Bubble", "Hit the light bubble", "Prefabs/Tutorial/Images/Bubble_1_14", "TUTORIAL_1_14"},
        // The combined covers teach nothing new: the UFO behind them is the one shown.
        {{}, {17, 29}, "UFO", "When a UFO pops", "Prefabs/Tutorial/Images/Bubble_1_29", "TUTORIAL_1_29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        InLevel({}, c.bases, c.overlays);
        MiddlePopupSetter* setter = OpenAtLevelStart();
        ASSERT_NE(setter, nullptr);
        engine::Ref<MiddlePopupSetter> alive = setter;
        EXPECT_EQ(setter->popupType, PopupType::TUTORIAL_BUBBLE);
        EXPECT_EQ(setter->_popupOpener.Get(), popups->popupOpener_Tutorial_Bubble.Get());
        ExpectCardReads(*setter, "Special Bubbles", c.title, c.text);
        const engine::Image* picture = Picture(*setter);
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->sprite, nullptr);
        EXPECT_EQ(picture->sprite, engine::AtlasRegistry::Current().FindSprite(c.picture));
        EXPECT_TRUE(picture->enabled());
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_EQ(ui->currentWindow, "tutorial");
        EXPECT_FALSE(shooter->shootAble);

        // A tap anywhere goes on, as "OK" does.
        Press(*setter, "BackgroundButton");
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_TRUE(UserData::LoadData(c.seen, false));
        EXPECT_TRUE(shooter->shootAble);
        LetItGo();
        EXPECT_FALSE(alive.IsValid());
        EXPECT_EQ(ui->currentWindow, "in_game");
    }
}

TEST_F(TutorialPopupTest, TheBackKeyOnABubbleCardGoesOnWithTheLevel) {
    InLevel({}, {1}, {});
    MiddlePopupSetter* setter = OpenAtLevelStart();
    ASSERT_NE(setter, nullptr);
    ASSERT_EQ(TextOf(*setter, "Name"), "Iron");
    // The back key presses the card's corner button, which does what the shown "OK" does.
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(UserData::LoadData("TUTORIAL_0_1", false));
    Settle();
    EXPECT_EQ(ui->currentWindow, "in_game");
    EXPECT_TRUE(shooter->shootAble);
}

TEST_F(TutorialPopupTest, AKindWithoutATutorialWarnsAndShowsNoPicture) {
    struct Case {
        int category, kind;
        const char* warning;
    };
    const Case cases[] = {
        {2, 3, "Wrong Special Bubble Index : 2_03"},
        {0, 5, "Wrong Special Bubble Index : 0_05"},
        {1, 30, "Wrong Special Bubble Index : 1_30"},
        {1, -1, "Wrong Special Bubble Index : 1_-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        engine::Log::ClearEntries();
        game->inGame = true;
        buttons->subIndex = c.kind;
        buttons->subIndex2 = c.category;
        ui->OpenWindow("tutorial");
        popups->popupOpener_Tutorial_Bubble->OpenPopup();
        Step();
        Settle();
        MiddlePopupSetter* setter = Current();
        ASSERT_NE(setter, nullptr);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(TextOf(*setter, "Name"), "");
        const engine::Image* picture = Picture(*setter);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->enabled());
        // It still closes like any other card.
        engine::Ref<MiddlePopupSetter> alive = setter;
        Press(*setter, "CloseButton");
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        Step(FramesFor(0.5) + 2);
        EXPECT_FALSE(alive.IsValid());
    }
}

TEST_F(TutorialPopupTest, TheHelpScreensButtonsOpenTheCardsWithoutHoldingAnythingAndCloseBackToHelp) {
    struct Case {
        const char* name;
        std::function<void(HelpSetter&)> press;
        const char* window;
        PopupType type;
        const char* title;
        bool backKey;  // closed by the back key, else by its "Close" button
    };
    const std::vector<Case> cases{
        {"laser", [](HelpSetter& h) { h.OnButton_Help_Item(3); }, "help_item", PopupType::TUTORIAL_LASER, "Laser", false},
        {"rainbow", [](HelpSetter& h) { h.OnButton_Help_Item(1); }, "help_item", PopupType::TUTORIAL_RAINBOW, "Rainbow", true},
        {"cloud", [](HelpSetter& h) { h.OnButton_Help_Bubble_0(4); }, "help_bubble", PopupType::TUTORIAL_BUBBLE, "Cloud",
         false},
        {"glue", [](HelpSetter& h) { h.OnButton_Help_Bubble_1(2); }, "help_bubble", PopupType::TUTORIAL_BUBBLE, "Glue", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->inGame = false;
        ui->currentWindow = "help";
        engine::Time::SetTimeScale(1);
        c.press(*help);
        Step();
        Settle();
        MiddlePopupSetter* setter = Current();
        ASSERT_NE(setter, nullptr);
        engine::Ref<MiddlePopupSetter> alive = setter;
        EXPECT_EQ(setter->popupType, c.type);
        EXPECT_EQ(ui->currentWindow, c.window);
        EXPECT_EQ(TextOf(*setter, "Name"), c.title);
        // Nothing runs under the help screen: nothing is held, and a tap beside the card does nothing.
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_TRUE(Shown(*setter, "InHelpButton"));
        EXPECT_FALSE(Shown(*setter, "InGameButton"));
        EXPECT_FALSE(setter->backgroundButton->enabled());

        if (c.backKey) {
            engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
            Step(2);
        } else {
            Press(*setter, "InHelpButton");
        }
        EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
        Step(FramesFor(0.5) + 2);
        Settle();
        EXPECT_FALSE(alive.IsValid());
        EXPECT_EQ(ui->currentWindow, "help");
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        // Browsing the help screen marks nothing as seen.
        EXPECT_FALSE(UserData::LoadData("TUTORIAL_1_2", false));
    }
}

TEST_F(TutorialPopupTest, AHelpButtonWhoseCardCannotOpenLeavesTheHelpScreensBackKeyWorking) {
    struct Case {
        const char* name;
        std::function<void(HelpSetter&)> press;
    };
    const std::vector<Case> cases{
        {"no bubble card in the scene", [this](HelpSetter& h) {
             popups->popupOpener_Tutorial_Bubble = {};
             h.OnButton_Help_Bubble_0(0);
         }},
        {"no such booster", [](HelpSetter& h) { h.OnButton_Help_Item(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->OpenWindow("help");
        Settle();
        c.press(*help);
        Settle();
        EXPECT_EQ(ui->currentWindow, "help");
        EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
    }
}

TEST_F(TutorialPopupTest, TheBackKeyOnAHelpCardThatHasGoneGivesTheNameBackToTheHelpScreen) {
    // The card was closed by its own button while the back key's route still named it.
    ui->OpenWindow("help_item");
    Settle();
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    Settle();
    EXPECT_EQ(ui->currentWindow, "help");
}

// ---- Drawn ----

class TutorialPopupShotTest : public TutorialPopupTest {
protected:
    TutorialPopupShotTest() {
        DrawLikeTheGame();
    }
    // Opens, draws once the card has grown in and its texts are set, and closes it again.
    engine::PixelImage Shoot(const std::function<void()>& open, const std::string& file) {
        open();
        Step(FramesFor(0.6) + 2);
        const engine::PixelImage shot = renderer->ReadPixels();
        SaveScreenshotIfAsked(shot, "PLIMBERRY_POPUP_SHOT", file);
        if (MiddlePopupSetter* setter = Current()) setter->PopupClose();
        Step(FramesFor(3));
        return shot;
    }
    // The card's picture stands out of its dish: some pixel of its middle is far from the dish's colour.
    static bool PictureShows(const engine::PixelImage& shot) {
        const engine::Color32 dish = shot.At(272, 469);  // inside the dish, left of the picture
        int differing = 0;
        for (int y = 430; y < 510; y += 4)
            for (int x = 320; x < 400; x += 4) {
                const engine::Color32 p = shot.At(x, y);
                differing += std::abs(p.r - dish.r) + std::abs(p.g - dish.g) + std::abs(p.b - dish.b) > 90;
            }
        return differing > 20;
    }
};

TEST_F(TutorialPopupShotTest, EveryCardShowsItsPictureOnThePanelOverTheDimmedLevel) {
    ASSERT_TRUE(renderer->ok());
    struct Case {
        const char* file;
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"tutorial_bomb.png", [this] { popups->OpenPopup_Tutorial_Item(0); }},
        {"tutorial_rainbow.png", [this] { popups->OpenPopup_Tutorial_Item(1); }},
        {"tutorial_lightning.png", [this] { popups->OpenPopup_Tutorial_Item(2); }},
        {"tutorial_laser.png", [this] { popups->OpenPopup_Tutorial_Item(3); }},
        {"tutorial_stone.png", [this] { buttons->OpenPopup_TutorialBubble_0(0); }},
        {"tutorial_duet.png", [this] { buttons->OpenPopup_TutorialBubble_0(2); }},
        {"tutorial_counter.png", [this] { buttons->OpenPopup_TutorialBubble_1(5); }},
        {"tutorial_curtain.png", [this] { buttons->OpenPopup_TutorialBubble_1(23); }},
        {"help_chain.png", [this] {
             game->inGame = false;
             help->OnButton_Help_Bubble_1(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        game->inGame = true;
        const engine::PixelImage shot = Shoot(c.open, c.file);
        EXPECT_TRUE(PictureShows(shot));
        // The panel's violet in the middle, the dim level at the edge.
        const engine::Color32 panel = shot.At(140, 760);
        EXPECT_GT(panel.b, panel.g);
        const engine::Color32 edge = shot.At(20, 20);
        EXPECT_LT(edge.r + edge.g + edge.b, 120);
    }
}

// ---- In the game ----

// A returning player with four levels cleared: the fifth is the first to offer a booster, the bomb.
class TutorialInGameTest : public LaunchedGameTest {
protected:
    static MiddlePopupSetter* Current() {
        PopupList* popups = engine::FindObjectOfType<PopupList>(true);
        return popups ? dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get()) : nullptr;
    }
};

TEST_F(TutorialInGameTest, TheFirstLevelWithABoosterOpensItsTutorialAtTheStartAndClosesIntoPlay) {
    UserData::SaveData("CLEAR_LEVEL", 4);
    Launch();
    GameManager& game = *Game();
    // The play button asks for the next level.
    TutorialManager::Instance()->CheckTutorialAndPlayGame(5);
    ASSERT_TRUE(StepUntil([] { return Current() != nullptr; })) << "no tutorial came up";
    MiddlePopupSetter& card = *Current();
    EXPECT_EQ(game.level, 5);
    EXPECT_EQ(card.popupType, PopupType::TUTORIAL_BOMB);
    EXPECT_TRUE(UserData::LoadData("TUTORIAL_BOMB", false));
    ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == "tutorial_bomb"; }));
    // The level stands still under it, and takes no shot.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FALSE(Shooter()->shootAble);
    EXPECT_TRUE(game.inGame);
    engine::Ref<MiddlePopupSetter> alive = &card;
    if (std::getenv("PLIMBERRY_POPUP_SHOT")) {
        // Drawn only to be looked at: one frame of the level under the card.
        engine::OffscreenRenderer renderer(720, 1280);
        engine::SetCurrentRenderer(&renderer);
        Step();
        SaveScreenshotIfAsked(renderer.ReadPixels(), "PLIMBERRY_POPUP_SHOT", "tutorial_in_level.png");
        engine::SetCurrentRenderer(&screen);
    }

    Tap(card.gameObject()->Find("InGameButton"));
    EXPECT_FALSE(alive.IsValid() && Current() == &card) << "the tap did not close the card";
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ASSERT_TRUE(StepUntil([this] { return Ui()->currentWindow == "in_game" && LevelInPlay(); }))
        << "the level never came back into play";
    // The bomb is the player's to try, free for this level.
    EXPECT_EQ(game.itemTutorialNum, 0);
    EXPECT_FLOAT_EQ(game.itemGaugeValue[0], 1);
    EXPECT_EQ(Current(), nullptr);
}

using TutorialPaintingTest = EngineTest;

TEST_F(TutorialPaintingTest, EveryKindHasAPictureOfItsOwn) {
    // No two kinds alike: the counters show their numbers, the combined covers their layers.
    // The samples are kept as strings: g++ 12 at -O2 warns falsely about the memcmp of ordered byte vectors.
    std::set<std::string> seen;
    for (const scenes::PaintedSprite& painted : scenes::PaintTutorialSprites()) {
        const engine::PixelImage image = painted.canvas.ToImage();
        std::string pixels;
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2) {
                const engine::Color32 p = image.At(x, y);
                for (const unsigned char channel : {p.r, p.g, p.b, p.a}) pixels.push_back(static_cast<char>(channel));
            }
        EXPECT_TRUE(seen.insert(pixels).second) << painted.name << " looks like another kind";
    }
    // Every base and overlay kind the game has can be looked up by the name the card asks for.
    scenes::RegisterTutorialSprites();
    char name[64];
    for (int kind = 0; kind <= kLastBaseKind; ++kind) {
        std::snprintf(name, sizeof name, "Prefabs/Tutorial/Images/Bubble_0_%02d", kind);
        EXPECT_NE(engine::AtlasRegistry::Current().FindSprite(name), nullptr) << name;
    }
    for (int kind = 0; kind <= kLastOverlayKind; ++kind) {
        std::snprintf(name, sizeof name, "Prefabs/Tutorial/Images/Bubble_1_%02d", kind);
        EXPECT_NE(engine::AtlasRegistry::Current().FindSprite(name), nullptr) << name;
    }
}

}  // namespace
