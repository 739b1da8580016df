/*
 * Once per Input stage, this takes the pointer's position and buttons, finds the object under it
 * and sends the resulting events to handlers. A single raycast serves all three buttons, the hover
 * and the wheel, and its result is held by handle because handlers run in between. Each button has
 * its own record, which carries the pressed and dragged objects from one frame to the next. Hover
 * follows the primary button alone. Switching the system off closes whatever those records still
 * have open.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : owner(engine) {
    // The input state's hook must run first in the stage, so the pointer is this frame's.
    InputState::Of(owner);
    hookId = owner.AddHook(FrameStage::Input, [this] { Process(); });
    // A record's index is also its button number, which Process relies on when it pairs records
    // with the input state's buttons.
    for (std::size_t i = 0; i < pointers.size(); ++i) pointers[i].button = static_cast<PointerButton>(i);
}

EventSystem::~EventSystem() { owner.RemoveHook(hookId); }

EventSystem& EventSystem::Of(Engine& engine) {
    if (EventSystem* system = engine.GetService<EventSystem>()) return *system;
    engine.SetService(std::make_unique<EventSystem>(engine));
    return *engine.GetService<EventSystem>();
}

EventSystem* EventSystem::current() { return Engine::HasCurrent() ? Engine::Current().GetService<EventSystem>() : nullptr; }

void EventSystem::SetEnabled(bool on) {
    if (on == isEnabled) return;
    // The release runs while the system still counts as enabled, so handlers that ask during it
    // see true.
    if (!on) ReleaseAll();
    isEnabled = on;
}

float EventSystem::DragThresholdPixels() const {
    // The threshold is scaled like a canvas: where the scale factor is 1.5, a setting of 10
    // becomes 15 screen pixels.
    return pixelDragThreshold * Canvas::ScaleFactorFor(CanvasSystem::ScreenSize(), {720, 1280}, 0.5f);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected.Get();
    if (old == object) return;
    // The new selection is stored before the old object is told, so OnDeselect already sees it,
    // and a handler that clears an already empty selection returns at the check above instead of
    // recursing.
    selected = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::Process() {
    if (!isEnabled) return;
    InputState& input = InputState::Of(owner);

    // The object being edited hears of the frame first, so that the text typed this frame reaches it.
    if (GameObject* edited = selected.Get()) {
        if (edited->activeInHierarchy())
            ExecuteEvents::Execute<IUpdateSelectedHandler>(edited, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
        else
            SetSelectedGameObject(nullptr);
    }

    const Vector2 position = input.pointer;
    // The first frame has no earlier position to measure from, so its delta is zero, and
    // ProcessDrag does nothing on a zero delta.
    const Vector2 delta = hasLastPosition ? position - lastPosition : Vector2{};
    lastPosition = position;
    hasLastPosition = true;
    GameObject* over = Raycast(position);
    hovered = over;
    for (PointerEventData& data : pointers) {
        data.position = position;
        data.delta = delta;
        data.scrollDelta = {};
        data.pointerCurrentRaycast = over;
        data.used = false;
    }

    // A handler may take the hit object away (a tap that unloads its screen): it is looked up again each time.
    const Ref<GameObject> hit(over);
    PointerEventData& primary = pointers[0];
    // Buttons go before drags: a press zeroes the record's delta, so no drag starts in that frame,
    // and a release clears the drag target, so a finished drag gets no further move.
    ProcessButton(primary, input.pressed(0), input.released(0), hit.Get());
    HandleEnterExit(primary, hit.Get());
    ProcessDrag(primary);
    for (int button = 1; button < 3; ++button) {
        PointerEventData& data = pointers[static_cast<std::size_t>(button)];
        ProcessButton(data, input.pressed(button), input.released(button), hit.Get());
        ProcessDrag(data);
    }

    // The wheel goes to the nearest scroll taker at or above the hit object, so a list scrolls
    // even when the pointer is over one of its items.
    if (input.wheel != Vector2{}) {
        primary.scrollDelta = input.wheel;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.Get(), [&](IScrollHandler& h) { h.OnScroll(primary); });
    }
}

void EventSystem::ProcessButton(PointerEventData& data, bool pressed, bool released, GameObject* over) {
    const Ref<GameObject> hit(over);
    // A press and its release in one frame still make a click.
    if (pressed) ProcessPress(data, hit);
    if (released) ProcessRelease(data, hit);
}

// Ends every open press and drag without a click, then the hover and the selection.
void EventSystem::ReleaseAll() {
    for (PointerEventData& data : pointers) {
        if (GameObject* pressedObject = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(pressedObject, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The drag target is set at the press already, so only the dragging flag tells whether a
        // begin was sent that needs its end.
        if (GameObject* dragged = data.pointerDrag.Get(); dragged && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.pointerPress = data.rawPointerPress = data.pointerDrag = nullptr;
        data.dragging = data.eligibleForClick = false;
    }
    // A null target gives an empty new chain, so each object still in the hovered chain is left.
    HandleEnterExit(pointers[0], nullptr);
    hovered = nullptr;
    SetSelectedGameObject(nullptr);
}

}  // namespace engine
