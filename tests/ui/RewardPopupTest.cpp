// The level reward popup and the rating popup as the scene builds them: what they show for the arguments
// they were opened with, where their buttons lead (once, however often they are tapped), the rating's
// store page and stored flag, the wheel's close while it stops, the legal pages, the consent buttons, and
// how the popups look.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/UserData.h"
#include "scenes/RewardPopups.h"
#include "scenes/UiTree.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/ShellFixture.h"
#include "ui/RewardVideo.h"
#include "ui/CleanButton.h"
#include "ui/LanguageManager.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"

using engine::GameObject;

namespace {

// Used twice with the same text: to register the popup in the fixture, and to count its openings
// in the created list. If the two differed, the count would stay at zero.
constexpr const char* kClearPath = "Prefabs/Popup/Main/Fullscreen.Clear";
constexpr const char* kStorePage = "https://store.corvane.com/apps/com.corvane.plimberry";

// Builds the scene the reward and rating tests share: language manager, button manager, two popup
// openers and the registered popups. Tests open a popup through the button manager, press its
// buttons by path, then step frames and check the window name, the stored flags and the created
// list.
class RewardPopupTest : public MiddlePopupShellTest {
protected:
    RewardPopupTest() {
        // The first path lies in the test binary directory and the other two point at the source
        // tree's Resources, so what the tests store is kept apart from the resources they load.
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/reward-popup-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/Resources"});
        language = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        buttons = GameObject::Create("MainButtonManager")->AddComponent<MainButtonManager>();
        popups->popupOpener_Game = GameObject::Create("PopupOpener_Game")->AddComponent<PopupOpener>();
        // The clear popup is closed through this opener at the end of a case, so it has to exist
        // before a test leaves the reward.
        popups->popupOpener_Fullscreen = GameObject::Create("PopupOpener_Fullscreen")->AddComponent<PopupOpener>();
        scenes::RegisterRewardPopups(*popups);
        // The clear popup the reward leads on to; its own test is elsewhere, here its openings are counted.
        popups->fullscreen_Clear = "Clear";
        RegisterPopup(kClearPath);
        // Written straight to the field rather than through OpenWindow, so a test starts on the
        // main screen without a Settle first.
        ui->currentWindow = "main";
    }
    // These three are static and outlive the fixture. The video request in particular may still
    // hold a lambda that refers to a local vector of the finished test, so leaving it set would
    // let a later test call into memory that is gone.
    ~RewardPopupTest() override {
        RewardVideo::request = nullptr;
        MiddlePopupSetter::hooks = {};
        engine::Device::SetLanguageOverride("");
    }

    // A popup that is shrinking away still exists but already counts as not shown. The setter must
    // be alive here; once the closing time has been stepped through, tests ask a Ref whether it is
    // still valid instead.
    static bool Shown(const MiddlePopupSetter& setter) { return !setter.GetComponent<Popup>()->isClosing(); }
    // Reads the part's own active flag, in subItem order, so the result compares directly with an
    // expected list. A hidden parent would not turn a part's entry to false.
    static std::vector<bool> PartsShown(const MiddlePopupSetter& setter) {
        std::vector<bool> shown;
        for (const engine::Ref<GameObject>& part : setter.subItem) shown.push_back(part->activeSelf());
        return shown;
    }
    // Counts creations, not popups now open: a clear popup that has since closed still counts. A
    // test with several cases therefore empties the list before each one.
    int ClearPopupsOpened() const { return static_cast<int>(std::count(created.begin(), created.end(), kClearPath)); }

    LanguageManager* language = nullptr;
};

// ---- The level reward ----

TEST_F(RewardPopupTest, TheRewardPopupShowsTheRewardItWasOpenedWith) {
    struct Case {
        const char* name;
        int index;
        int count;
        std::vector<bool> parts;  // four boosters, coins, the video offer, the offer taken
    };
    // The index picks the part lit among the first five: 4 lights the fifth entry, coins, and 3
    // lights the fourth, a booster. The sixth entry, the video offer, is on in all three cases and
    // the seventh, the offer taken, is off.
    const std::vector<Case> cases{
        {"coins", 4, 30, {false, false, false, false, true, true, false}},
        {"a bomb", 0, 1, {true, false, false, false, false, true, false}},
        {"two lasers", 3, 2, {false, false, false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back to 1 on each pass, so the zero checked below must come from this opening and
        // not from the case before.
        engine::Time::SetTimeScale(1);
        MiddlePopupSetter* setter = Open([&c](MainButtonManager& b) { b.OpenPopup_GameReward(c.index, c.count); });
        ASSERT_NE(setter, nullptr);
        // Taken while the popup is alive, because the raw pointer dangles once the object is
        // destroyed. The Ref turns invalid at that point and can still be asked.
        engine::Ref<MiddlePopupSetter> alive = setter;
        EXPECT_EQ(popups->currentPopupType, PopupType::GAME_REWARD);
        EXPECT_EQ(ui->currentWindow, "reward");
        EXPECT_EQ(engine::Time::timeScale(), 0.f);  // the level stands still under it
        EXPECT_EQ(PartsShown(*setter), c.parts);
        EXPECT_NE(setter->subItem[static_cast<std::size_t>(c.index)]->GetComponent<engine::Image>()->sprite, nullptr);
        ASSERT_TRUE(setter->subCountText.IsValid());
        EXPECT_EQ(setter->subCountText->text, std::to_string(c.count));
        Press(*setter, "CollectButton");
        // Half a second for the closing animation plus two spare frames, after which the object
        // must be destroyed and not merely closing.
        Step(FramesFor(0.5) + 2);
        EXPECT_FALSE(alive.IsValid());
    }
}

TEST_F(RewardPopupTest, EveryWayOutOfTheRewardOpensTheClearPopupOnceHoweverOftenItIsTapped) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        bool backKey;
    };
    const std::vector<Case> cases{
        {"collect", {"CollectButton"}, false},
        {"collect, tapped twice", {"CollectButton", "CollectButton"}, false},
        {"collect, then the corner close while it shrinks", {"CollectButton", "CloseButton"}, false},
        {"the back key, then collect", {"CollectButton"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list gathers over the whole test, so without this the second case would already
        // count two clear popups.
        created.clear();
        MiddlePopupSetter* setter = Open([](MainButtonManager& b) { b.OpenPopup_GameReward(4, 30); });
        ASSERT_NE(setter, nullptr);
        engine::Ref<MiddlePopupSetter> alive = setter;
        if (c.backKey) {
            engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
            Step(2);
            // The back key has already begun the close, so the collect tap that follows lands on a
            // popup on its way out and must not open a second clear popup.
            EXPECT_FALSE(Shown(*setter));
        }
        for (const char* tap : c.taps) {
            Press(*setter, tap);
            // One frame between taps puts the second one in the middle of the shrinking, well
            // before the half second after which the popup is gone.
            Step();
        }
        EXPECT_EQ(ClearPopupsOpened(), 1);
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        Settle();
        EXPECT_EQ(ui->currentWindow, "clear");
        Step(FramesFor(0.5) + 2);
        EXPECT_FALSE(alive.IsValid());
        EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
        // Closes the clear popup this case led to, and the frames below let it finish, so that the
        // next reward opens on a bare screen.
        popups->popupOpener_Fullscreen->ClosePopup();
        Step(FramesFor(0.5) + 2);
    }
}

TEST_F(RewardPopupTest, TheVideoOfferAsksForTheLevelRewardAgainAndLeavesThePopupUp) {
    MiddlePopupSetter* setter = Open([](MainButtonManager& b) { b.OpenPopup_GameReward(1, 2); });
    ASSERT_NE(setter, nullptr);
    // The request is still unset here, so this press covers the empty case. The one slot recorded
    // below must come from the second press alone.
    Press(*setter, "VideoOffer/VideoButton");  // no ad service yet: nothing is asked, nothing breaks
    std::vector<int> asked;
    RewardVideo::request = [&asked](int slot) { asked.push_back(slot); };
    Press(*setter, "VideoOffer/VideoButton");
    EXPECT_EQ(asked, std::vector<int>{RewardVideo::levelRewardAgain});
    EXPECT_TRUE(Shown(*setter));
    EXPECT_EQ(ClearPopupsOpened(), 0);
    EXPECT_EQ(ui->currentWindow, "reward");
}

// ---- The rating ----

TEST_F(RewardPopupTest, RatingShowsTheThanksStoresTheFlagAndAsksForTheStorePageOnce) {
    MiddlePopupSetter* setter = Open([](MainButtonManager& b) { b.OpenPopup_RateUs(); });
    ASSERT_NE(setter, nullptr);
    engine::Ref<MiddlePopupSetter> alive = setter;
    EXPECT_EQ(popups->currentPopupType, PopupType::RATE_US);
    EXPECT_EQ(ui->currentWindow, "rate");
    // The first two parts belong to the question and the third is the thanks. Rating swaps them,
    // which gives false, false, true further down.
    EXPECT_EQ(PartsShown(*setter), (std::vector<bool>{true, true, false}));
    // One of the rating tests leaves this flag true, so the checks for false rely on stored data
    // not carrying over from one test to the next.
    EXPECT_FALSE(UserData::LoadData("RATE_US", false));

    engine::Log::ClearEntries();
    Press(*setter, "Buttons/RateButton");
    // There is no Step between the two presses, so both arrive in the same frame and the handler
    // itself has to ignore the second.
    Press(*setter, "Buttons/RateButton");  // a second tap before the frame hides the button
    EXPECT_EQ(PartsShown(*setter), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(UserData::LoadData("RATE_US", false));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, std::string("OpenURL (headless, not opened): ") + kStorePage), 1);
    // The line above counts openings of the expected page; this shorter text matches a log line
    // for whatever page was opened. Both being 1 means one page opened and it was the right one.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "OpenURL"), 1);
    EXPECT_TRUE(Shown(*setter));
    Settle();
    // The window name changes only after settling, which is why Settle comes before this check and
    // before the back key is pressed.
    EXPECT_EQ(ui->currentWindow, "rate_thanks");

    // The thanks is the popup's own next step: the back key still closes it, back to the main screen.
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(Shown(*setter));
    Settle();
    EXPECT_EQ(ui->currentWindow, "main");
    Step(FramesFor(0.5) + 2);
    EXPECT_FALSE(alive.IsValid());
    EXPECT_EQ(popups->currentPopupType, PopupType::NONE);
}

TEST_F(RewardPopupTest, LeavingTheRatingUnratedStoresNothingAndOpensNoPage) {
    // Both ways out run in one test with the popup opened afresh for each. The frames at the end
    // of the loop let the first popup go before the second opens.
    for (const char* button : {"Buttons/LaterButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        engine::Log::ClearEntries();
        MiddlePopupSetter* setter = Open([](MainButtonManager& b) { b.OpenPopup_RateUs(); });
        ASSERT_NE(setter, nullptr);
        Press(*setter, button);
        EXPECT_FALSE(Shown(*setter));
        Settle();
        EXPECT_EQ(ui->currentWindow, "main");
        EXPECT_FALSE(UserData::LoadData("RATE_US", false));
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "OpenURL"), 0);
        Step(FramesFor(0.5) + 2);
    }
}

// ---- The wheel's close, the legal pages and the consent buttons, on a bare popup of their kind ----

MiddlePopupSetter* BarePopup(GameObject* parent, PopupType type) {
    GameObject* root = GameObject::Create("Middle.Bare", parent, true);
    root->SetActive(false);  // wakes with its kind in place
    root->AddComponent<Popup>();
    auto* setter = root->AddComponent<MiddlePopupSetter>();
    setter->popupType = type;
    root->SetActive(true);
    return setter;
}

TEST_F(RewardPopupTest, TheLegalPagesOpenInTheDevicesEditionAndLeaveThePopupUp) {
    struct Case {
        const char* language;
        void (MiddlePopupSetter::*button)();
        const char* page;
    };
    // Korean has its own edition of both pages, while English and French share the default one.
    // French shows that a language without an edition falls back instead of building a path from
    // its code.
    const std::vector<Case> cases{
        {"en", &MiddlePopupSetter::OnButton_TermsOfService, "https://www.corvane.com/plimberry/terms"},
        {"ko", &MiddlePopupSetter::OnButton_TermsOfService, "https://www.corvane.com/plimberry/ko/terms"},
        {"fr", &MiddlePopupSetter::OnButton_PrivacyPolicy, "https://www.corvane.com/plimberry/privacy"},
        {"ko", &MiddlePopupSetter::OnButton_PrivacyPolicy, "https://www.corvane.com/plimberry/ko/privacy"},
    };
    // One popup serves all four cases, which works because opening a page must leave it up, as
    // checked at the end of each pass.
    MiddlePopupSetter* setter = BarePopup(canvas, PopupType::GDPR);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.page);
        engine::Device::SetLanguageOverride(c.language);
        engine::Log::ClearEntries();
        (setter->*c.button)();
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "OpenURL"), 1);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, std::string("OpenURL (headless, not opened): ") + c.page), 1);
        EXPECT_TRUE(Shown(*setter));
    }
}

TEST_F(RewardPopupTest, TheWheelsCloseDoesNothingWhileTheWheelIsStopping) {
    MiddlePopupSetter* setter = BarePopup(canvas, PopupType::LUCKY_SPIN);
    Step();
    ui->currentWindow = "spinner";
    // While this flag is set the close must change nothing: the popup stays, remains the current
    // one and keeps its window name. The same call on the same setter goes through once the flag
    // is cleared.
    ui->spinnerStop = true;
    setter->OnButton_Main_LuckySpin_Close();
    Settle();
    EXPECT_TRUE(Shown(*setter));
    EXPECT_EQ(Current(), setter);
    EXPECT_EQ(ui->currentWindow, "spinner");

    ui->spinnerStop = false;  // the prize is given: now the popup may go
    setter->OnButton_Main_LuckySpin_Close();
    EXPECT_FALSE(Shown(*setter));
    Settle();
    EXPECT_EQ(ui->currentWindow, "main");
}

TEST_F(RewardPopupTest, TheKoreanAgreementNeedsBothTogglesAndEachAgreementIsGivenOnce) {
    // Captured by reference in the hook below, so each case can set it back to zero and read how
    // often the consent view was asked for.
    int consentViews = 0;
    // The agreement hands on to the start-up's tracking question (no tracking consent stands in this scene).
    game->startUpHooks.trackingConsentShowConsentView = [&consentViews] { ++consentViews; };
    struct Case {
        const char* name;
        bool terms, privacy;
        bool agreed;
    };
    const std::vector<Case> cases{
        {"neither", false, false, false},
        {"terms only", true, false, false},
        {"privacy only", false, true, false},
        {"both", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored data outlasts the popup, so the flag is set back to false before each case;
        // otherwise an earlier agreement could pass for this one's.
        UserData::SaveData("AGREEMENT_KO", false);
        consentViews = 0;
        MiddlePopupSetter* setter = BarePopup(canvas, PopupType::GDPR);
        for (bool on : {c.terms, c.privacy}) {
            auto* toggle = GameObject::Create("Toggle", setter->gameObject(), true)->AddComponent<engine::Toggle>();
            // Sets the state without raising the toggle's change event, so the handler is judged
            // on the values it reads when the button is pressed.
            toggle->SetIsOnWithoutNotify(on);
            setter->toggles.emplace_back(toggle);
        }
        setter->OnButton_GDPR_KO();
        // For the first three cases this is a second refusal, and the popup must stay up. For the
        // last the popup is already closing, and the consent count must stay at 1.
        setter->OnButton_GDPR_KO();  // tapped twice while it shrinks away
        EXPECT_EQ(UserData::LoadData("AGREEMENT_KO", false), c.agreed);
        EXPECT_EQ(Shown(*setter), !c.agreed);
        EXPECT_EQ(consentViews, c.agreed ? 1 : 0);
        // A refused popup is still up and has to be closed here; an agreed one is closing by
        // itself. The frames below let either finish before the next case.
        if (Shown(*setter)) setter->PopupClose();
        Step(FramesFor(0.5) + 2);
    }

    // The last case above agreed and left this at 1, so it is cleared before the EU button is
    // counted. That button needs no toggles, and none are added.
    consentViews = 0;
    MiddlePopupSetter* eu = BarePopup(canvas, PopupType::GDPR);
    eu->OnButton_GDPR_EU();
    eu->OnButton_GDPR_EU();
    EXPECT_TRUE(UserData::LoadData("AGREEMENT_EU", false));
    EXPECT_FALSE(Shown(*eu));
    EXPECT_EQ(consentViews, 1);
}

// ---- Drawn ----

class RewardPopupShotTest : public RewardPopupTest {
protected:
    RewardPopupShotTest() {
        DrawLikeTheGame();
        engine::Device::SetLanguageOverride("en");
        language->Initialize();
    }
    // Steps past the opening before reading the pixels, since an earlier picture would catch the
    // popup half grown and the background not yet dark.
    engine::PixelImage Shoot(const std::string& file) {
        Step(FramesFor(0.6) + 2);  // opened, texts set, background faded in
        engine::PixelImage shot = renderer->ReadPixels();
        SaveScreenshotIfAsked(shot, "PLIMBERRY_POPUP_SHOT", file);
        return shot;
    }
    // Whether some pixel of the row band [top, bottom) is close to the colour: the pictures drawn there.
    static bool BandHas(const engine::PixelImage& shot, int top, int bottom, const std::function<bool(engine::Color32)>& test) {
        // One matching pixel is enough, and the search stops there. Rows are not clamped to the
        // picture's height, so callers must keep the band inside it.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (test(shot.At(x, y))) return true;
        return false;
    }
};

TEST_F(RewardPopupShotTest, TheRewardAndTheRatingDraw) {
    ASSERT_TRUE(renderer->ok());
    // Gold needs strong red and green with little blue: 255, 200, 60 passes, while white fails on
    // its blue of 255. The candy test below wants green under 140 where gold wants it over 150, so
    // no pixel passes both.
    const auto gold = [](engine::Color32 c) { return c.r > 200 && c.g > 150 && c.b < 110; };
    const auto candy = [](engine::Color32 c) { return c.r > 200 && c.g < 140 && c.b > 120; };

    buttons->OpenPopup_GameReward(4, 30);
    const engine::PixelImage reward = Shoot("reward.png");
    EXPECT_TRUE(BandHas(reward, 420, 620, gold));  // the coin in its dish and the gold count
    const engine::Color32 edge = reward.At(20, 20);
    // The three channels add up to 765 for white, so a sum under 120 means an average below 40 a
    // channel.
    EXPECT_LT(edge.r + edge.g + edge.b, 120);  // the level dimmed under it
    EXPECT_TRUE(gold(reward.At(490, 860)));  // the video button's right end
    // Once the video has paid the reward again, the gold words stand where the offer stood.
    Current()->subItem[5]->SetActive(false);
    // Switches the parts by hand, with the same positions as in the reward table: 5 is the video
    // offer and 6 the offer taken. No video is played here; only the look is checked.
    Current()->subItem[6]->SetActive(true);
    const engine::PixelImage again = Shoot("reward-paid-again.png");
    // The same pixel that was gold with the offer showing, so this proves the button itself has
    // gone.
    EXPECT_FALSE(gold(again.At(490, 860)));
    EXPECT_TRUE(BandHas(again, 800, 850, gold));
    Current()->OnButton_Game_Reward_Close();
    Step(FramesFor(0.5) + 2);
    // Closing the reward opens the clear popup, which must also be gone before the rating is
    // drawn, or it could show in the next picture.
    popups->popupOpener_Fullscreen->ClosePopup();
    Step(FramesFor(0.5) + 2);

    buttons->OpenPopup_RateUs();
    const engine::PixelImage question = Shoot("rate.png");
    EXPECT_TRUE(BandHas(question, 560, 660, gold));  // the row of stars
    // Calls the handler directly, then the next Shoot gives the thanks time to replace the
    // question before the heart is looked for.
    Current()->OnButton_Main_RateUs();
    const engine::PixelImage thanks = Shoot("rate-thanks.png");
    EXPECT_TRUE(BandHas(thanks, 420, 620, candy));  // the heart
}

}  // namespace
