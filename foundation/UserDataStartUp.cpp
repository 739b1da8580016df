// The meta-game's start-up: once the content client has read its catalogue, the collections and the
// reservations are read back and the random picker, the events and the trophies start, in that order.
#include "engine/core/Scene.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "meta/CollectionManager.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"
#include "meta/TrophyManager.h"
#include "services/ServerClient.h"

void UserData::Awake() { ReadStoredLists(); }

void UserData::Start() { StartCoroutine(Co_Start()); }

engine::Routine UserData::Co_Start() {
    loadComplete = false;
    // The content client reports ready in every case, offline included, so this wait ends.
    while (!ServerClient::Instance()->isInitialized()) co_await waitDelay;
    LoadUserData();
    DataAction();
    loadComplete = true;
}

void UserData::LoadUserData() {
    Debug::Log("");
    ReadStoredLists();
}

void UserData::ReadStoredLists() {
    collection_PixelArt = LoadListInt("Collection_PixelArt");
    collection_Jigsaw = LoadListInt("Collection_Jigsaw");
    collection_Bookmark = LoadListInt("Collection_Bookmark");
    usedinfo_LevelSummary = LoadListInt("Usedinfo_Level_Summary");
    usedinfo_JigsawSummary = LoadListInt("Usedinfo_Jigsaw_Summary");
    usedinfo_ThemeSummary = LoadListInt("Usedinfo_Theme_Summary");
}

void UserData::DataAction() {
    CreateCollectionModules();
    CreateUsedInfos();
    RandomManager::Instance()->Initialize();
    EventManager::Instance()->Initialize();
    TrophyManager::Instance()->Initialize();
}

void UserData::CreateCollectionModules() {
    Debug::Log("");
    CollectionManager& collections = *CollectionManager::Instance();
    for (int level : collection_PixelArt) collections.AddCollectionModule_PixelArt(level, true);
    for (int index : collection_Jigsaw) collections.AddCollectionModule_Jigsaw(index, true);
    for (int level : collection_Bookmark) collections.AddCollectionModule_Bookmark(level, true);
}

// Every other value is written when it changes; only the running jigsaw event waits for the background.
void UserData::SaveUserData() {
    Debug::Log("");
    EventManager& events = *EventManager::Instance();
    if (events.currentEvent == SpecialEventType::JIGSAW_PUZZLE) events.SaveEventInfo_Jigsaw();
}

void UserData::OnApplicationPause(bool paused) {
    if (paused) SaveUserData();
}

void UserData::OnClick_ResetUsedInfo() {
    Debug::Log("<color=yellow>[Debug] Reset UsedInfo</color>");
    DeleteUsedInfo_AllLevel();
    DeleteUsedInfo_AllJigsaw();
    usedinfo_LevelSummary.clear();
    usedinfo_JigsawSummary.clear();
    usedinfo_ThemeSummary.clear();
    usedinfo_Level.clear();
    usedinfo_Jigsaw.clear();
    usedinfo_Theme.clear();
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
}
