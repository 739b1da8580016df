#pragma once
// The grid's scroll bar: a press or a drag along its track takes the view to that height of the grid (the
// mouse wheel moves it in steps); the editor's thumb shows where the view stands.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

class EditorManager;

class GridScrollBar final : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    engine::Ref<EditorManager> editorManager;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    void ScrollTo(engine::PointerEventData& data);
};
