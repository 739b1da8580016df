// Choosing the language: the device's language on the very first start, the player's choice afterwards,
// and what a switch rebuilds and redraws.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/RandomManager.h"
#include "ui/UIManager.h"
#include "tests/ui/LanguageTestFixture.h"

namespace {

using engine::PlayerPrefs;

class LanguageManagerTest : public LanguageTest {
protected:
    // What a switch redraws beyond the bound texts, as the scene holds it: the game mode's clear title and
    // the shell's play button.
    void ShowRedrawnTexts() {
        mode = GameMode::Instance();
        mode->localizedText_ClearPopup.resize(7);
        GameManager::Instance()->levelCount = 320;  // the play button shows the next level
        playButton = engine::GameObject::Create("PlayButtonText", nullptr, true)->AddComponent<engine::Text>();
        UIManager::Instance()->m_oShortcutBtnText = playButton;
    }
    // The language screen's toggles, the first `count` languages; each asks for its language when ticked,
    // as its setter does.
    std::vector<engine::Toggle*> MakeToggles(int count) {
        std::vector<engine::Toggle*> toggles;
        for (int i = 0; i < count; ++i) {
            auto* toggle = engine::GameObject::Create("Toggle" + std::to_string(i), nullptr, true)
                               ->AddComponent<engine::Toggle>();
            toggle->onValueChanged.AddListener([this, i](bool isOn) {
                if (isOn) manager->LanguageSet(i);
            });
            manager->toggleArray.emplace_back(toggle);
            toggles.push_back(toggle);
        }
        return toggles;
    }
    static std::vector<int> TickedOf(const std::vector<engine::Toggle*>& toggles) {
        std::vector<int> ticked;
        for (size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]->isOn()) ticked.push_back(static_cast<int>(i));
        return ticked;
    }

    GameMode* mode = nullptr;
    engine::Text* playButton = nullptr;
};

TEST_F(LanguageManagerTest, FirstStartTakesTheDevicesLanguage) {
    const struct {
        const char* lang;
        int index;
        const char* dailyBonus;  // text 0 as the player sees it
    } cases[] = {
        {"ko_KR.UTF-8", 0, "일일 보너스"},
        {"en_US.UTF-8", 1, "Daily Bonus"},
        {"ja_JP.UTF-8", 2, "デイリーボーナス"},
        {"zh_CN.UTF-8", 3, "每日奖励"},
        {"zh", 3, "每日奖励"},  // the desktop reads Chinese without a region as simplified
        {"ru_RU.UTF-8", 4, "Ежедневный бонус"},
        {"zh_TW.UTF-8", 5, "每日獎勵"},
        {"zh_HK.UTF-8", 5, "每日獎勵"},
        {"fr_CA.UTF-8", 6, "Bonus quotidien"},
        {"de_AT.UTF-8", 7, "Tagesbonus"},
        {"es_MX.UTF-8", 8, "Bono diario"},
        {"it_IT.UTF-8", 9, "Bonus giornaliero"},
        {"tr_TR.UTF-8", 10, "Günlük Bonus"},
        {"pt_BR.UTF-8", 11, "Bônus diário"},
        {"id_ID.UTF-8", 12, "Bonus Harian"},
        {"in_ID", 12, "Bonus Harian"},  // the old code of Indonesian
        {"vi_VN", 13, "Thưởng hằng ngày"},
        {"ms_MY.UTF-8", 1, "Daily Bonus"},  // Malay and Hindi come only from their toggles
        {"hi_IN.UTF-8", 1, "Daily Bonus"},
        {"ar_EG.UTF-8", 16, "المكافأة اليومية"},
        {"th_TH.UTF-8", 17, "โบนัสรายวัน"},
        {"el_GR.UTF-8", 1, "Daily Bonus"},
        {"uk_UA.UTF-8", 1, "Daily Bonus"},
        {"C", 1, "Daily Bonus"},
        {"", 1, "Daily Bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        SetDeviceLocale(c.lang);
        FirstStart();
        manager->Initialize();
        EXPECT_EQ(manager->currentLanguage, c.index);
        EXPECT_EQ(manager->language, manager->oLanguages[static_cast<size_t>(c.index)]);
        EXPECT_EQ(manager->GetText(0), c.dailyBonus);
        EXPECT_EQ(manager->localizingCount, 252);
        EXPECT_TRUE(manager->languageReady);
        EXPECT_EQ(PlayerPrefs::GetInt("language", -9), c.index);
        EXPECT_TRUE(UserData::LoadData("IS_SET_LANGUAGE", false));
    }
}

TEST_F(LanguageManagerTest, TheStoredChoiceWinsOnceTheDeviceLanguageWasApplied) {
    // The device is Korean in all rows, so the expected number tells which rule won: 0 is the
    // device's language, 5 the stored choice and 1 the English fallback.
    SetDeviceLocale("ko_KR.UTF-8");
    const struct {
        const char* name;
        int stored;         // "language"; -2 for none
        bool deviceApplied; // "IS_SET_LANGUAGE"
        int expected;
    } cases[] = {
        {"a later start keeps the choice", 5, true, 5},
        {"the first start takes the device's language whatever is stored", 5, false, 0},
        {"-1 asks for the device's language", -1, true, 0},
        {"no choice stored", -2, true, 0},
        {"an index that is no language reads English", 42, true, 1},
        {"a negative index that is no language reads English", -7, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirstStart();
        // The -2 of the table is only a mark for "write nothing"; it never reaches the
        // preferences, unlike -1 and -7, which are stored as they are.
        if (c.stored != -2) UserData::SaveData("language", c.stored);
        UserData::SaveData("IS_SET_LANGUAGE", c.deviceApplied);
        manager->Initialize();
        EXPECT_EQ(manager->currentLanguage, c.expected);
        // The resolved number is written back: a stored 42 is replaced by 1, and a stored -1 by
        // the device's 0.
        EXPECT_EQ(PlayerPrefs::GetInt("language", -9), c.expected);
        // Texts that name no language of their own go by this default, so it has to follow the
        // choice as well.
        EXPECT_EQ(engine::Text::DefaultLanguage(), LanguageManager::LanguageCode(c.expected));
    }
}

TEST_F(LanguageManagerTest, OnlyTheCurrentLanguagesToggleIsTicked) {
    std::vector<engine::Toggle*> toggles = MakeToggles(LanguageManager::kLanguageCount);
    // Ticked without notifying, because the listener would otherwise call LanguageSet(0) and then
    // LanguageSet(9) before the manager has started.
    toggles[0]->SetIsOnWithoutNotify(true);  // as the scene was saved
    toggles[9]->SetIsOnWithoutNotify(true);
    FirstStart();
    UserData::SaveData("IS_SET_LANGUAGE", true);
    UserData::SaveData("language", 5);
    manager->Initialize();
    // Both saved ticks are gone and 5 is on, so Initialize unticks the others as well as ticking
    // its own.
    EXPECT_EQ(TickedOf(toggles), std::vector<int>{5});
    EXPECT_EQ(manager->currentLanguage, 5);

    // The player ticks Thai: its handler switches the language.
    toggles[17]->SetIsOn(true);
    // SetIsOn does notify, unlike the calls above: the listener runs LanguageSet(17), and the
    // number and the texts have changed by the time the call returns.
    EXPECT_EQ(manager->currentLanguage, 17);
    EXPECT_EQ(manager->GetText(0), "โบนัสรายวัน");
}

TEST_F(LanguageManagerTest, ALanguageWithoutAToggleTicksNone) {
    std::vector<engine::Toggle*> toggles = MakeToggles(3);
    // The array now has four entries, three toggles and an empty one. Language 3 meets the empty
    // slot and language 5 lies past the end; neither may fail or leave another toggle ticked.
    manager->toggleArray.emplace_back();  // an empty slot of the scene
    FirstStart();
    UserData::SaveData("IS_SET_LANGUAGE", true);
    const struct {
        int stored;
        int language;
        std::vector<int> ticked;
    } cases[] = {
        {5, 5, {}},
        {3, 3, {}},
        {42, 1, {1}},  // no language: English, and its toggle
        {2, 2, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Only the number changes from row to row; the flag set before the loop stays, so each
        // Initialize is a later start. The last row also shows that toggle 1, ticked by the row
        // before, is cleared.
        UserData::SaveData("language", c.stored);
        manager->Initialize();
        EXPECT_EQ(manager->currentLanguage, c.language);
        EXPECT_EQ(TickedOf(toggles), c.ticked);
    }
}

TEST_F(LanguageManagerTest, ASwitchRebuildsTheTextsAndRefreshesEveryBoundText) {
    ShowRedrawnTexts();
    engine::Text* title = engine::GameObject::Create("Title", nullptr, true)->AddComponent<engine::Text>();
    manager->languageTitleText = title;
    LocalizingText* shown = MakeBound("Shown", 0);
    LocalizingText* hidden = MakeBound("Hidden", 1, false);
    // A text the game sets from code, bound to no row.
    engine::Text* plain = engine::GameObject::Create("Plain", nullptr, true)->AddComponent<engine::Text>();
    GameMode::Instance()->localizedText_JigsawThemes.resize(17);  // as the scene sizes it
    FirstStart();
    manager->Initialize();
    Step();
    EXPECT_EQ(TextOf(shown)->text, "Daily Bonus");
    EXPECT_EQ(title->text, "Language");
    EXPECT_EQ(mode->currentText_ClearPopup, "Level Clear!");
    EXPECT_EQ(playButton->text, "Level 1");
    // The picker's theme name is redrawn too, from the game mode's lists just filled.
    EXPECT_EQ(RandomManager::Instance()->currentJigsawTheme_Localized, "Hobby");

    const std::string playBefore = playButton->text, titleBefore = mode->currentText_ClearPopup;
    manager->LanguageSet(5);
    EXPECT_EQ(manager->GetText(0), "每日獎勵");
    EXPECT_EQ(TextOf(shown)->text, "每日獎勵") << "a text on screen takes the new language at once";
    EXPECT_EQ(title->text, "語言");
    EXPECT_NE(mode->currentText_ClearPopup, titleBefore);
    EXPECT_NE(playButton->text, playBefore);
    EXPECT_EQ(RandomManager::Instance()->currentJigsawTheme_Localized, GameMode::Instance()->localizedText_JigsawThemes.at(0));
    EXPECT_NE(RandomManager::Instance()->currentJigsawTheme_Localized, "Hobby");
    EXPECT_EQ(TextOf(hidden)->text, "");
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(TextOf(hidden)->text, "領取！") << "a hidden text takes it when it is shown";
    // Every text takes the faces of the language, the traditional Chinese ones here.
    for (engine::Text* text : {TextOf(shown), TextOf(hidden), title, plain})
        EXPECT_EQ(text->BuildRequest(1).language, "zh-Hant") << text->gameObject()->name;

    // The language that is already current changes and redraws nothing.
    for (engine::Text* text : {TextOf(shown), playButton}) text->text = "set by a screen";
    mode->currentText_ClearPopup = "set by a screen";
    manager->LanguageSet(5);
    EXPECT_EQ(TextOf(shown)->text, "set by a screen");
    EXPECT_EQ(playButton->text, "set by a screen");
    EXPECT_EQ(mode->currentText_ClearPopup, "set by a screen");
}

TEST_F(LanguageManagerTest, ThaiTextsTakeTheThaiFontWhoeverSetsThem) {
    engine::Text* title = engine::GameObject::Create("Title", nullptr, true)->AddComponent<engine::Text>();
    manager->languageTitleText = title;
    LocalizingText* bound = MakeBound("Bound", 2);
    engine::Text* plain = engine::GameObject::Create("Plain", nullptr, true)->AddComponent<engine::Text>();
    SetDeviceLocale("th_TH.UTF-8");
    FirstStart();
    manager->Initialize();
    // Compared with the manager's own text, so this checks the binding to row 2, while the loop
    // below checks the language the fonts are chosen by.
    EXPECT_EQ(TextOf(bound)->text, manager->GetText(2));
    for (engine::Text* text : {TextOf(bound), title, plain})
        EXPECT_EQ(text->BuildRequest(1).language, "th") << text->gameObject()->name;

    // Back to Korean, every text leaves the Thai font again.
    manager->LanguageSet(0);
    EXPECT_EQ(TextOf(bound)->text, "행운의 룰렛");
    for (engine::Text* text : {TextOf(bound), title, plain})
        EXPECT_EQ(text->BuildRequest(1).language, "ko") << text->gameObject()->name;
    // A text that names its own language keeps it (the toggles show each language in its own script).
    plain->language = "ar";
    // The text's own "ar" wins over the default, which is "ko" at this point.
    EXPECT_EQ(plain->BuildRequest(1).language, "ar");
}

TEST_F(LanguageManagerTest, ASwitchFillsTheGameModesLists) {
    LocalizedTextLists lists;
    lists.localizedText_ClearPopup_HardReward.resize(3);
    lists.localizedText_ClearPopup.resize(2);  // shorter than its fixed entries: it grows to them
    lists.localizedText_Goals.resize(8);       // longer: the last entry is left as the scene set it
    lists.localizedText_Goals[7] = "scene";
    lists.localizedText_TimeUnits.resize(4);
    lists.localizedText_GameModeButton.resize(3);
    lists.localizedText_JigsawThemes.resize(17);
    lists.localizedText_ClearDescription.resize(2);
    GameMode* gameMode = GameMode::Instance();
    static_cast<LocalizedTextLists&>(*gameMode) = lists;
    FirstStart();
    manager->Initialize();
    lists = *gameMode;

    using Texts = std::vector<std::string>;
    EXPECT_EQ(lists.localizedText_ClearPopup_HardReward,
              (Texts{"Hard Level Clear!", "Reward Level Clear!", "Hard Reward Level Clear!"}));
    EXPECT_EQ(lists.localizedText_ClearPopup,
              (Texts{"Level Clear!", "Level Clear!", "Level Clear!", "Daily Challenge Clear!", "Secret Level Clear!",
                     "Event Level Clear!", "Event Level Clear!"}));
    EXPECT_EQ(lists.localizedText_Goals, (Texts{"Daily Challenge", "Event Levels", "Reward Levels", "Hard Level",
                                                "Use a Booster", "Clear Levels", "Secret Level", "scene"}));
    EXPECT_EQ(lists.localizedText_TimeUnits, (Texts{"d", "h", "m", "s"}));
    EXPECT_EQ(lists.localizedText_GameModeButton, (Texts{"Daily Challenge", "Jigsaw Puzzle", "Adventure"}));
    EXPECT_EQ(lists.localizedText_JigsawThemes.front(), "Hobby");
    EXPECT_EQ(lists.localizedText_JigsawThemes.back(), "Fruits");
    EXPECT_EQ(lists.localizedText_ClearDescription.size(), 2u);
    EXPECT_EQ(lists.localizedText_ClearDescription[1], "You completed the adventure!\nHere is your reward.");

    manager->LanguageSet(0);
    EXPECT_EQ(gameMode->localizedText_TimeUnits, (Texts{"일", "시간", "분", "초"}));
}

}  // namespace
