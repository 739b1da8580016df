#pragma once
// Base of the interface's controls (buttons, toggles, input fields, ...): whether the control takes input,
// its target graphic and the tint that graphic shows for the pointer's state over it. A control that is not
// interactable, or that sits under a canvas group that is not, shows the disabled tint and takes no clicks.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // found on the same object when not set

    // Interactable itself and under every canvas group above it (up to one that ignores its parents).
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside; }
    bool isPointerDown() const { return pointerDown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    // Whether the control holds the keyboard (an input field being edited shows the selected tint).
    virtual bool HasSelection() const { return false; }
    // The colour block's tint for a state.
    static Color StateColor(const ColorBlock& block, SelectionState state);
    // Moves the look to `state`: at once when `instant`, else over the colour block's fade duration.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and transitions when it changed (or always, when `force`).
    void EvaluateAndTransition(bool instant, bool force = false);

private:
    bool pointerInside = false;
    bool pointerDown = false;
    bool hasApplied = false;
    SelectionState appliedState = SelectionState::Normal;
};

}  // namespace engine
