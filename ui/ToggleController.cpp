/*
 * Links toggles to tabs through currentIndex: OnSelected updates it and RefreshTab shows the tab
 * it names. Awake adds the two listeners in that order, since a refresh that ran first would show
 * the previous tab.
 */
#include "ui/ToggleController.h"

#include "engine/core/GameObject.h"
#include "ui/SelectionSupport.h"

using namespace engine;

void ToggleController::Awake() {
    // Listeners hold a reference they check on each call, so a change after the controller is gone
    // does nothing.
    const Ref<ToggleController> self(this);
    for (const Ref<Toggle>& toggle : _togglesArray) {
        if (!toggle) continue;
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (ToggleController* controller = self.Get()) controller->OnSelected(isOn);
        });
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (ToggleController* controller = self.Get()) controller->RefreshTab(isOn);
        });
    }
    // Here currentIndex is a place in the toggle array, elsewhere a tab index, so the starting
    // toggle's selectionIndex should match its place.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(_togglesArray.size()))
        if (Toggle* first = _togglesArray[static_cast<std::size_t>(currentIndex)].Get()) first->SetIsOn(true);
    // Shows the starting tab even if switching the toggle on raised no change.
    RefreshTab(true);
}

void ToggleController::OnSelected(bool isOn) {
    if (!isOn) return;
    for (const Ref<Toggle>& toggle : _togglesArray) {
        // The first toggle found on decides; without a SelectionSupport it leaves currentIndex
        // unchanged.
        if (!toggle || !toggle->isOn()) continue;
        if (const SelectionSupport* support = toggle->GetComponent<SelectionSupport>()) currentIndex = support->selectionIndex;
        return;
    }
}

void ToggleController::RefreshTab(bool isOn) {
    if (!isOn || currentIndex < 0 || currentIndex >= static_cast<int>(_tabsArray.size())) return;
    for (std::size_t i = 0; i < _tabsArray.size(); ++i)
        if (GameObject* tab = _tabsArray[i].Get()) tab->SetActive(static_cast<int>(i) == currentIndex);
}
