/*
 * Passes a toggle's tick on to LanguageManager as a language switch and ignores unticks.
 */
#include "ui/LanguageSetter.h"

#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "game/GameManager.h"
#include "ui/LanguageManager.h"

void LanguageSetter::Selected(bool isOn) {
    if (!isOn) return;
    if (gameObject()->activeInHierarchy())
        if (GameManager* game = GameManager::Instance(); game && game->audioManager) game->audioManager->PopSoundPlay();
    // LanguageSet may tick this toggle again; that inner call finds the language current and
    // returns.
    if (LanguageManager* languages = LanguageManager::Instance()) languages->LanguageSet(languageIndex);
}
