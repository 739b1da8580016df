// Press, release, click, drag, enter and exit of one pointer button.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace EE = ExecuteEvents;

void EventSystem::ProcessPress(PointerEventData& data, const Ref<GameObject>& over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // A finger lands without hovering first: what it lands on is entered before it is pressed.
    if (data.button == PointerButton::Left && over.Get() != data.pointerEnter.Get()) HandleEnterExit(data, over.Get());

    // Pressing anywhere but the object being edited ends its editing.
    if (EE::GetEventHandler<IDeselectHandler>(over.Get()) != selected.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = EE::ExecuteHierarchy<IPointerDownHandler>(over.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = EE::GetEventHandler<IPointerClickHandler>(over.Get());
    data.clickCount = 1;
    data.pointerPress = pressed;
    data.rawPointerPress = over.Get();
    data.pointerDrag = EE::GetEventHandler<IDragHandler>(over.Get());
    if (GameObject* drag = data.pointerDrag.Get())
        EE::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, const Ref<GameObject>& over) {
    // A finger that slid off in the frame it lifted has left the button before it lets go of it.
    if (data.button == PointerButton::Left && over.Get() != data.pointerEnter.Get()) HandleEnterExit(data, over.Get());
    EE::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* pressed = data.pointerPress.Get();
    // A click needs the release on the very object that took the press, with no drag taken over between.
    if (pressed && data.eligibleForClick && EE::GetEventHandler<IPointerClickHandler>(over.Get()) == pressed)
        EE::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = data.rawPointerPress = nullptr;
    if (GameObject* dragged = data.pointerDrag.Get(); dragged && data.dragging)
        EE::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || data.delta == Vector2{}) return;
    if (!data.dragging) {
        const float threshold = DragThresholdPixels();
        const bool far = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            EE::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The drag belongs to its taker from now on: the pressed object lets go and will give no click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != drag) {
        EE::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = data.rawPointerPress = nullptr;
    }
    if ((drag = data.pointerDrag.Get()))
        EE::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == data.pointerEnter.Get() && newEnter) return;
    std::vector<GameObject*> newChain;
    for (GameObject* at = newEnter; at; at = at->parent()) newChain.push_back(at);
    // Objects still under the pointer keep their hover: only those left behind hear of the exit.
    for (const Ref<GameObject>& old : hoveredChain) {
        GameObject* object = old.Get();
        if (object && std::find(newChain.begin(), newChain.end(), object) == newChain.end())
            EE::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    std::vector<Ref<GameObject>> oldChain = std::move(hoveredChain);
    hoveredChain.clear();
    data.pointerEnter = newEnter;
    for (GameObject* object : newChain) {
        const bool wasIn = std::any_of(oldChain.begin(), oldChain.end(), [&](const Ref<GameObject>& r) { return r.Get() == object; });
        if (!wasIn) EE::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        hoveredChain.emplace_back(object);
    }
}

}  // namespace engine
