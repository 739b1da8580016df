/*
 * Keeps a date label current with one polling loop, which Initialize restarts. The loop waits for
 * the user data, then compares the clock's day with the last one written and calls Write when they
 * differ.
 */
#include "meta/TodayTimeSetter.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "ui/LanguageManager.h"

void TodayTimeSetter::Initialize() {
    // Stops the loop of an earlier enabling, so that two never run side by side.
    StopAllCoroutines();
    StartCoroutine(Co_Refresh());
}

void TodayTimeSetter::Write() {
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    // The string table may not be read yet: the date then stands alone.
    const std::vector<std::string>& texts = LanguageManager::Instance()->gameString;
    // Index 242 needs a table of at least 243 texts; a shorter one gives an empty suffix.
    const std::string suffix = kSuffixText < static_cast<int>(texts.size()) ? texts[kSuffixText] : std::string();
    if (engine::Text* text = printText.Get()) text->text = FormatDate(now, EventDefine::formatDailyButton) + suffix;
    day = now.day;
}

void TodayTimeSetter::RefreshLocalizedText() { Write(); }

engine::Routine TodayTimeSetter::Co_Refresh() {
    while (!UserData::Instance()->loadComplete) co_await waitDelay;
    while (true) {
        // `day` starts at 0, which no date has, so the first pass writes.
        if (engine::Engine::Current().clock().LocalNow().day != day) Write();
        co_await oneSecond;
    }
}
