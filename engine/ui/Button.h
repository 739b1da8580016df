#pragma once
// A standard push button: a click (down and up on it with the primary button, no drag in between) raises
// onClick while it is interactable; its target graphic is tinted by the pointer's state.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
