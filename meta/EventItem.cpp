/*
 * Gives the event builders their way to the shared managers, asking each class for its instance at
 * every call, so that no pointer is kept in the builder.
 */
#include "meta/EventItem.h"

#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/GameThemes.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

GameManager* EventItem::gameManager() const { return GameManager::Instance(); }
EventManager* EventItem::eventManager() const { return EventManager::Instance(); }
RandomManager* EventItem::randomManager() const { return RandomManager::Instance(); }
UserData* EventItem::userData() const { return UserData::Instance(); }
GameThemes* EventItem::gameThemes() const { return GameThemes::Instance(); }
GameMode* EventItem::gameMode() const { return GameMode::Instance(); }
