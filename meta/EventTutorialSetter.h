#pragma once
// The first-visit tutorial popup of the calendar, the jigsaw and the adventure screens: it registers as the
// open event tutorial, closes on its button or the back key, and on closing stores that its screen's
// tutorial was seen and asks for that screen's window again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/PopupType.h"

class Popup;

class EventTutorialSetter final : public engine::Component {
public:
    PopupType popupType = PopupType::NONE;
    engine::Ref<Popup> popup;

    void Awake() override;
    void Update() override;
    void BackButton();
    void OnButton_Close();
};
