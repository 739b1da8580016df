/*
 * Computes a horizontal snap position and returns it without moving the content itself.
 */
#include "ui/ScrollRectExtensions.h"

engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(engine::ScrollRect& scrollRect,
                                                                           engine::RectTransform& child) {
    scrollRect.StopMovement();
    engine::RectTransform* view = scrollRect.viewRect();
    child.Refresh();
    if (view) view->Refresh();
    const float viewX = view ? view->localPosition.x : 0;
    // A view at 10 and a child at 200 give -210.
    return {-(viewX + child.localPosition.x), 0};
}
