/*
 * Initialises the social SDK when needed and then reports the app as activated. Initialize and
 * ActivateApp may run in either order, because both ask IsInitialized before they call Init.
 */
#include "services/SocialManager.h"

#include "engine/core/Object.h"
#include "foundation/Debug.h"

void SocialManager::Initialize() {
    Debug::Log("<color=#EC46EB>{0} {1}</color>", engine::Social::kServiceName, engine::Social::kSdkVersion);
    if (engine::Social::IsInitialized()) {
        engine::Social::ActivateApp();
        return;
    }
    // Init may answer after the component is destroyed, so its callbacks go through a Ref and then
    // do nothing.
    engine::Ref<SocialManager> self = this;
    engine::Social::Init(
        [self] {
            if (SocialManager* m = self.Get()) m->InitCallback();
        },
        [self](bool shown) {
            if (SocialManager* m = self.Get()) m->OnHideUnity(shown);
        });
}

void SocialManager::InitCallback() {
    if (engine::Social::IsInitialized()) engine::Social::ActivateApp();
    else Debug::Log("Failed to Initialize the Social SDK");
}

void SocialManager::OnHideUnity(bool /*isGameShown*/) {}

void SocialManager::ActivateApp() {
    engine::Social::SetAutoLogAppEventsEnabled(false);
    if (engine::Social::IsInitialized()) {
        engine::Social::ActivateApp();
        return;
    }
    engine::Social::Init(
        [] {
            // The callback running does not prove success, so the state is asked again. It
            // captures nothing and works without the component.
            if (engine::Social::IsInitialized()) engine::Social::ActivateApp();
        },
        {});
}

void SocialManager::SendEvent(const std::string& /*eventName*/, const engine::TextMap& /*values*/) {
    (void)engine::Social::IsInitialized();
}
