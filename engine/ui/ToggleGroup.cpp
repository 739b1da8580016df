/*
 * Holds weak membership of toggles and enforces the one-on rule together with Toggle::Set, which
 * calls back into NotifyToggleOn and AnyTogglesOn. Toggles join and leave as they are enabled and
 * disabled, and their order is the order of registration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list, so a change event that registers or unregisters a toggle does not
// disturb a loop over it.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t.Get(); });
    if (std::none_of(toggles.begin(), toggles.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles, [toggle](const Ref<Toggle>& t) { return !t.Get() || t.Get() == toggle; });
}

// The caller's own flag must already be on: each SetIsOn(false) below asks AnyTogglesOn, and would
// be refused if it found none. Toggles already off return early without an event.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Members()) {
        if (other == toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const std::vector<Toggle*> members = Members();
    return std::any_of(members.begin(), members.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Otherwise Toggle::Set would turn the last one back on.
    allowSwitchOff = true;  // switching all off is the caller's explicit wish
    for (Toggle* t : Members()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = Members();
    if (allowSwitchOff || members.empty() || AnyTogglesOn()) return;
    // Goes through SetIsOn, so listeners hear of this choice as of a click.
    members.front()->SetIsOn(true);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
