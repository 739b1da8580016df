// The player's switches, the consent regions and the support mail: a switch set to the value it has stores
// nothing; sound off silences the effects and the music, and switched on from the settings screen it pops
// (from the start-up it stays silent), as vibration switched on there is felt; the reminders follow the notification switch; a region asks for
// consent only as the two upper-case letters of a member; and the support mail's subject and body reach
// the mail program escaped whatever the device and version texts hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingHapticsBackend.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/UserData.h"
#include "tests/ui/ShellFixture.h"
#include "ui/PageAddresses.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

class UIManagerSettingsTest : public ShellTest {
protected:
    UIManagerSettingsTest() {
        GameObject* object = GameObject::Create("AudioManager");
        audio = object->AddComponent<AudioManager>();
        audio->audioSource = object->AddComponent<engine::AudioSource>();
        audio->musicAudioSource = GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
        audio->popSound = engine::AudioClip::FromSamples("pop", std::vector<float>(64, 0.1f));
        game->audioManager = audio;
        ui->settingsTab = GameObject::Create("SettingsTab");
        ui->settingsTab->SetActive(false);
        ui->pushManagerPushAgree = [this](bool on) { reminders.push_back(on); };
        for (const char* key : {"SETTINGS_SOUND_ON", "SETTINGS_VIBRATION_ON", "SETTINGS_NOTIFICATION_ON"}) UserData::DeleteData(key);
    }
    int Pops() const { return engine::RecordingAudioBackend::Current()->Count("pop"); }
    bool Muted() const { return audio->audioSource->mute && audio->musicAudioSource->mute; }
    bool Unmuted() const { return !audio->audioSource->mute && !audio->musicAudioSource->mute; }

    AudioManager* audio = nullptr;
    std::vector<bool> reminders;  // what the reminder service was told, in order
};

TEST_F(UIManagerSettingsTest, ASwitchSetToTheValueItHasStoresNothing) {
    ui->Initialize_Settings();
    ui->SetSettings_Sound(true);
    ui->SetSettings_Vibration(true);
    ui->SetSettings_Notification(true);
    for (const char* key : {"SETTINGS_SOUND_ON", "SETTINGS_VIBRATION_ON", "SETTINGS_NOTIFICATION_ON"}) EXPECT_FALSE(UserData::HasKey(key)) << key;
    EXPECT_EQ(reminders, std::vector<bool>{true});  // the start-up's word only

    ui->SetSettings_Vibration(false);
    EXPECT_FALSE(ui->vibrationOn);
    EXPECT_TRUE(UserData::HasKey("SETTINGS_VIBRATION_ON"));
    EXPECT_FALSE(UserData::LoadData("SETTINGS_VIBRATION_ON", true));
}

TEST_F(UIManagerSettingsTest, SoundOffSilencesEffectsAndMusicAndOnFromTheSettingsScreenPops) {
    ui->Initialize_Settings();
    EXPECT_TRUE(Unmuted());
    ui->SetSettings_Sound(false);
    EXPECT_TRUE(Muted());
    EXPECT_FALSE(UserData::LoadData("SETTINGS_SOUND_ON", true));
    // Muted, the effects play nothing at all.
    audio->PopSoundPlay();
    EXPECT_EQ(Pops(), 0);

    // Switched on while the settings screen is not shown: back on, without a word.
    ui->SetSettings_Sound(true);
    EXPECT_TRUE(Unmuted());
    EXPECT_EQ(Pops(), 0);

    ui->SetSettings_Sound(false);
    ui->settingsTab->SetActive(true);
    ui->SetSettings_Sound(true);
    EXPECT_TRUE(Unmuted());
    EXPECT_EQ(Pops(), 1);
}

TEST_F(UIManagerSettingsTest, VibrationSwitchedOnFromTheSettingsScreenIsFelt) {
    engine::RecordingHapticsBackend& haptics = engine::RecordingHapticsBackend::Install();
    ui->Initialize_Settings();
    ui->SetSettings_Vibration(false);
    ui->SetSettings_Vibration(true);  // the settings screen is not shown: nothing is felt
    EXPECT_TRUE(haptics.plays().empty());
    ui->SetSettings_Vibration(false);
    ui->settingsTab->SetActive(true);
    ui->SetSettings_Vibration(true);
    ASSERT_EQ(haptics.plays().size(), 1u);
    EXPECT_EQ(haptics.plays()[0].pattern, engine::HapticPattern::MediumImpact);
}

TEST_F(UIManagerSettingsTest, TheStartUpAppliesTheStoredSwitchesSilently) {
    UserData::SaveData("SETTINGS_SOUND_ON", false);
    UserData::SaveData("SETTINGS_VIBRATION_ON", false);
    UserData::SaveData("SETTINGS_NOTIFICATION_ON", false);
    std::array<engine::Toggle*, 3> toggles{};
    std::vector<bool> seen;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i] = GameObject::Create("Toggle", nullptr, true)->AddComponent<engine::Toggle>();
        toggles[i]->SetIsOnWithoutNotify(true);
        engine::Toggle* toggle = toggles[i];
        toggle->onValueChanged.AddListener([this, i, &seen](bool isOn) {
            seen.push_back(isOn);
            // As the settings screen binds them: the setter finds nothing changed.
            if (i == 0) ui->SetSettings_Sound(isOn);
            if (i == 1) ui->SetSettings_Vibration(isOn);
            if (i == 2) ui->SetSettings_Notification(isOn);
        });
        ui->settingsToggleArray[i] = toggle;
    }
    ui->settingsTab->SetActive(true);

    ui->Initialize_Settings();
    EXPECT_FALSE(ui->soundOn);
    EXPECT_FALSE(ui->vibrationOn);
    EXPECT_FALSE(ui->notificationOn);
    EXPECT_TRUE(Muted());
    for (engine::Toggle* toggle : toggles) EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(reminders, std::vector<bool>{false});
    EXPECT_EQ(Pops(), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "<color=yellow>False / False / False</color>"));
}

TEST_F(UIManagerSettingsTest, TheRemindersFollowTheNotificationSwitch) {
    ui->Initialize_Settings();
    ui->settingsTab->SetActive(true);
    ui->SetSettings_Notification(false);
    ui->SetSettings_Notification(true);
    EXPECT_EQ(reminders, (std::vector<bool>{true, false, true}));
    // Switched on from the settings screen: the pop says so; switched off it stays silent.
    EXPECT_EQ(Pops(), 1);
    EXPECT_TRUE(UserData::LoadData("SETTINGS_NOTIFICATION_ON", false));
}

TEST(ConsentRegionTest, OnlyTheUnionsMembersAndGreatBritainInUpperCaseAsk) {
    struct Case {
        std::string_view code;
        bool asks;
    };
    const Case cases[] = {
        {"AT", true}, {"DE", true}, {"FR", true}, {"GB", true}, {"IE", true}, {"SE", true}, {"SK", true}, {"CY", true},
        {"MT", true}, {"HR", true},
        // Lower or mixed case, Korea (asked apart), neighbours outside the union, and no code at all.
        {"gb", false}, {"Gb", false}, {"de", false}, {"KR", false}, {"US", false}, {"CH", false}, {"NO", false},
        {"IS", false}, {"UK", false}, {"EU", false}, {"GBR", false}, {"G", false}, {"", false}, {std::string_view(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(UIManager::GDPRCheck(c.code), c.asks) << "\"" << c.code << "\"";
}

// The text of a percent-escaped query value.
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(SupportMailTest, TheSubjectAndBodyReachTheMailProgramEscaped) {
    struct Case {
        std::string model, system, version, group;
    };
    const Case cases[] = {
        {"Desktop", "Linux 6.1.0-18-amd64 x86_64", "0.1.0", "A"},
        {"Pixel 8 Pro", "Android 14 & more?", "1.2.3 beta", "B"},
        {"A&B=C?D#E", "sys+tem/%20 100%", "0.1.0+build.7", "A&B"},
        {"Ünïcødé 机器", "ОС テスト", "v1", "그룹"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string url = UIManager::SupportMailURL("help@example.com", c.model, c.system, c.version, c.group);
        const std::string head = "mailto:help@example.com?subject=";
        ASSERT_EQ(url.rfind(head, 0), 0u) << url;
        const std::size_t amp = url.find("&body=");
        ASSERT_NE(amp, std::string::npos) << url;
        // The separators are the only '?', '&', '=' and spaces left; every byte of the values is plain ASCII.
        const std::string subject = url.substr(head.size(), amp - head.size());
        const std::string body = url.substr(amp + 6);
        for (const std::string& value : {subject, body})
            for (const char ch : value) {
                const auto byte = static_cast<unsigned char>(ch);
                EXPECT_TRUE(byte > 0x20 && byte < 0x7F && ch != '&' && ch != '?' && ch != '=' && ch != '#' && ch != '+') << url;
            }
        EXPECT_EQ(Unescape(subject), "Plimberry CS Report");
        EXPECT_EQ(Unescape(body), "Please write your questions.\r\n\r\n\r\n\r\nDevice : " + c.model + "\r\nOS : " + c.system +
                                      "\r\nVersion : v" + c.version + "-" + c.group);
    }
    // Spaces are %20 (never '+', which a mail program would keep), and a '+' of the text is escaped itself.
    EXPECT_EQ(UIManager::EscapeURL("a b+c~d.e_f-g"), "a%20b%2Bc~d.e_f-g");
    EXPECT_EQ(UIManager::EscapeURL("é"), "%C3%A9");
}

TEST_F(UIManagerSettingsTest, TheSupportMailNamesThisDeviceAndTheTestGroup) {
    UserData::SaveData("AB_TEST_GROUP", "B");
    engine::Log::ClearEntries();
    ui->SendMail();
    // Headless, the address is logged instead of opened.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info,
                                      "mailto:" + PageAddresses::SupportMail() + "?subject=Plimberry%20CS%20Report&body="));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Device%20%3A%20Desktop"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Version%20%3A%20v0.1.0-B"));
}

}  // namespace
