/*
 * Polls the preference store on every update and switches the plate only when its state differs.
 */
#include "ui/SaveNotice.h"

#include "engine/store/PlayerPrefs.h"

void SaveNotice::Update() {
    engine::GameObject* plate = notice.Get();
    if (!plate) return;
    const bool shown = engine::PlayerPrefs::Store().State() == engine::PrefStoreState::NotSaving;
    if (plate->activeSelf() != shown) plate->SetActive(shown);
}
