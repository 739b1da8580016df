// The language screen's toggles: the current language's is ticked, every other one is not.
#include "engine/ui/Toggle.h"
#include "ui/LanguageManager.h"

void LanguageManager::RefreshToggle() {
    for (size_t i = 0; i < toggleArray.size(); ++i) {
        engine::Toggle* toggle = toggleArray[i].Get();
        if (toggle && static_cast<int>(i) != currentLanguage && toggle->isOn()) toggle->SetIsOn(false);
    }
}

void LanguageManager::TickToggle(int num) {
    // The screen may list fewer toggles than there are languages; a language without one ticks nothing.
    if (num < 0 || static_cast<size_t>(num) >= toggleArray.size()) return;
    // Its change handler asks for this same language again, which is current by now and does nothing.
    if (engine::Toggle* toggle = toggleArray[static_cast<size_t>(num)].Get()) toggle->SetIsOn(true);
}
