#pragma once
// Opens a popup from its template under a parent, with the side panels that come with it, and closes or
// hides it again. It remembers every popup it opened that is still up, so that closing one popup closes
// that one, whichever of them was opened last.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {
class Transform;
}

class Popup;
class PopupSlider;

class PopupOpener : public engine::Component {
public:
    engine::Ref<engine::Transform> defaultParent;
    std::string popupPrefabPath;                   // the template's path; empty: popupPrefab
    engine::Templates::Factory popupPrefab;        // the template held by the opener itself
    engine::Ref<Popup> popupInScene;               // a popup that already stands in the scene
    engine::Ref<PopupSlider> popupSliderTop, popupSliderBottom;
    engine::Ref<Popup> _popup;                     // the popup it opened last that is still up

    virtual void OpenPopup();
    // Closes the popup opened last, and the side panels.
    virtual void ClosePopup();
    virtual void ActivePopup();
    virtual void DeactivePopup();
    virtual void OpenPopup(engine::Transform* parent, PopupSlider* top, PopupSlider* bottom);
    virtual void ActivatePopup(engine::Transform* parent, Popup* popup, PopupSlider* top, PopupSlider* bottom);
    // Closes exactly `popup` (a popup's controller closes itself this way), and the side panels.
    virtual void ClosePopup(Popup* popup);

private:
    void Show(Popup& popup, engine::Transform* parent, PopupSlider* top, PopupSlider* bottom);
    void HideSliders();
    // Forgets popups that are gone or going, and points _popup at the one opened last of the rest.
    void ForgetClosed();

    std::vector<engine::Ref<Popup>> openedPopups;
};
