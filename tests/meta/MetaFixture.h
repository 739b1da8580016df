#pragma once
// The meta-game's managers as the game scene holds them (the player data store, the game manager with the
// level count and summary, the game mode, the level gate, the picker, the events, the timer, the trophies,
// the collections and the reward hand-over), on the fresh engine of EngineTest and its in-memory store.
// A run starts through the player data store's own start-up; a restart throws the managers away and
// builds them again on the same store, as a new launch of the game does.
//
// The game has 400 levels, every tenth a pixel-art level; the summary lists those, a reward level every
// 7th and a hard level every 11th. The content client's catalogue holds four themes of pictures.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "foundation/CsvValue.h"
#include "tests/support/TestEngine.h"

class CollectionManager;
class EventManager;
class EventTime;
class GameManager;
class GameMode;
class RandomManager;
class RewardManager;
class ServerClient;
class TrophyManager;
class TutorialManager;
class UserData;

class MetaTest : public EngineTest {
protected:
    static constexpr int kLevelCount = 400;

    MetaTest();
    explicit MetaTest(std::unique_ptr<engine::Clock> clock);
    ~MetaTest() override;

    // Builds the managers (a run that has not started yet).
    void Build();
    // The player data store's start-up, to loadComplete.
    void StartRun();
    // The app is closed and launched again at `now`.
    void RestartAt(const engine::DateTime& now);
    virtual void SetNow(const engine::DateTime& now);
    engine::DateTime Now() const;

    // A won level of the kind the game mode says, as the board's last goal bubble ends it.
    void WinLevel(int level);

    // The content client's catalogue: rows of "No" and "Theme".
    static CsvRows Catalogue();
    static std::vector<std::string> Stored(const std::string& key);

    engine::GameObject* root = nullptr;
    UserData* user = nullptr;
    GameManager* game = nullptr;
    GameMode* mode = nullptr;
    TutorialManager* tutorials = nullptr;
    RandomManager* picker = nullptr;
    EventManager* events = nullptr;
    EventTime* timer = nullptr;
    TrophyManager* trophies = nullptr;
    CollectionManager* collections = nullptr;
    RewardManager* rewards = nullptr;
    ServerClient* client = nullptr;
    std::vector<int> started;  // the levels the gate started
};
