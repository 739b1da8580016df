#pragma once
// The first-visit tutorial popup of the calendar, jigsaw and adventure screens. Closing it (its button or
// the back key) marks the screen's tutorial as seen, so it never opens again, and gives the window name
// back to the screen it stands over.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/PopupType.h"

class Popup;

class EventTutorialSetter final : public engine::Component {
public:
    PopupType popupType = PopupType::TUTORIAL_CALENDAR;
    engine::Ref<Popup> popup;

    void Awake() override;
    void Update() override;
    // The back key: closes the popup while the window name is not blank.
    void BackButton();
    void OnButton_Close();

private:
    bool closed = false;
};
