// The start-up's consent step as a new player meets it: in a region that asks for consent, and in Korea, the
// agreement popup comes before the first level and the start-up waits for it (the back key does nothing
// there); Korea's agree button waits for both agreements to be ticked; once agreed the player lands in
// level 1, and a later launch asks no more. Elsewhere no popup comes.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/Device.h"
#include "engine/ui/Toggle.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

class ConsentTest : public LaunchedGameTest {
protected:
    ConsentTest() { UserData::SaveData("FIRST_START", true); }
    void TearDown() override {
        engine::Device::SetRegionOverride("");
        LaunchedGameTest::TearDown();
    }
    MiddlePopupSetter* Agreement() const {
        auto* popup = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get());
        return popup && popup->popupType == PopupType::GDPR ? popup : nullptr;
    }
    bool FirstLevelStarted() const { return !UserData::LoadData("FIRST_START", true) && Game()->inGame; }
    // Launches and waits until the agreement popup has come, or the first level has.
    void LaunchFirstTime(const char* region) {
        ASSERT_TRUE(engine::Device::SetRegionOverride(region));
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
        Step();
        ASSERT_TRUE(StepUntil([this] { return Agreement() || FirstLevelStarted(); }));
        Step(FramesFor(1));
    }
};

TEST_F(ConsentTest, TheAgreementComesBeforeTheFirstLevelWhereTheRegionAsksForIt) {
    struct Case {
        const char* region;
        std::string_view window;  // the agreement's window; empty where none is asked
        const char* stored;
    };
    const Case cases[] = {{"GB", "gdpr_eu", "AGREEMENT_EU"}, {"DE", "gdpr_eu", "AGREEMENT_EU"}, {"KR", "gdpr_ko", "AGREEMENT_KO"},
                          {"US", "", nullptr}, {"JP", "", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        UserData::DeleteData("AGREEMENT_EU");
        UserData::DeleteData("AGREEMENT_KO");
        UserData::SaveData("FIRST_START", true);
        LaunchFirstTime(c.region);
        if (c.window.empty()) {
            EXPECT_EQ(Agreement(), nullptr);
            EXPECT_TRUE(StepUntil([this] { return FirstLevelStarted(); }));
            continue;
        }
        MiddlePopupSetter* popup = Agreement();
        ASSERT_NE(popup, nullptr);
        // The start-up waits, and the back key does nothing here.
        EXPECT_EQ(Ui()->currentWindow, c.window);
        engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
        Step(FramesFor(2));
        EXPECT_EQ(Agreement(), popup);
        EXPECT_FALSE(FirstLevelStarted());

        SaveShotIfAsked("PLIMBERRY_TABS_SHOT", std::string("consent_") + c.region + "_720x1280.png");
        GameObject* agree = popup->gameObject()->Find("AgreeButton");
        if (c.window == "gdpr_ko") {
            // Korea asks for both agreements: the button waits until each is ticked.
            Tap(agree);
            EXPECT_EQ(Agreement(), popup);
            Tap(popup->gameObject()->Find("AgreeTerms"));
            Tap(agree);
            EXPECT_EQ(Agreement(), popup);
            Tap(popup->gameObject()->Find("AgreePrivacy"));
            EXPECT_TRUE(popup->toggles[0]->isOn() && popup->toggles[1]->isOn());
        }
        Tap(agree);
        EXPECT_TRUE(UserData::LoadData(c.stored, false));
        ASSERT_TRUE(StepUntil([this] { return FirstLevelStarted(); })) << "the first level never came";
        EXPECT_EQ(Game()->level, 1);
        EXPECT_EQ(Agreement(), nullptr);

        // Agreed once, never asked again (a fresh start of the same player's game finds the agreement).
        UserData::SaveData("FIRST_START", true);
        LaunchFirstTime(c.region);
        EXPECT_EQ(Agreement(), nullptr);
        EXPECT_TRUE(StepUntil([this] { return FirstLevelStarted(); }));
    }
}

// On a phone taller than the reference the popup keeps its whole width on the screen, its buttons with it.
TEST_F(ConsentTest, TheAgreementFitsATallPhone) {
    SetScreen(1080, 2340);
    LaunchFirstTime("KR");
    MiddlePopupSetter* popup = Agreement();
    ASSERT_NE(popup, nullptr);
    const engine::Rect whole{0, 0, 1080, 2340};
    for (const char* part : {"", "AgreeButton", "AgreeTerms", "AgreePrivacy", "TermsLink", "PrivacyLink"}) {
        GameObject* object = *part ? popup->gameObject()->Find(part) : popup->gameObject();
        ASSERT_NE(object, nullptr) << part;
        const engine::Rect r = ScreenRect(object);
        EXPECT_GE(r.x, 0) << part;
        EXPECT_LE(r.x + r.width, whole.width) << part;
        EXPECT_GE(r.y, 0) << part;
        EXPECT_LE(r.y + r.height, whole.height) << part;
    }
    SaveShotIfAsked("PLIMBERRY_TABS_SHOT", "consent_KR_1080x2340.png");
}

}  // namespace
