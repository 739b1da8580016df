// The main screen of a returning player: the play button names the next level and starts it, the coming-soon
// sign once every level is cleared, the next level's marks, the coins and booster stocks of the top bar, and
// the layout on the phone and tablet screens the game fits. With PLIMBERRY_MAINSCREEN_SHOT=dir set, the
// screen is drawn at each size and saved there as main_WxH.png to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "scenes/MainScreenMapFocus.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/LevelButtonManager.h"
#include "ui/CoinButtonSetter.h"
#include "ui/LanguageManager.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Rect;

constexpr int kTextLevel = 5;
constexpr int kTextComingSoon = 7;
constexpr int kTextProgressNotSaved = 251;

class MainScreenTest : public LaunchedGameTest {
protected:
    static bool Shown(const engine::Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

    std::string LevelText(int level) const { return LanguageManager::Instance()->GetText(kTextLevel) + " " + std::to_string(level); }

    // The indexes of the main screen's marks that are shown.
    std::set<int> ShownMarks() const {
        std::set<int> shown;
        for (std::size_t i = 0; i < Ui()->levelSummaryButtons.size(); ++i)
            if (Shown(Ui()->levelSummaryButtons[i])) shown.insert(static_cast<int>(i));
        return shown;
    }

    GameObject* MapArea() const { return Ui()->mainCanvas->Find("Tabs/MainTab/MapArea"); }
};

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // rounding of the canvas scale
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(MainScreenTest, ThePlayButtonNamesTheNextLevelAndATapStartsIt) {
    UserData::SaveData("CLEAR_LEVEL", 48);
    Launch();
    UIManager& ui = *Ui();
    ASSERT_TRUE(Shown(ui.mainPlayButton));
    EXPECT_FALSE(Shown(ui.mainComingSoon));
    EXPECT_EQ(ui.m_oShortcutBtnText->text, LevelText(49));

    Tap(ui.mainPlayButton.Get());
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); })) << "the level never came into play";
    GameManager& game = *Game();
    EXPECT_EQ(game.level, 49);
    EXPECT_FALSE(ui.mainCanvas->activeSelf());
    // The top bar names the level and shows its marks: level 49 is super hard and has a reward to win.
    ASSERT_TRUE(ui.inGameLevelLabel);
    EXPECT_EQ(ui.inGameLevelLabel->text, "49");
    EXPECT_TRUE(Shown(ui.summaryPanel));
    for (std::size_t i = 0; i < ui.levelSummaryButtonsInGame.size(); ++i)
        EXPECT_EQ(Shown(ui.levelSummaryButtonsInGame[i]), i == 3 || i == 4) << "in-game mark " << i;
}

TEST_F(MainScreenTest, ASecondTapWhileTheLevelIsOnItsWayStartsNothingMore) {
    UserData::SaveData("CLEAR_LEVEL", 4);
    Launch();
    GameObject* play = Ui()->mainPlayButton.Get();
    engine::Log::ClearEntries();
    Tap(play);
    // The fade has not covered the screen yet: the button still shows for a second tap, which the fade's
    // cover takes.
    ASSERT_TRUE(play->activeInHierarchy());
    Tap(play);
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    EXPECT_EQ(Game()->level, 5);
    const auto& entries = engine::Log::Entries();
    const auto starts = std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
        return entry.text.find("GameManager.GameStart") != std::string::npos;
    });
    EXPECT_EQ(starts, 1);
}

TEST_F(MainScreenTest, TheMapOpensAtTheNextLevel) {
    UserData::SaveData("CLEAR_LEVEL", 120);
    Launch();
    Step(2);
    const Rect view = ScreenRect(MapArea());
    const auto shownAt = [this, &view](int level) {
        for (LevelButtonManager* button : Game()->poolManager->levelButtonPool)
            if (button && button->level == level && button->gameObject()->activeInHierarchy())
                return Inside(ScreenRect(button->gameObject()), view);
        return false;
    };
    EXPECT_TRUE(shownAt(121));
    EXPECT_FALSE(shownAt(1));

    // Near the start of the map the view stays at its top rather than scrolling past it.
    EXPECT_FLOAT_EQ(scenes::MainScreenMapFocus::PositionFor(1, view.height, 10 * view.height), 1);
}

TEST_F(MainScreenTest, EveryLevelClearedShowsComingSoonInThePlayButtonsPlace) {
    Launch();
    const int last = Game()->levelCount;
    ASSERT_GT(last, 0);
    UserData::SaveData("CLEAR_LEVEL", last);
    Ui()->LevelScrollPosSet();
    Step(2);
    UIManager& ui = *Ui();
    EXPECT_FALSE(Shown(ui.mainPlayButton));
    ASSERT_TRUE(Shown(ui.mainComingSoon));
    const auto* text = ui.mainComingSoon->Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, LanguageManager::Instance()->GetText(kTextComingSoon));
    // A tap on the sign starts nothing.
    Tap(ui.mainComingSoon.Get());
    Step(FramesFor(1));
    EXPECT_FALSE(Game()->inGame);

    // One level more in a later build: the play button comes back with it.
    UserData::SaveData("CLEAR_LEVEL", last - 1);
    ui.LevelScrollPosSet();
    EXPECT_TRUE(Shown(ui.mainPlayButton));
    EXPECT_FALSE(Shown(ui.mainComingSoon));
    EXPECT_EQ(ui.m_oShortcutBtnText->text, LevelText(last));
}

TEST_F(MainScreenTest, ANewLanguageRewritesThePlayButton) {
    UserData::SaveData("CLEAR_LEVEL", 6);
    Launch();
    LanguageManager& languages = *LanguageManager::Instance();
    languages.LanguageSet(LanguageManager::kEnglish);
    Step(2);
    const std::string english = Ui()->m_oShortcutBtnText->text;
    EXPECT_EQ(english, LevelText(7));
    languages.LanguageSet(0);
    Step(2);
    EXPECT_EQ(Ui()->m_oShortcutBtnText->text, LevelText(7));
    EXPECT_NE(Ui()->m_oShortcutBtnText->text, english);
}

// The events bar is narrow: in every language its goals, titles, dates and buttons keep inside their places.
TEST_F(MainScreenTest, TheEventsBarsTextsFitInEveryLanguage) {
    Launch();
    GameObject* bar = Ui()->mainCanvas->Find("Tabs/MainTab/EventsBar");
    ASSERT_NE(bar, nullptr);
    LanguageManager& languages = *LanguageManager::Instance();
    for (int language = 0; language < LanguageManager::kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        languages.LanguageSet(language);
        Step(2);
        EXPECT_EQ(TextsOutOfPlace(bar), std::vector<std::string>{});
    }
}

TEST_F(MainScreenTest, TheMarksFollowTheNextLevelsSummary) {
    struct Case {
        int cleared;
        std::set<int> marks;  // 0 pixel art, 1 hard, 2 very hard, 3 super hard, 4 reward
    };
    // From the shipped level summary: 17 hard, 20 pixel art with a booster reward, 43 very hard, 49 super
    // hard with coins; level 1 has nothing.
    const std::vector<Case> cases{{0, {}}, {16, {1}}, {19, {0, 4}}, {42, {2}}, {48, {3, 4}}};
    Launch();
    UIManager& ui = *Ui();
    for (const Case& c : cases) {
        UserData::SaveData("CLEAR_LEVEL", c.cleared);
        ui.LevelScrollPosSet();
        Step(2);
        EXPECT_EQ(ShownMarks(), c.marks) << "cleared " << c.cleared;
        EXPECT_EQ(ui.m_oShortcutBtnText->text, LevelText(c.cleared + 1));
        // The shown marks close up in the middle, over the play button.
        if (c.marks.empty()) continue;
        float left = 1e9f, right = -1e9f;
        for (int mark : c.marks) {
            const Rect r = ScreenRect(ui.levelSummaryButtons[static_cast<std::size_t>(mark)].Get());
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
        }
        EXPECT_NEAR((left + right) / 2, ScreenRect(ui.mainPlayButton.Get()).Center().x, 1.0f) << "cleared " << c.cleared;
    }
}

TEST_F(MainScreenTest, TheTopBarFollowsTheCoinsAndTheBoosterStocks) {
    UserData::SaveData("COIN", 40);
    Launch();
    UIManager& ui = *Ui();
    GameManager& game = *Game();
    auto* coinButton = dynamic_cast<CoinButtonSetter*>(engine::FindObjectOfType<PopupList>(true)->coinButtonSetter.Get());
    ASSERT_NE(coinButton, nullptr);
    ASSERT_TRUE(coinButton->coinText);
    EXPECT_EQ(coinButton->coinText->text, "40");

    game.CoinUp(-15);
    EXPECT_EQ(coinButton->_coin, 25);
    EXPECT_EQ(coinButton->coinText->text, "25");
    EXPECT_EQ(UserData::LoadData("COIN", 0), 25);

    // Coins changed while the screen was away show as soon as it is back.
    game.coin = 77;
    ui.mainCanvas->SetActive(false);
    ui.mainCanvas->SetActive(true);
    EXPECT_EQ(coinButton->coinText->text, "77");

    BubbleShooter& shooter = *Shooter();
    shooter.specialBubbleCount = {2, 0, 12, 0};
    ui.RefreshMyItems();
    const std::array<std::string, 4> shown{"2", "+", "12", "+"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_TRUE(ui.myItemBubble[i]) << i;
        EXPECT_EQ(ui.myItemBubble[i]->text, shown[i]) << "booster " << i;
        EXPECT_TRUE(ui.myItemBubble[i]->gameObject()->activeInHierarchy()) << "booster " << i;
    }
}

TEST_F(MainScreenTest, TheLoadingSplashShowsTheWholeLogoOnATallPhone) {
    SetScreen(1080, 2340);
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
    Step();
    ASSERT_TRUE(StepUntil([this] { return Ui() && Ui()->titlePanel && Ui()->titlePanel->activeSelf(); }));
    GameObject* logo = Ui()->titlePanel->Find("Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(Inside(ScreenRect(logo), Rect{0, 0, 1080, 2340}));
}

// The bonus buttons hide no level: on every screen they stand clear of the map (whose outer columns they
// once covered), of the events bar above them and of each other.
TEST_F(MainScreenTest, TheBonusButtonsStandClearOfTheMapOnEveryScreen) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}, {1080, 1920}};
    Launch();
    GameObject* home = Ui()->mainCanvas->Find("Tabs/MainTab");
    ASSERT_NE(home, nullptr);
    std::vector<GameObject*> buttons;
    for (const char* name : {"DailyBonusButton", "LuckySpinButton", "FreeCoinButton"}) {
        buttons.push_back(home->Find(std::string("BonusShelf/") + name));
        ASSERT_NE(buttons.back(), nullptr) << name;
    }
    for (const Size& size : sizes) {
        SetScreen(size.width, size.height);
        Step(2);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        const Rect map = ScreenRect(MapArea());
        const Rect events = ScreenRect(home->Find("EventsBar"));
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect r = ScreenRect(buttons[i]);
            EXPECT_TRUE(Inside(r, whole)) << name << " " << buttons[i]->name;
            EXPECT_FALSE(Overlap(r, map)) << name << " " << buttons[i]->name;
            EXPECT_FALSE(Overlap(r, events)) << name << " " << buttons[i]->name;
            if (i > 0) {
                EXPECT_FALSE(Overlap(ScreenRect(buttons[i - 1]), r)) << name << " " << buttons[i]->name;
            }
        }
    }
}

TEST_F(MainScreenTest, EveryScreenShowsTheWholeTopBarAndAPlayButtonClearOfTheMap) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}, {1080, 1920}};
    UserData::SaveData("CLEAR_LEVEL", 48);  // the next level shows two marks
    UserData::SaveData("COIN", 123456);     // a wide count
    Launch();
    UIManager& ui = *Ui();
    GameObject* topBar = ui.mainCanvas->Find("TopBar");
    ASSERT_NE(topBar, nullptr);
    std::vector<GameObject*> topItems{topBar->Find("CoinButton")};
    for (int i = 0; i < 4; ++i) topItems.push_back(topBar->Find("MyItem_" + std::to_string(i)));
    for (const Size& size : sizes) {
        SetScreen(size.width, size.height);
        Step(2);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        for (std::size_t i = 0; i < topItems.size(); ++i) {
            ASSERT_NE(topItems[i], nullptr);
            EXPECT_TRUE(Inside(ScreenRect(topItems[i]), whole)) << name << " " << topItems[i]->name;
            if (i > 0) {
                EXPECT_FALSE(Overlap(ScreenRect(topItems[i - 1]), ScreenRect(topItems[i]))) << name << " " << topItems[i]->name;
            }
        }
        const Rect play = ScreenRect(ui.mainPlayButton.Get());
        const Rect map = ScreenRect(MapArea());
        EXPECT_TRUE(Inside(play, whole)) << name;
        EXPECT_TRUE(Inside(map, whole)) << name;
        EXPECT_FALSE(Overlap(play, map)) << name;
        EXPECT_FALSE(Overlap(ScreenRect(topBar), map)) << name;
        for (int mark : {3, 4}) {
            const Rect r = ScreenRect(ui.levelSummaryButtons[static_cast<std::size_t>(mark)].Get());
            EXPECT_TRUE(Inside(r, whole)) << name << " mark " << mark;
            EXPECT_FALSE(Overlap(r, play)) << name << " mark " << mark;
            EXPECT_FALSE(Overlap(r, map)) << name << " mark " << mark;
        }
        // The map keeps its rows' width on a tablet instead of spreading them apart.
        EXPECT_LE(map.width, static_cast<float>(size.height) / 1280.f * 720.f + 1) << name;

        SaveShotIfAsked("PLIMBERRY_MAINSCREEN_SHOT", "main_" + name + ".png");
    }
}

// A save that takes no writes (here: a folder stands where the file belongs, so the run keeps its
// progress in memory) is said on the main screen, in the player's language; a save that works says
// nothing. With PLIMBERRY_MAINSCREEN_SHOT=dir set, the screen with the notice is saved as main_not_saved.png.
TEST_F(MainScreenTest, AProgressThatIsNotSavedIsSaidOnTheMainScreen) {
    for (const bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "a save that works" : "a save that takes no writes");
        enginetest::TempFolder folder;
        if (!saving) {
            ASSERT_TRUE(engine::Files::CreateDirectories(folder / "prefs.sqlite"));
            engine().SetService<engine::PrefStore>(engine::MakeFilePrefStore(folder / "prefs.sqlite"));
            UserData::SaveData("FIRST_START", false);
        }
        UserData::SaveData("CLEAR_LEVEL", 5);
        Launch();
        GameObject* notice = Ui()->mainCanvas->Find("SaveNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), !saving);
        if (!saving) {
            auto* text = notice->Find("Text")->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text, LanguageManager::Instance()->GetText(kTextProgressNotSaved));
            EXPECT_NE(text->text.find("saved"), std::string::npos);
            SaveShotIfAsked("PLIMBERRY_MAINSCREEN_SHOT", "main_not_saved.png");
        }
    }
}

}  // namespace
