/*
 * Routes the default hooks to the GameMode singleton, which itself serves as the lists.
 */
#include "ui/LanguageManagerHooks.h"

#include "game/GameMode.h"

LocalizedTextLists* LanguageManagerHooks::GameModeLists() { return GameMode::Instance(); }

void LanguageManagerHooks::GameModeRefreshLocalizedText() { GameMode::Instance()->RefreshLocalizedText(); }
