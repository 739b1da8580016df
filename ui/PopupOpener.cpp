/*
 * Creates a popup or takes one from the scene, shows it with its side panels and closes it again.
 * OpenPopup and ActivatePopup differ in where the popup comes from and meet in Show. The list
 * openedPopups keeps the popups that are up and _popup points at the current one; ForgetClosed
 * brings the two back in step around every open and close.
 */
#include "ui/PopupOpener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"
#include "ui/Popup.h"
#include "ui/PopupSlider.h"
#include "ui/UIManager.h"

namespace {

// A given parent wins over the canvas. The result is still null when no canvas is found, so
// callers have to check it.
engine::Transform* OrCanvas(engine::Transform* parent) {
    if (parent) return parent;
    engine::GameObject* canvas = Popup::FindCanvas();
    return canvas ? canvas->transform() : nullptr;
}

void HideSlider(const engine::Ref<PopupSlider>& slider) {
    // A panel that is already off is left alone, so no close animation or wait is started on it.
    if (PopupSlider* s = slider.Get(); s && s->gameObject()->activeSelf()) s->Hide();
}

}  // namespace

void PopupOpener::OpenPopup() { OpenPopup(defaultParent.Get(), popupSliderTop.Get(), popupSliderBottom.Get()); }

void PopupOpener::ActivePopup() {
    ActivatePopup(defaultParent.Get(), popupInScene.Get(), popupSliderTop.Get(), popupSliderBottom.Get());
}

void PopupOpener::OpenPopup(engine::Transform* parent, PopupSlider* top, PopupSlider* bottom) {
    parent = OrCanvas(parent);
    engine::GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    engine::GameObject* instance = nullptr;
    // A path takes precedence over the factory. With neither set the instance stays null and is
    // handled below as a missing popup.
    if (popupPrefabPath.empty()) {
        if (popupPrefab) instance = popupPrefab(parentObject);
    } else {
        instance = engine::Templates::Instantiate(popupPrefabPath, parentObject);
    }
    Popup* popup = instance ? instance->GetComponent<Popup>() : nullptr;
    if (!popup) {
        // The template exists but carries no Popup, so nothing could close it later; it is removed
        // at once.
        if (instance) engine::GameObject::Destroy(instance);
        Debug::LogWarning("Can Not Find Popup : " + gameObject()->name);
        // The window name was changed for this popup; left so, the back key would answer to a popup that
        // is not there.
        UIManager::Instance()->RestoreWindowForMissingPopup();
        return;
    }
    // Show puts the background under this parent at the popup's sibling index, which fits only if
    // the popup has the same parent.
    if (parentObject && instance->parent() != parentObject) instance->SetParent(parentObject, false);
    Show(*popup, parent, top, bottom);
}

void PopupOpener::ActivatePopup(engine::Transform* parent, Popup* popup, PopupSlider* top, PopupSlider* bottom) {
    if (!popup) {
        Debug::LogWarning("Can Not Find Popup : " + gameObject()->name);
        UIManager::Instance()->RestoreWindowForMissingPopup();
        return;
    }
    Show(*popup, OrCanvas(parent), top, bottom);
}

void PopupOpener::Show(Popup& popup, engine::Transform* parent, PopupSlider* top, PopupSlider* bottom) {
    // Has to run before the popup is entered in the list: one coming back from a hide is still
    // inactive here and would be dropped again.
    ForgetClosed();
    // A popup that is still up may be shown again; it keeps its one entry.
    if (std::find(openedPopups.begin(), openedPopups.end(), &popup) == openedPopups.end())
        openedPopups.emplace_back(&popup);
    _popup = &popup;
    // The open animation grows it from nothing.
    popup.transform()->localScale = engine::Vector3::Zero();
    popup.gameObject()->SetActive(true);
    if (parent)
        popup.Open(parent);
    else
        popup.Open();
    for (PopupSlider* slider : {top, bottom})
        if (slider) slider->gameObject()->SetActive(true);
}

void PopupOpener::ClosePopup() {
    ForgetClosed();
    ClosePopup(_popup.Get());
}

void PopupOpener::ClosePopup(Popup* popup) {
    // A null or inactive popup is passed over, but the side panels are hidden all the same.
    if (popup && popup->gameObject()->activeSelf()) popup->Close();
    // Close sets the closing flag at once, so the popup leaves the list now, though it stays on
    // screen for its destroyTime. With A and then B open, closing A leaves _popup at B, and
    // closing B makes it A.
    ForgetClosed();
    HideSliders();
}

void PopupOpener::DeactivePopup() {
    ForgetClosed();
    if (Popup* popup = _popup.Get(); popup && popup->gameObject()->activeSelf()) popup->Hide();
    // Hide raises the same flag as Close, so the hidden popup is dropped here before its object is
    // switched off.
    ForgetClosed();
    HideSliders();
}

void PopupOpener::HideSliders() {
    HideSlider(popupSliderTop);
    HideSlider(popupSliderBottom);
}

void PopupOpener::ForgetClosed() {
    std::erase_if(openedPopups, [](const engine::Ref<Popup>& p) {
        return !p || p->isClosing() || !p->gameObject()->activeSelf();
    });
    _popup = openedPopups.empty() ? engine::Ref<Popup>() : openedPopups.back();
}
