#include "scenes/LanguageNames.h"

#include "engine/ui/Text.h"
#include "ui/LanguageManager.h"

namespace scenes {

namespace {

// The table's first data row holds no text of the game: it names each column's language in that language.
constexpr int kNameRow = 0;

}  // namespace

std::string LanguageNames::NativeName(int language) {
    LanguageManager* languages = LanguageManager::Instance();
    const int index = language >= 0 && language < LanguageManager::kLanguageCount ? language : LanguageManager::kEnglish;
    const std::string& column = languages->oLanguages[static_cast<std::size_t>(index)];
    const StringData& table = languages->data;
    const int at = table.ColumnIndex(column);
    if (table.rowCount() <= kNameRow || at < 0) return column;
    const std::vector<std::string>& names = table.Row(kNameRow);
    const auto field = static_cast<std::size_t>(at);
    return field < names.size() && !names[field].empty() ? names[field] : column;
}

void LanguageNames::Refresh() {
    const int current = LanguageManager::Instance()->currentLanguage;
    for (const auto& [label, language] : labels) {
        engine::Text* text = label.Get();
        if (!text) continue;
        const int shown = language == kCurrent ? current : language;
        text->text = NativeName(shown);
        // Each name in its own script's face, whatever language the rest of the screen is in.
        text->language = LanguageManager::LanguageCode(shown);
    }
}

}  // namespace scenes
