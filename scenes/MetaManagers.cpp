/*
 * Builds the meta-game's object tree: each manager gets a child object of its own under the given
 * parent, with its component added on the spot. The trophy template is registered before the
 * managers are made. The content client puts its workers and itself on one shared object, and the
 * player data store comes after everything else.
 */
#include "scenes/MetaManagers.h"

#include "engine/core/GameObject.h"
#include "foundation/UserData.h"
#include "meta/CollectionManager.h"
#include "meta/EventManager.h"
#include "meta/EventTime.h"
#include "meta/RandomManager.h"
#include "meta/RewardManager.h"
#include "meta/TrophyManager.h"
#include "scenes/TrophyTemplate.h"
#include "services/DataFileLoader.h"
#include "services/FileDownloader.h"
#include "services/MetaDownloader.h"
#include "services/ServerClient.h"

namespace scenes {

void BuildMetaManagers(engine::GameObject* managers) {
    using engine::GameObject;
    RegisterTrophyTemplate();
    GameObject::Create("RandomManager", managers)->AddComponent<RandomManager>();
    GameObject::Create("EventManager", managers)->AddComponent<EventManager>();
    GameObject::Create("EventTime", managers)->AddComponent<EventTime>();
    GameObject* trophies = GameObject::Create("TrophyManager", managers);
    GameObject* shelf = GameObject::Create("TrophyShelf", trophies, true);
    // Switched off before the trophy manager gets it, so what is parented here stays out of sight.
    shelf->SetActive(false);
    trophies->AddComponent<TrophyManager>()->trophyParent = shelf;
    GameObject::Create("CollectionManager", managers)->AddComponent<CollectionManager>();
    GameObject::Create("RewardManager", managers)->AddComponent<RewardManager>();
    BuildContentClient(managers);
    // Last: its start-up, in the first frame, finds every manager it starts in place.
    GameObject::Create("UserData", managers)->AddComponent<UserData>();
}

ServerClient* BuildContentClient(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("ServerClient", parent);
    object->AddComponent<MetaDownloader>();
    object->AddComponent<FileDownloader>();
    object->AddComponent<DataFileLoader>();
    // Added after its three workers, so they are already on the object when the client arrives.
    return object->AddComponent<ServerClient>();
}

}  // namespace scenes
