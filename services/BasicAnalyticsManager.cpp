/*
 * Makes sure one object carries the basic analytics agent and initializes the service on it.
 * Initialize first looks for an object it already holds, then for a root object of the service's
 * name, and only then builds one from the template. The service itself is initialized only for a
 * newly built object.
 */
#include "services/BasicAnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/services/Analytics.h"
#include "foundation/Debug.h"

void BasicAnalyticsManager::Initialize() {
    Debug::Log("<color=#EC46EB>{0} {1}</color>", engine::BasicAnalytics::kServiceName, engine::BasicAnalytics::kVersion);
    if (basicAnalyticsObject) return;
    // One of the service's name already there (kept from an earlier start of the scene) is the service's.
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name == engine::BasicAnalytics::kObjectName) {
                basicAnalyticsObject = root;
                return;
            }
    engine::GameObject* object = engine::Templates::Instantiate(basicAnalyticsTemplate);
    if (!object) {
        Debug::LogWarning("No template {0}: the basic analytics service is not started", basicAnalyticsTemplate);
        return;
    }
    // The search above goes by this name, so without it a later start would build a second object.
    object->name = engine::BasicAnalytics::kObjectName;
    engine::SceneManager::DontDestroyOnLoad(object);
    basicAnalyticsObject = object;
    // The template may already carry the agent; one is added only when it does not.
    auto* agent = object->GetComponent<engine::BasicAnalyticsAgent>();
    if (!agent) agent = object->AddComponent<engine::BasicAnalyticsAgent>();
    engine::BasicAnalytics::Initialize(*agent);
}
