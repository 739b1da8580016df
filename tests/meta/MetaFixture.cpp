/*
 * Builds the managers of the meta-game under one root object, with no scene loaded, and drives
 * them through starts, restarts and wins. Build wires the objects and fills in test data, and
 * StartRun then steps frames until the player data is loaded, which a test needs before it looks
 * at events. RestartAt imitates closing and reopening the app: it destroys the root with
 * everything under it and builds a new set, while the stored data carries over. The member
 * pointers therefore change at each restart.
 */
#include "tests/meta/MetaFixture.h"

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "foundation/LevelSummary.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/GameThemes.h"
#include "game/TutorialManager.h"
#include "meta/CollectionManager.h"
#include "meta/EventManager.h"
#include "meta/EventTime.h"
#include "meta/RandomManager.h"
#include "meta/RewardManager.h"
#include "meta/TrophyManager.h"
#include "scenes/MetaManagers.h"
#include "scenes/TrophyTemplate.h"
#include "services/ServerClient.h"

MetaTest::MetaTest() { Build(); }

MetaTest::MetaTest(std::unique_ptr<engine::Clock> clock) : EngineTest(std::move(clock)) { Build(); }

MetaTest::~MetaTest() = default;

// Makes 32 rows, eight per theme and numbered straight through: hobby has 1 to 8, garden life 9 to
// 16, fashion 17 to 24 and money 25 to 32.
CsvRows MetaTest::Catalogue() {
    CsvRows rows;
    const char* themes[] = {"hobby", "garden life", "fashion", "money"};
    int number = 1;
    for (const char* theme : themes)
        for (int i = 0; i < 8; ++i) rows.push_back({{"No", number++}, {"Theme", theme}, {"Video", 0}});
    return rows;
}

void MetaTest::Build() {
    engine::Ui::Install();
    scenes::RegisterTrophyTemplate();
    root = engine::GameObject::Create("Managers");
    user = engine::GameObject::Create("UserData", root)->AddComponent<UserData>();
    game = engine::GameObject::Create("GameManager", root)->AddComponent<GameManager>();
    game->runStartUp = false;
    game->levelCount = kLevelCount;
    // Only levels with something special get a summary. Level 70 is a pixel level with a reward,
    // 77 a hard level with a reward, and level 1 has no entry.
    for (int level = 1; level <= kLevelCount; ++level) {
        const bool pixel = level % 10 == 0, reward = level % 7 == 0, hard = level % 11 == 0;
        if (pixel || reward || hard) game->levelSummaries.emplace_back(level, hard ? 1 : 0, reward ? 20 : 0, "x0000", pixel);
    }
    engine::GameObject* modeObject = engine::GameObject::Create("GameMode", root);
    GameThemes* themes = modeObject->AddComponent<GameThemes>();
    themes->button_jigsaw.resize(3);
    mode = modeObject->AddComponent<GameMode>();
    mode->localizedText_JigsawThemes = {"Hobby", "Garden Life", "Fashion", "Money"};
    mode->localizedText_TimeUnits = {"d", "h", "m", "s"};
    tutorials = modeObject->AddComponent<TutorialManager>();
    // Every level start reports its level to the analytics: that is where the fixture reads the levels the
    // gate started. Only the start is the meta-game's; the level itself (whose board this fixture has not)
    // is never played.
    game->levelHooks.sdkManagerSendAnalytics_I_Scene_Play = [this] {
        started.push_back(game->level);
        game->StopAllCoroutines();
        game->inGame = false;
    };
    picker = engine::GameObject::Create("RandomManager", root)->AddComponent<RandomManager>();
    // Offline and without a data folder: ready at once; the catalogue is the test's.
    client = scenes::BuildContentClient(root);
    // The catalogue has to be in place before the first frame of the start-up, when the events
    // pick their pictures from it.
    client->metaInfo = Catalogue();
    events = engine::GameObject::Create("EventManager", root)->AddComponent<EventManager>();
    timer = engine::GameObject::Create("EventTime", root)->AddComponent<EventTime>();
    trophies = engine::GameObject::Create("TrophyManager", root)->AddComponent<TrophyManager>();
    trophies->trophyParent = engine::GameObject::Create("Shelf", root, true);
    collections = engine::GameObject::Create("CollectionManager", root)->AddComponent<CollectionManager>();
    for (std::size_t tab = 0; tab < collections->tabParentArray.size(); ++tab)
        collections->tabParentArray[tab] = engine::GameObject::Create("Tab" + std::to_string(tab), root, true);
    rewards = engine::GameObject::Create("RewardManager", root)->AddComponent<RewardManager>();
}

// Gives the start-up at most five frames. A failed ASSERT leaves only this function, so the
// calling test runs on after the failure is recorded.
void MetaTest::StartRun() {
    for (int frame = 0; frame < 5 && !user->loadComplete; ++frame) Step();
    ASSERT_TRUE(user->loadComplete) << "the start-up never completed";
}

// The clock is set before Build, so the new managers see only the new time. Pointers a test took
// to objects under the old root are dead after this call.
void MetaTest::RestartAt(const engine::DateTime& now) {
    engine::GameObject::DestroyImmediate(root);
    root = nullptr;
    started.clear();
    SetNow(now);
    Build();
    StartRun();
}

// Moves the clock without running a frame; nothing reacts until the test steps or ticks the timer.
// A fixture with another kind of clock overrides this, and RestartAt then uses the override.
void MetaTest::SetNow(const engine::DateTime& now) { clock().SetLocalNow(now); }

engine::DateTime MetaTest::Now() const { return engine::Engine::Current().clock().LocalNow(); }

// Puts the game into the state of a level just won and reports it to the events without playing a
// board. The clear flag is taken back afterwards, so it does not leak into later steps of the
// test.
void MetaTest::WinLevel(int level) {
    game->level = level;
    game->isPixelLevel = picker->IsPixelLevel(level);
    game->clear = true;
    game->SetEventClear();
    game->clear = false;
}

std::vector<std::string> MetaTest::Stored(const std::string& key) { return UserData::LoadListString(key); }
