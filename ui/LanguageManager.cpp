#include "ui/LanguageManager.h"

#include <algorithm>
#include <array>

#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"

namespace {

// By language index: the column of the string table and the language's code.
struct LanguageEntry {
    const char* column;
    const char* code;
};
constexpr std::array<LanguageEntry, LanguageManager::kLanguageCount> kLanguages{{
    {"한국어", "ko"},         //  0 Korean
    {"영어", "en"},           //  1 English, the fallback
    {"일본어", "ja"},         //  2 Japanese
    {"중국어(간체)", "zh-Hans"},  //  3 Chinese, simplified
    {"러시아어", "ru"},       //  4 Russian
    {"중국어(번체)", "zh-Hant"},  //  5 Chinese, traditional
    {"프랑스어", "fr"},       //  6 French
    {"독일어", "de"},         //  7 German
    {"스페인어", "es"},       //  8 Spanish
    {"이탈리아어", "it"},     //  9 Italian
    {"터키어", "tr"},         // 10 Turkish
    {"포르투갈어", "pt"},     // 11 Portuguese
    {"인도네시아어", "id"},   // 12 Indonesian
    {"베트남어", "vi"},       // 13 Vietnamese
    {"말레이어", "ms"},       // 14 Malay
    {"힌디어", "hi"},         // 15 Hindi
    {"아랍어", "ar"},         // 16 Arabic
    {"태국어", "th"},         // 17 Thai
}};
constexpr int kMalay = 14;
constexpr int kHindi = 15;

constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kIsSetLanguageKey = "IS_SET_LANGUAGE";

bool IsLanguage(int num) { return num >= 0 && num < LanguageManager::kLanguageCount; }

}  // namespace

LanguageManager::LanguageManager() {
    for (const LanguageEntry& entry : kLanguages) oLanguages.emplace_back(entry.column);
}

void LanguageManager::Initialize() {
    currentLanguage = -2;
    data = StringData::Load();
    missingTextLogged = false;
    localizingCount = std::max(0, data.rowCount() - adjustLine);
    if (engine::Text* title = languageTitleText.Get()) languageTitleFont = title->language;
    LanguageSet(UserData::LoadData(kLanguageKey, -1));
    RefreshToggle();
}

void LanguageManager::LanguageSet(int num) {
    if (num == currentLanguage) return;
    languageReady = false;
    // The device's language is taken on the very first start, whatever was asked; afterwards only -1 asks.
    if (num == -1 || !UserData::LoadData(kIsSetLanguageKey, false)) {
        num = GetLanguageNum();
        UserData::SaveData(kIsSetLanguageKey, true);
    }
    // An index that is no language reads the English column, so it is English throughout: the stored
    // choice, the ticked toggle and the faces.
    if (!IsLanguage(num)) num = kEnglish;
    language = oLanguages[static_cast<size_t>(num)];
    UserData::SaveData(kLanguageKey, num);
    engine::Text::SetDefaultLanguage(LanguageCode(num));

    const int column = data.ColumnIndex(language);
    const int english = data.ColumnIndex(oLanguages[kEnglish]);
    gameString.clear();
    gameString.reserve(static_cast<size_t>(localizingCount));
    for (int i = 0; i < localizingCount; ++i) gameString.push_back(data.Cell(i + adjustLine, column, english));

    SetLocalizedText(num);
    currentLanguage = num;
    TickToggle(num);
    languageReady = true;
    RefreshShownTexts();
}

const std::string& LanguageManager::GetText(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < gameString.size()) return gameString[static_cast<size_t>(index)];
    auto missing = missingTexts.try_emplace(index, TextKey(index)).first;
    // A missing or empty table is logged as it is read; a table that only falls short is logged here, once.
    if (!missingTextLogged && localizingCount > 0) {
        missingTextLogged = true;
        Debug::LogError("{0} has {1} texts, none for {2}: the texts it lacks show their keys", data.file(),
                        localizingCount, missing->second);
    }
    return missing->second;
}

std::string LanguageManager::TextKey(int index) { return index >= 0 ? Format("T{0:000}", index) : "T" + std::to_string(index); }

int LanguageManager::GetLanguageNum() { return LanguageIndexOfDevice(engine::Device::Language()); }

const std::string& LanguageManager::LanguageCode(int num) {
    static const std::array<std::string, kLanguageCount> codes = [] {
        std::array<std::string, kLanguageCount> out;
        for (size_t i = 0; i < out.size(); ++i) out[i] = kLanguages[i].code;
        return out;
    }();
    return codes[static_cast<size_t>(IsLanguage(num) ? num : kEnglish)];
}

int LanguageManager::LanguageIndexOfDevice(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (i != kMalay && i != kHindi && code == kLanguages[static_cast<size_t>(i)].code) return i;
    return kEnglish;
}
