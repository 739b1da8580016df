/*
 * Waits for the language manager to be ready, then writes the text and font of the current
 * language into the element. Each request replaces the wait before it, so only one routine is
 * pending.
 */
#include "ui/LocalizingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "ui/LanguageManager.h"

void LocalizingText::Awake() {
    // The font is saved before any switch, so that leaving Thai can restore it.
    myText = GetComponent<engine::Text>();
    if (engine::Text* text = myText.Get()) originalFont = text->language;
}

void LocalizingText::OnEnable() {
    if (localizingIndex >= 0) SetLocalizing();
}

void LocalizingText::SetLocalizing() {
    // The scene's manager, never a stand-in: a text outside the game scene has no language to follow.
    if (!manager) manager = engine::FindObjectOfType<LanguageManager>(true);
    if (!manager || !myText) {
        Debug::LogWarning("Reference NULL! : {0}", gameObject()->name);
        return;
    }
    StopAllCoroutines();
    StartCoroutine(WaitForReady());
}

engine::Routine LocalizingText::WaitForReady() {
    while (manager && !manager->languageReady) co_await engine::WaitFrame{};
    LanguageManager* languages = manager.Get();
    engine::Text* text = myText.Get();
    // Both objects may have gone during the wait. Only the language is compared: changing
    // localizingIndex alone leaves the text as it is.
    if (!languages || !text || currentLanguage == languages->currentLanguage) co_return;
    currentLanguage = languages->currentLanguage;
    text->language = currentLanguage == LanguageManager::kThai ? languages->m_oThaiFont : originalFont;
    text->text = languages->GetText(localizingIndex);
}
