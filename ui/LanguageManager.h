#pragma once
// The game's 18 languages: loads the string table once per game scene, chooses the language (the player's
// stored choice, or on the very first start the device's language), keeps the texts of that language in
// `gameString` for every screen to read by text index, and after each switch refills the game modes' text
// lists and asks the screens that draw texts themselves to redraw.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/SingletonMono.h"
#include "ui/LocalizedTextLists.h"
#include "ui/StringData.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class TodayTimeSetter;

class LanguageManager final : public SingletonMono<LanguageManager> {
public:
    static constexpr int kLanguageCount = 18;
    static constexpr int kEnglish = 1;  // the fallback language
    static constexpr int kThai = 17;    // the one language with a font of its own
    static constexpr int kLanguageTitle = 11;

    // The languages' columns in the string table, by language index.
    std::vector<std::string> oLanguages;
    int adjustLine = 1;  // leading data rows that are not texts
    bool languageReady = false;
    std::string language;    // the column of the current language
    int currentLanguage = -2;  // before the first switch, so that it always runs
    int localizingCount = 0;
    std::vector<std::string> gameString;
    StringData data;
    // The Thai font, by the language of its face.
    std::string m_oThaiFont = "th";
    std::vector<engine::Ref<engine::Toggle>> toggleArray;  // the language screen's toggles, by language index
    engine::Ref<engine::Text> languageTitleText;
    std::string languageTitleFont;
    engine::Ref<TodayTimeSetter> mainTodayTimeSetter;  // the main screen's date label

    LanguageManager();

    // Loads the table and applies the stored language (the game scene's start-up calls it once).
    void Initialize();
    // Switches to language `num`; -1 asks for the device's language.
    void LanguageSet(int num);
    // Unticks every language toggle but the current language's.
    void RefreshToggle();
    // What a switch redraws: the language screen's title, the game modes' lists, the screens' own texts.
    void SetLocalizedText(int num);
    // The text of text index `index` in the current language. A text the table does not hold (a short or
    // missing table) is its key, "T" and the index in three digits as the table names its rows ("T150"),
    // so that the game goes on with a word on the screen; the first such text of a table is logged.
    const std::string& GetText(int index) const;
    static std::string TextKey(int index);
    // The language index of the device's language; English for a language the game has no texts in.
    static int GetLanguageNum();

    // The language code of a language index, which also picks the faces its texts are drawn in ("ko",
    // "zh-Hant", "th", ...); English for an index outside the languages.
    static const std::string& LanguageCode(int num);
    // The language index of a device language code; English when the game has none for it. Malay and
    // Hindi are never chosen for the player: only their toggles select them.
    static int LanguageIndexOfDevice(std::string_view code);

private:
    // Keys shown for texts the table does not hold, by text index; whether this table's first is logged.
    mutable std::map<int, std::string> missingTexts;
    mutable bool missingTextLogged = false;

    // A text of the current language, or empty when the table is shorter (a missing table is already
    // logged): the game's own redraws must not stop the start-up.
    const std::string& TextOrEmpty(int index) const;
    void FillGameModeLists(LocalizedTextLists& lists) const;
    void TickToggle(int num);
    // Every bound text that is on screen takes the new language now; hidden ones do when they are shown.
    void RefreshShownTexts();
};
