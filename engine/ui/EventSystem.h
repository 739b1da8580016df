#pragma once
// The interface's input: an Engine service that each frame, right after the input stage has read the
// platform (or the script), finds what the pointer is over and tells the components there. What the pointer
// hits is the topmost raycast-target graphic under it, over the canvases in drawing order (the last drawn is
// on top), skipping inactive objects, disabled graphics, what a mask clips away and what a canvas group keeps
// from blocking; a full-screen graphic (a popup's dim background) therefore takes every tap meant for what
// lies under it. Down and up on the same target make a click; moving further than the drag threshold while
// pressed starts a drag, which goes to the nearest drag taker at or above the pressed object (a scroll view
// around a button takes it, and the button then gets its up at once and gives no click).
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;
class GameObject;

class EventSystem final {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The engine's service, made (with its input hook, after the input state's) on first use. Every
    // canvas that is shown makes sure it exists.
    static EventSystem& Of(Engine& engine);
    static EventSystem* current();  // of the current engine; null when none was made

    // Switched off, the interface takes no pointer events (the pressed and hovered objects are released).
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on);

    // How far (in pixels of the reference 720 x 1280 screen) the pointer moves before a press becomes a
    // drag; on another screen the distance grows and shrinks with the canvas scale.
    float pixelDragThreshold = 10;
    float DragThresholdPixels() const;

    // The objects whose graphics are under the screen point, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screen) const;
    GameObject* Raycast(Vector2 screen) const;

    // The object that has the keyboard (an input field being edited), or null.
    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // The record of the primary button's pointer (what it presses, hovers and drags).
    const PointerEventData& pointerData() const { return pointers[0]; }
    bool IsPointerOverGameObject() const { return hovered.Get() != nullptr; }

    // One frame of pointer processing; the input hook calls it.
    void Process();

private:
    void ProcessButton(PointerEventData& data, bool pressed, bool released, GameObject* over);
    // The hit object is held by handle: a handler may take it away.
    void ProcessPress(PointerEventData& data, const Ref<GameObject>& over);
    void ProcessRelease(PointerEventData& data, const Ref<GameObject>& over);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ReleaseAll();
    struct HitWalk;
    static void CollectHits(GameObject* object, HitWalk& walk, bool blocking);

    Engine& owner;
    int hookId = 0;
    bool isEnabled = true;
    std::array<PointerEventData, 3> pointers;
    Ref<GameObject> hovered;
    std::vector<Ref<GameObject>> hoveredChain;  // the entered object and those above it, leaf first
    Ref<GameObject> selected;
    Vector2 lastPosition;
    bool hasLastPosition = false;
};

}  // namespace engine
