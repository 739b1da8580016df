#pragma once
// The plain base of the event builders: each kind of event has one builder that makes a new event
// (CreateEvent), restores a stored one (LoadEvent), installs the record on the event manager and writes its
// stored entries (StartEvent), and writes progress back (SaveEvent). A builder holds no state of its own.
#include "meta/EventTypes.h"

class EventManager;
class GameManager;
class GameMode;
class GameThemes;
class RandomManager;
class UserData;

class EventItem {
public:
    EventItemType eventType = EventItemType::NONE;

    explicit EventItem(EventItemType type) : eventType(type) {}

    GameManager* gameManager() const;
    EventManager* eventManager() const;
    RandomManager* randomManager() const;
    UserData* userData() const;
    GameThemes* gameThemes() const;
    GameMode* gameMode() const;
};
