/*
 * Turns the pointer's place on the track into a scroll fraction, in the same way for a press and a
 * drag.
 */
#include "editor/GridScrollBar.h"

#include "editor/EditorManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

void GridScrollBar::OnPointerDown(engine::PointerEventData& data) { ScrollTo(data); }

void GridScrollBar::OnDrag(engine::PointerEventData& data) { ScrollTo(data); }

void GridScrollBar::ScrollTo(engine::PointerEventData& data) {
    EditorManager* editor = editorManager.Get();
    auto* track = dynamic_cast<engine::RectTransform*>(transform());
    engine::Vector2 local;
    if (!editor || !track || !engine::UiGeometry::ScreenToLocal(*track, data.position, local)) return;
    const engine::Rect r = track->rect();
    // A track without height would make the division below divide by zero.
    if (r.height <= 0) return;
    // The top of the track is the grid's roof, its bottom the last row.
    editor->scrollValue = engine::Mathf::Clamp01((r.y + r.height - local.y) / r.height);
    // Called after the new value is stored. With r.y = -200, height 400 and local.y = 100 that
    // value is 0.25; a drag past either end is held at 0 or 1.
    editor->SetResolution();
}
