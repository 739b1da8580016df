// The main screen's footer tabs as a returning player uses them: each tab slides its screen in from the side
// its place in the footer says and settles on its window name, a second tap during the slide is put back,
// the back key leads back from every screen, the three switches are kept after a restart, a new language
// rewrites every text in view at once, and the help cards open their tutorials and close back to the help.
// With PLIMBERRY_TABS_SHOT=dir set, every tab screen and the help's tutorial are drawn at 720 x 1280 and
// 1080 x 2340 and saved there as tab_<screen>_<W>x<H>.png to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/EventManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/LanguageManager.h"
#include "ui/LocalizingText.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Rect;

constexpr int kKorean = 0;
constexpr int kTextLanguageTitle = 11;

struct TabCase {
    int footer;            // the tab's place in the footer
    const char* page;      // its screen under the tab area
    std::string_view window;
};

const std::vector<TabCase>& FooterTabs() {
    static const std::vector<TabCase> tabs{
        {1, "DailyChallengeTab", GlobalDefine::window_calendar},
        {2, "CollectionsTab", GlobalDefine::window_collection},
        {3, "EventTab", GlobalDefine::window_jigsaw},
        {4, "SettingsTab", GlobalDefine::window_setting},
    };
    return tabs;
}

class MainTabsTest : public LaunchedGameTest {
protected:
    // A player who has seen the event screen's first-visit tutorial, so that the event tab opens bare.
    MainTabsTest() { UserData::SaveData("TUTORIAL_JIGSAW", true); }

    GameObject* Page(const std::string& name) const { return Ui()->mainCanvas->Find("Tabs/" + name); }
    GameObject* FooterTab(int index) const { return Ui()->mainCanvas->Find("Footer/Row/Tab_" + std::to_string(index)); }
    GameObject* SettingsRow(const std::string& name) const { return Page("SettingsTab")->Find("Column/Body/" + name); }
    static float X(GameObject* page) { return dynamic_cast<engine::RectTransform*>(page->transform())->anchoredPosition.x; }

    // The tab screens shown now.
    std::vector<std::string> ShownPages() const {
        std::vector<std::string> shown;
        for (const auto& child : Ui()->mainCanvas->Find("Tabs")->children())
            if (child->activeSelf()) shown.push_back(child->name);
        return shown;
    }

    // Steps until the slide has ended and the window name has settled.
    void Settle() {
        ASSERT_TRUE(StepUntil([this] { return !Ui()->currentWindow.empty(); })) << "the window name never settled";
        Step(2);
    }
    void TapAndSettle(GameObject* object) {
        Tap(object);
        Settle();
    }
    void BackKey() {
        engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
        Step(2);
        Settle();
    }
    void OpenSettings() { TapAndSettle(FooterTab(4)); }
};

TEST_F(MainTabsTest, EachTabSlidesItsScreenInFromItsSideAndSettlesOnItsWindow) {
    Launch();
    ASSERT_EQ(ShownPages(), std::vector<std::string>{"MainTab"});
    for (const TabCase& tab : FooterTabs()) {
        SCOPED_TRACE(tab.page);
        Tap(FooterTab(tab.footer));
        // Mid-slide both screens show: the home screen leaves to the left, the tab (further right in the
        // footer) comes in from the right.
        GameObject* page = Page(tab.page);
        ASSERT_TRUE(page->activeSelf());
        EXPECT_TRUE(Page("MainTab")->activeSelf());
        EXPECT_GT(X(page), 0);
        EXPECT_LT(X(Page("MainTab")), 0);
        Settle();
        EXPECT_EQ(ShownPages(), std::vector<std::string>{tab.page});
        EXPECT_FLOAT_EQ(X(page), 0);
        EXPECT_EQ(Ui()->currentWindow, tab.window);
        EXPECT_EQ(GameMode::Instance()->currentScene, static_cast<SceneType>(tab.footer));
        EXPECT_TRUE(FooterTab(tab.footer)->Find("Selected")->activeSelf());
        EXPECT_FALSE(FooterTab(0)->Find("Selected")->activeSelf());

        // Home lies left of every tab: it comes back in from the left.
        Tap(FooterTab(0));
        EXPECT_LT(X(Page("MainTab")), 0);
        Settle();
        EXPECT_EQ(ShownPages(), std::vector<std::string>{"MainTab"});
        EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_main);
        EXPECT_EQ(GameMode::Instance()->currentScene, SceneType::Main);
    }
}

TEST_F(MainTabsTest, ASecondTabTappedDuringTheSlideIsPutBack) {
    Launch();
    Tap(FooterTab(1));  // the slide takes 0.3 s; the next tap comes 3 frames in
    Tap(FooterTab(2));
    Settle();
    Step(FramesFor(1));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"DailyChallengeTab"});
    EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_calendar);
    EXPECT_TRUE(FooterTab(1)->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(FooterTab(2)->GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(GameMode::Instance()->currentScene, SceneType::DailyChallenge);
}

// The daily challenge's play button on the home tab, once the day's challenge is won, shows the calendar tab.
TEST_F(MainTabsTest, AWonDailyChallengeLeadsToTheCalendarTab) {
    Launch();
    EventManager& events = *EventManager::Instance();
    events.eventInfo_Daily.cleared = true;
    events.OnClick_Play_Daily();
    Settle();
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"DailyChallengeTab"});
    EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_calendar);
    EXPECT_TRUE(FooterTab(1)->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(MainTabsTest, TheBackKeyLeadsBackFromEveryScreen) {
    Launch();
    for (const TabCase& tab : FooterTabs()) {
        SCOPED_TRACE(tab.page);
        TapAndSettle(FooterTab(tab.footer));
        BackKey();
        EXPECT_EQ(ShownPages(), std::vector<std::string>{"MainTab"});
        EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_main);
        EXPECT_TRUE(FooterTab(0)->GetComponent<engine::Toggle>()->isOn());
    }

    // The language list and the help lead back to the settings, the settings home.
    OpenSettings();
    for (const char* row : {"Language", "Help"}) {
        SCOPED_TRACE(row);
        TapAndSettle(SettingsRow(row));
        EXPECT_EQ(ShownPages(), std::vector<std::string>{std::string(row) + "Tab"});
        EXPECT_EQ(Ui()->currentWindow, std::string(row) == "Language" ? GlobalDefine::window_language : GlobalDefine::window_help);
        BackKey();
        EXPECT_EQ(ShownPages(), std::vector<std::string>{"SettingsTab"});
        EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_setting);
        EXPECT_TRUE(FooterTab(4)->GetComponent<engine::Toggle>()->isOn());
    }
    // The screens' own back buttons do what the key does.
    TapAndSettle(SettingsRow("Language"));
    TapAndSettle(Page("LanguageTab")->Find("Column/BackButton"));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"SettingsTab"});
    TapAndSettle(Page("SettingsTab")->Find("Column/BackButton"));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"MainTab"});
    EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_main);
}

TEST_F(MainTabsTest, TheSwitchesAreKeptAfterARestart) {
    Launch();
    OpenSettings();
    UIManager& ui = *Ui();
    for (std::size_t i = 0; i < ui.settingsToggleArray.size(); ++i) {
        ASSERT_TRUE(ui.settingsToggleArray[i]->isOn()) << i;
        Tap(SettingsRow("Switch_" + std::to_string(i)));
        EXPECT_FALSE(ui.settingsToggleArray[i]->isOn()) << i;
    }
    EXPECT_FALSE(ui.soundOn);
    EXPECT_FALSE(ui.vibrationOn);
    EXPECT_FALSE(ui.notificationOn);
    AudioManager* audio = Game()->audioManager;
    EXPECT_TRUE(audio->audioSource->mute);
    EXPECT_TRUE(audio->musicAudioSource->mute);

    Launch();
    UIManager& again = *Ui();
    ASSERT_NE(&again, &ui);
    EXPECT_FALSE(again.soundOn);
    EXPECT_FALSE(again.vibrationOn);
    EXPECT_FALSE(again.notificationOn);
    for (std::size_t i = 0; i < again.settingsToggleArray.size(); ++i) EXPECT_FALSE(again.settingsToggleArray[i]->isOn()) << i;
    EXPECT_TRUE(Game()->audioManager->audioSource->mute);
    EXPECT_TRUE(Game()->audioManager->musicAudioSource->mute);

    // Switched on again from the settings screen, the sound says so with a pop.
    OpenSettings();
    engine::RecordingAudioBackend::Current()->Clear();
    Tap(SettingsRow("Switch_0"));
    EXPECT_TRUE(again.soundOn);
    EXPECT_FALSE(Game()->audioManager->musicAudioSource->mute);
    EXPECT_EQ(engine::RecordingAudioBackend::Current()->Count("popSound"), 1);
    EXPECT_TRUE(UserData::LoadData("SETTINGS_SOUND_ON", false));
}

TEST_F(MainTabsTest, ANewLanguageRewritesEveryTextInViewAtOnce) {
    UserData::SaveData("IS_SET_LANGUAGE", true);
    UserData::SaveData("language", LanguageManager::kEnglish);
    Launch();
    OpenSettings();
    TapAndSettle(SettingsRow("Language"));
    LanguageManager& languages = *LanguageManager::Instance();
    GameObject* list = Page("LanguageTab");
    engine::Text* title = languages.languageTitleText.Get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, languages.GetText(kTextLanguageTitle));
    const std::string englishTitle = title->text;
    // Each language names itself in its own script, whatever the screen's language.
    engine::Text* koreanName = list->Find("Column/Body/Language_0/Name")->GetComponent<engine::Text>();
    EXPECT_EQ(koreanName->text, "한국어");
    EXPECT_EQ(koreanName->language, "ko");

    std::map<LocalizingText*, std::string> before;
    for (LocalizingText* bound : engine::FindObjectsOfType<LocalizingText>())
        if (bound->gameObject()->activeInHierarchy()) before[bound] = bound->myText->text;
    ASSERT_GE(before.size(), 5u);  // the footer's captions at least

    Tap(list->Find("Column/Body/Language_" + std::to_string(kKorean)));
    EXPECT_EQ(languages.currentLanguage, kKorean);
    EXPECT_EQ(UserData::LoadData("language", -1), kKorean);
    EXPECT_NE(title->text, englishTitle);
    EXPECT_EQ(title->text, languages.GetText(kTextLanguageTitle));
    for (const auto& [bound, english] : before) {
        EXPECT_EQ(bound->myText->text, languages.GetText(bound->localizingIndex)) << bound->gameObject()->name;
        EXPECT_NE(bound->myText->text, english) << bound->gameObject()->name;
    }
    EXPECT_EQ(koreanName->text, "한국어");
    EXPECT_TRUE(list->Find("Column/Body/Language_0")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(list->Find("Column/Body/Language_1")->GetComponent<engine::Toggle>()->isOn());

    // Back on the settings, the language row names the new language.
    BackKey();
    EXPECT_EQ(SettingsRow("Language/Chosen")->GetComponent<engine::Text>()->text, "한국어");

    Launch();
    EXPECT_EQ(LanguageManager::Instance()->currentLanguage, kKorean);
    EXPECT_TRUE(LanguageManager::Instance()->toggleArray[kKorean]->isOn());
}

TEST_F(MainTabsTest, HelpCardsOpenTheirTutorialAndCloseBackToTheHelp) {
    Launch();
    OpenSettings();
    TapAndSettle(SettingsRow("Help"));
    GameObject* cards = Page("HelpTab")->Find("Column/Body/List/Content");
    ASSERT_NE(cards, nullptr);
    PopupList& popups = *PopupList::Instance();

    struct CardCase {
        const char* card;
        PopupType type;
        std::string_view window;
        int title;  // the tutorial's title, -1 when the template shows its own
    };
    const std::vector<CardCase> cases{
        {"Booster_0", PopupType::TUTORIAL_BOMB, GlobalDefine::window_help_item, -1},
        {"Booster_3", PopupType::TUTORIAL_LASER, GlobalDefine::window_help_item, -1},
        {"Bubble_0_1", PopupType::TUTORIAL_BUBBLE, GlobalDefine::window_help_bubble, GlobalDefine::specialBubbleText_0_Title[1]},
        // The last card lies below the view: the list is scrolled to its end first.
        {"Bubble_1_29", PopupType::TUTORIAL_BUBBLE, GlobalDefine::window_help_bubble, GlobalDefine::specialBubbleText_1_Title[29]},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.card);
        if (std::string(c.card) == "Bubble_1_29") {
            Page("HelpTab")->Find("Column/Body/List")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
            Step(2);
        }
        TapAndSettle(cards->Find(c.card));
        auto* tutorial = dynamic_cast<MiddlePopupSetter*>(popups.currentMiddlePopupSetter.Get());
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->popupType, c.type);
        EXPECT_EQ(Ui()->currentWindow, c.window);
        if (c.title >= 0) {
            EXPECT_EQ(tutorial->titleText->text, LanguageManager::Instance()->GetText(c.title));
        }
        // Opened from the help, the tutorial holds nothing: no level runs under it.
        EXPECT_EQ(engine::Time::timeScale(), 1);

        BackKey();
        ASSERT_TRUE(StepUntil([&] { return !popups.currentMiddlePopupSetter; }));
        EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_help);
        EXPECT_EQ(ShownPages(), std::vector<std::string>{"HelpTab"});
    }
}

TEST_F(MainTabsTest, EveryScreenFitsPhoneScreensAndIsDrawnFinished) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{720, 1280}, Size{1080, 2340}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        SetScreen(size.width, size.height);
        Launch();
        const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        const Rect footer = ScreenRect(Ui()->mainCanvas->Find("Footer"));
        const Rect topBar = ScreenRect(Ui()->mainCanvas->Find("TopBar"));
        const auto inView = [&](GameObject* object) {
            const Rect r = ScreenRect(object);
            constexpr float kSlack = 0.5f;
            return r.x >= -kSlack && r.x + r.width <= whole.width + kSlack && r.y >= footer.y + footer.height - kSlack &&
                   r.y + r.height <= topBar.y + kSlack;
        };
        for (int i = 0; i < 5; ++i) {
            const Rect tab = ScreenRect(FooterTab(i));
            EXPECT_GE(tab.x, -0.5f) << i;
            EXPECT_LE(tab.x + tab.width, whole.width + 0.5f) << i;
        }
        SaveShotIfAsked("PLIMBERRY_TABS_SHOT", "tab_home_" + name + ".png");

        for (const TabCase& tab : FooterTabs()) {
            TapAndSettle(FooterTab(tab.footer));
            GameObject* body = Page(tab.page)->Find("Column/Body");
            EXPECT_TRUE(inView(body)) << tab.page;
            for (const auto& row : body->children()) {
                if (!row->activeSelf()) continue;
                EXPECT_TRUE(inView(row.get())) << tab.page << " " << row->name;
            }
            SaveShotIfAsked("PLIMBERRY_TABS_SHOT", "tab_" + std::string(tab.page) + "_" + name + ".png");
        }
        for (const char* row : {"Language", "Help"}) {
            TapAndSettle(SettingsRow(row));
            GameObject* body = Page(std::string(row) + "Tab")->Find("Column/Body");
            for (const auto& child : body->children()) EXPECT_TRUE(inView(child.get())) << row << " " << child->name;
            SaveShotIfAsked("PLIMBERRY_TABS_SHOT", "tab_" + std::string(row) + "_" + name + ".png");
            if (std::string(row) == "Help") {
                TapAndSettle(body->Find("List/Content/Bubble_0_2"));
                SaveShotIfAsked("PLIMBERRY_TABS_SHOT", "tab_HelpTutorial_" + name + ".png");
                BackKey();
                ASSERT_TRUE(StepUntil([] { return !PopupList::Instance()->currentMiddlePopupSetter; }));
            }
            BackKey();
        }
    }
}

}  // namespace
