/*
 * Extends a toggle's state change to the graphics listed by its SelectionSupport. Awake finds that
 * support, and DoStateTransition reads the list anew each time.
 */
#include "ui/ToggleMultiTarget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

using namespace engine;

const std::vector<Ref<Graphic>>& ToggleMultiTarget::targetGraphics() const {
    // Gives the returned reference something lasting to point to when there is no support.
    static const std::vector<Ref<Graphic>> none;
    const SelectionSupport* support = selectionSupport.Get();
    return support ? support->GetTargetGraphics() : none;
}

void ToggleMultiTarget::Awake() {
    Toggle::Awake();
    // A support set beforehand is kept. Until one is set, transitions reach only the toggle's own
    // graphics.
    if (!selectionSupport) selectionSupport = GetComponent<SelectionSupport>();
}

void ToggleMultiTarget::DoStateTransition(SelectionState state, bool instant) {
    Toggle::DoStateTransition(state, instant);
    const auto& targets = targetGraphics();
    if (targets.empty()) return;
    const Color tint = StateColor(colors, state);
    for (const Ref<Graphic>& target : targets)
        if (Graphic* graphic = target.Get()) graphic->CrossFadeColor(tint, instant ? 0.f : colors.fadeDuration, true, true);
}
