#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"

namespace {

constexpr std::size_t kLaserGauge = static_cast<std::size_t>(ItemType::laser);
constexpr float kComboGaugeFill = 0.15f;  // what one combo adds to the laser gauge

// The combo achievements: the highest count reached unlocks its own tier only.
constexpr std::array<std::pair<int, int>, 4> kComboAchievements{{{30, 61}, {20, 60}, {10, 59}, {5, 58}}};

// How the player's region writes a whole number: the thousands separator, and whether the groups left of
// the last three digits hold two digits (the Indian lakh and crore: 12,34,567).
struct NumberCulture {
    std::string_view groupSeparator = ",";
    bool indianGrouping = false;
};

// The separators the common locale of each of the game's languages uses, with the regions of a language
// that write numbers the other way. Languages not listed group with ",".
NumberCulture CurrentNumberCulture() {
    static constexpr std::string_view kNoBreakSpace = "\u00A0";
    const std::string language = engine::Device::Language();
    const std::string region = engine::Device::Region();
    if (language == "hi") return {",", true};
    if (language == "fr" || language == "ru") return {kNoBreakSpace, false};
    if (language == "pt") return {region == "PT" ? kNoBreakSpace : ".", false};
    if (language == "es") return {region == "MX" || region == "US" ? "," : ".", false};
    if (language == "de" || language == "it" || language == "tr" || language == "id" || language == "vi")
        return {".", false};
    return {};
}

std::string Grouped(int value, const NumberCulture& culture) {
    const int64_t wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out = wide < 0 ? "-" : "";
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        const std::size_t left = n - 1 - i;  // digits still to come
        if (left == 0) continue;
        const bool boundary = culture.indianGrouping ? left >= 3 && (left - 3) % 2 == 0 : left % 3 == 0;
        if (boundary) out += culture.groupSeparator;
    }
    return out;
}

// The player's haptics switch in the settings.
bool VibrationOn(const UIManager* uiManager) {
    const UIManager* ui = uiManager ? uiManager : UIManager::Instance();
    return ui && ui->vibrationOn;
}

}  // namespace

void GameManager::ScoreUp(int num) { score += num; }

void GameManager::DisplayScoreUp(int num) { StartCoroutine(Co_DisplayScoreUp(num)); }

engine::Routine GameManager::Co_DisplayScoreUp(int num) {
    // Big steps first so that a large pop races up and the last digits still tick by one; each count-up
    // adds exactly its own amount, so several can run side by side.
    int left = num;
    while (left > 0) {
        const int step = left > 1000 ? 1000 : left > 100 ? 100 : left > 10 ? 10 : 1;
        left -= step;
        displayScore += step;
        ShowDisplayScore();
        CheckStarIntro();
        co_await engine::WaitFrame{};
    }
}

void GameManager::ShowDisplayScore() {
    if (engine::Text* label = scoreLabel.Get()) label->text = ScoreString(displayScore);
    // A level without a full score (0) keeps its gauge empty rather than dividing by nothing.
    if (engine::Image* gauge = scoreGauge.Get())
        gauge->fillAmount = maxScore > 0 ? std::clamp(static_cast<float>(displayScore) / static_cast<float>(maxScore), 0.0f, 1.0f) : 0.0f;
}

std::string GameManager::ScoreString(int value) { return Grouped(value, CurrentNumberCulture()); }

void GameManager::ComboCountUp() {
    // Every pop of a shot calls here; only the shot's first pop counts it.
    if (comboCountUp) return;
    comboCountUp = true;
    ++comboCount;
    // A full laser gauge waits to be fired: the chain goes on counting, but shows and fills nothing.
    if (itemGaugeValue[kLaserGauge] < 1) {
        if (engine::Text* label = comboCountLabel.Get()) label->text = std::to_string(comboCount) + std::string(GlobalDefine::string_combo);
        ItemGaugeUp(static_cast<int>(kLaserGauge), kComboGaugeFill);
        // A single pop is no combo to cheer yet; from the second on the banner plays again each time.
        if (engine::GameObject* banner = comboCountObject.Get(); banner && comboCount >= 2) {
            banner->SetActive(false);
            banner->SetActive(true);
        }
    }
    if (!useAchievement) return;
    for (const auto& [count, achievement] : kComboAchievements)
        if (comboCount >= count) {
            if (reportAchievement) reportAchievement(achievement);
            break;
        }
}

void GameManager::VibrationLight() {
    if (VibrationOn(uiManager)) engine::Haptics::Play(engine::HapticPattern::LightImpact);
}

void GameManager::VibrationMedium() {
    if (VibrationOn(uiManager)) engine::Haptics::Play(engine::HapticPattern::MediumImpact);
}

void GameManager::VibrationSuccess() {
    if (VibrationOn(uiManager)) engine::Haptics::Play(engine::HapticPattern::Success);
}
