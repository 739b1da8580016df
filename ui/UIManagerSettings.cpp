// The player's three switches (sound, vibration, notifications), the regions that ask for consent, and the
// support mail.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "ui/PageAddresses.h"
#include "ui/UIManager.h"

namespace {

// These strings are the storage keys for the saved switches. Renaming one leaves the player's
// earlier choice under the old key.
constexpr std::string_view kSoundKey = "SETTINGS_SOUND_ON";
constexpr std::string_view kVibrationKey = "SETTINGS_VIBRATION_ON";
constexpr std::string_view kNotificationKey = "SETTINGS_NOTIFICATION_ON";

// The members of the European Union and Great Britain, sorted.
constexpr std::array<std::string_view, 28> kConsentRegions{
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR",
    "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

// Returns null while there is no game manager or it has no audio manager, so callers test the
// result before using it.
AudioManager* Audio() {
    GameManager* game = GameManager::Instance();
    return game ? game->audioManager : nullptr;
}

// Sound off silences the effects and the music together.
void MuteSources(bool mute) {
    AudioManager* audio = Audio();
    if (!audio) return;
    // Each source is checked on its own, so a missing effects source does not keep the music from
    // being muted.
    if (engine::AudioSource* effects = audio->audioSource.Get()) effects->mute = mute;
    if (engine::AudioSource* music = audio->musicAudioSource.Get()) music->mute = mute;
}

void PopSound() {
    if (AudioManager* audio = Audio()) audio->PopSoundPlay();
}

// The ranges are spelled out in ASCII, so the result does not depend on the locale, and bytes from
// 0x80 up always fail.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

// The three fields are filled before any toggle is touched, so a SetSettings_ call that repeats a
// loaded value returns at its first line without saving or playing anything.
void UIManager::Initialize_Settings() {
    soundOn = UserData::LoadData(kSoundKey, true);
    vibrationOn = UserData::LoadData(kVibrationKey, true);
    notificationOn = UserData::LoadData(kNotificationKey, true);
    Debug::Log("<color=yellow>{0} / {1} / {2}</color>", soundOn, vibrationOn, notificationOn);
    if (!soundOn) MuteSources(true);
    pushManagerPushAgree(notificationOn);
    // The order here must match settingsToggleArray: sound, vibration, notification. That array's
    // size bounds the index, so it may hold at most three toggles.
    const std::array<bool, 3> values{soundOn, vibrationOn, notificationOn};
    for (std::size_t i = 0; i < settingsToggleArray.size(); ++i)
        if (engine::Toggle* toggle = settingsToggleArray[i].Get()) toggle->SetIsOn(values[i]);
}

void UIManager::SetSettings_Sound(bool isOn) {
    if (isOn == soundOn) return;
    soundOn = isOn;
    UserData::SaveData(kSoundKey, isOn);
    // The sources are unmuted before the pop sound is requested, so the confirmation is not asked
    // for while they are still muted.
    MuteSources(!isOn);
    // The player hears that the sound is back; a switch made by the start-up is silent.
    if (isOn && settingsTab && settingsTab->activeInHierarchy()) PopSound();
}

void UIManager::SetSettings_Vibration(bool isOn) {
    if (isOn == vibrationOn) return;
    vibrationOn = isOn;
    UserData::SaveData(kVibrationKey, isOn);
    if (isOn && settingsTab && settingsTab->activeInHierarchy())
        if (GameManager* game = gameManager()) game->VibrationMedium();
}

void UIManager::SetSettings_Notification(bool isOn) {
    if (isOn == notificationOn) return;
    notificationOn = isOn;
    UserData::SaveData(kNotificationKey, isOn);
    pushManagerPushAgree(isOn);
    if (isOn && settingsTab && settingsTab->activeInHierarchy()) PopSound();
}

// The binary search needs kConsentRegions to stay sorted. The match is exact and case-sensitive:
// "DE" is found, while "de" and an empty code give false.
bool UIManager::GDPRCheck(std::string_view countryCode) {
    return std::binary_search(kConsentRegions.begin(), kConsentRegions.end(), countryCode);
}

// Works byte by byte, so a UTF-8 character becomes one escape per byte: "é" turns into "%C3%A9". A
// space becomes "%20", not "+".
std::string UIManager::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed; without the cast, a byte above 0x7F could give a negative
        // index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            escaped += ch;
            continue;
        }
        escaped += '%';
        // High half first, then low: a carriage return, 0x0D, picks kHex[0] and kHex[13] and gives
        // "%0D".
        escaped += kHex[c >> 4];
        escaped += kHex[c & 0xF];
    }
    return escaped;
}

std::string UIManager::SupportMailURL(std::string_view address, std::string_view deviceModel,
                                      std::string_view operatingSystem, std::string_view version,
                                      std::string_view testGroup) {
    const std::string subject = Format("{0} CS Report", engine::Application::productName());
    std::string body = "Please write your questions.\r\n\r\n\r\n\r\nDevice : ";
    body.append(deviceModel).append("\r\nOS : ").append(operatingSystem).append("\r\nVersion : v");
    // Version "1.2" in group "A" reads "Version : v1.2-A".
    body.append(version).append("-").append(testGroup);
    // Subject and body are escaped whole, so an "&" or line break inside them cannot split the
    // query. The address goes in as it is.
    return Format("mailto:{0}?subject={1}&body={2}", std::string(address), EscapeURL(subject), EscapeURL(body));
}

void UIManager::SendMail() {
    engine::Application::OpenURL(SupportMailURL(PageAddresses::SupportMail(), engine::Device::Model(),
                                                engine::Device::OperatingSystem(), engine::Application::version(),
                                                UserData::LoadData("AB_TEST_GROUP", "A")));
}
