/*
 * Shows and hides a panel by moving its rectangle and switching its object on or off, with isShown
 * deciding which way a toggle goes.
 */
#include "foundation/DebugPanel.h"

#include "engine/ui/RectTransform.h"

void DebugPanel::Awake() {
    // Comes before Panel_Hide, because Place skips the move while debugPanel is null.
    debugPanel = dynamic_cast<engine::RectTransform*>(transform());
    for (const auto& item : hideItemsInBuild)
        if (engine::GameObject* object = item.Get()) object->SetActive(false);
    if (hideOnAwake) Panel_Hide();
    // Read from the object, so the first toggle is right with hideOnAwake off too.
    isShown = gameObject()->activeSelf();
}

void DebugPanel::Panel_Show() {
    isShown = true;
    Place(showPosition);
    gameObject()->SetActive(true);
}

void DebugPanel::Panel_Hide() {
    isShown = false;
    Place(hidePosition);
    gameObject()->SetActive(false);
}

void DebugPanel::Panel_Toggle() {
    if (isShown) Panel_Hide();
    else Panel_Show();
}

// A panel built without a rectangle has nowhere to slide; it still shows and hides.
void DebugPanel::Place(engine::Vector2 position) {
    if (debugPanel) debugPanel->anchoredPosition = position;
}
