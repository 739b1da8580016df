/*
 * Sets up the content, works out its full length, and turns scroll movement into recycled and
 * newly made cells. A change of position reaches OnScrolled through the listener added in Awake;
 * cells that left one end move to the other, and then whatever is still uncovered is filled. The
 * edge functions map all four directions onto one axis that grows in list order, so the loops
 * compare plain numbers. CellsHeadEdge and CellsTailEdge need at least one live cell.
 */
#pragma once
// The recycling list's set-up, reload and scroll handling, and the edges it compares.
#include "ui/BaseController.h"

template <class T>
void BaseController<T>::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    scrollRect = GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = Content();
    if (!content) return;
    // The content hangs from the list's start edge.
    if (vertical()) {
        content->anchorMin = scrollReverse ? engine::Vector2{0, 0} : engine::Vector2{0, 1};
        content->anchorMax = scrollReverse ? engine::Vector2{1, 0} : engine::Vector2{1, 1};
    } else {
        content->anchorMin = scrollReverse ? engine::Vector2{1, 0} : engine::Vector2{0, 0};
        content->anchorMax = scrollReverse ? engine::Vector2{1, 1} : engine::Vector2{0, 1};
    }
    content->pivot = {0, 1};
    content->anchoredPosition = {};
    // Across the scroll axis the anchors are stretched, so a zero delta gives the content its
    // parent's full extent; ReloadData sets the length along the axis.
    content->sizeDelta = {};
    // The lambda captures this, so the id is kept for OnDestroy to unhook it before the component
    // goes.
    scrolledListener = scrollRect->onValueChanged.AddListener([this](engine::Vector2 pos) { OnScrolled(pos); });
}

template <class T>
void BaseController<T>::OnDestroy() {
    if (engine::ScrollRect* view = scrollRect.Get(); view && scrolledListener) view->onValueChanged.RemoveListener(scrolledListener);
    scrolledListener = 0;
}

template <class T>
void BaseController<T>::ReloadData(bool isReset) {
    engine::RectTransform* content = Content();
    engine::RectTransform* view = rectTransform.Get();
    if (!content || !view) return;
    float length = vertical() ? static_cast<float>(contentPadding.top + contentPadding.bottom)
                              : static_cast<float>(contentPadding.left + contentPadding.right);
    // Spacing counts only between items: three of 200 with spacing 20 come to 640 without padding,
    // and a viewport of 1000 then raises the length to 1000.
    for (int i = 0; i < static_cast<int>(cellData.size()); ++i) length += GetCellSize(i) + (i > 0 ? spacing : 0);
    const float viewLength = Along(view->size());
    if (length <= viewLength) length = viewLength;
    (vertical() ? content->sizeDelta.y : content->sizeDelta.x) = length;

    if (isReset) {
        for (const auto& cell : cells)
            if (BaseCell<T>* live = cell.Get()) engine::GameObject::Destroy(live->gameObject());
        cells.clear();
        // The start anchor doubles as the normalized start position: (0, 1) is the top of a
        // vertical list, (1, 0) the right end of a reversed horizontal one.
        const engine::Vector2 start = content->anchorMin;
        scrollRect->SetNormalizedPosition(start);
        // Runs OnScrolled, which fills the emptied list, even if setting the position raised no
        // event.
        scrollRect->onValueChanged.Invoke(start);
    } else {
        UpdateCells();
        FillCells();
    }
}

// ReuseCells takes only the direction from the difference, not the distance; the old position is
// therefore replaced last.
template <class T>
void BaseController<T>::OnScrolled(engine::Vector2 pos) {
    ReuseCells(pos - scrollPosition);
    FillCells();
    scrollPosition = pos;
}

template <class T>
void BaseController<T>::ReuseCells(engine::Vector2 scrollVector) {
    DropDeadCells();
    if (cells.empty()) return;
    float v = vertical() ? scrollVector.y : scrollVector.x;
    if (scrollReverse) v = -v;
    // A vertical list's position grows towards its start, a horizontal one's towards its end.
    const bool fromHead = vertical() ? v < 0 : v > 0;
    const bool fromTail = vertical() ? v > 0 : v < 0;
    // Each move must shift the cells' edge; one that does not (cells without size) would never end.
    if (fromHead) {
        // The first cell moves once it lies wholly before the active area: with its edge at 0 and
        // a size of 200, from an active head of 200 onwards.
        while (ActiveHeadEdge() >= CellsHeadEdge() + CellSizeAlong(*cells.front().Get())) {
            const float before = CellsHeadEdge();
            MoveCellFirstToLast();
            if (CellsHeadEdge() <= before) break;
        }
    } else if (fromTail) {
        while (ActiveTailEdge() <= CellsTailEdge() - CellSizeAlong(*cells.back().Get())) {
            const float before = CellsTailEdge();
            MoveCellLastToFirst();
            if (CellsTailEdge() >= before) break;
        }
    }
}

template <class T>
void BaseController<T>::FillCells() {
    DropDeadCells();
    if (!Content()) return;
    // An empty list starts with indices 0 and 1, even without data, in which case both cells are
    // hidden.
    for (int index = static_cast<int>(cells.size()); index < 2; ++index) {
        if (!TakesRoom(index)) return;
        CreateCell(index);
    }
    if (cells.empty()) return;  // no cell could be made from the template
    // Stops once the next cell would start beyond the active tail. For an unscrolled view of 1000,
    // cells of 200, spacing 20 and no paddings, the tail goes 420, 640, 860, 1080, which makes
    // five cells.
    while (ActiveTailEdge() >= CellsTailEdge() + spacing) {
        const int next = cells.back()->dataIndex + 1;
        if (!TakesRoom(next)) return;
        const float before = CellsTailEdge();
        CreateCell(next);
        if (CellsTailEdge() <= before) return;
    }
}

// How far the active area's head lies from the list's start. Scrolling a vertical list down by 300
// raises p.y to 300. When reversed, p.y equals S at the start, because the pivot is at the top
// while the anchor is at the bottom, so S - p.y begins at 0.
template <class T>
float BaseController<T>::ActiveHeadEdge() const {
    const engine::RectTransform* content = Content();
    const engine::Vector2 p = content->anchoredPosition;
    const float S = Along(content->size());
    if (vertical()) return scrollReverse ? S - p.y - activePadding : p.y - activePadding;
    return scrollReverse ? S + p.x - activePadding : -p.x - activePadding;
}

template <class T>
float BaseController<T>::ActiveTailEdge() const {
    // The padding counts twice because the head has already been pulled back by one.
    return ActiveHeadEdge() + Along(rectTransform->size()) + 2 * activePadding;
}

template <class T>
float BaseController<T>::CellsHeadEdge() const {
    const BaseCell<T>& first = *cells.front().Get();
    // Positions below the content's top are negative, so the sign is turned: a top of -220 is 220
    // along the list.
    if (vertical()) return scrollReverse ? first.Bottom() : -first.Top();
    return scrollReverse ? -first.Right() : first.Left();
}

template <class T>
float BaseController<T>::CellsTailEdge() const {
    const BaseCell<T>& last = *cells.back().Get();
    if (vertical()) return scrollReverse ? last.Top() : -last.Bottom();
    return scrollReverse ? -last.Left() : last.Right();
}

template <class T>
std::vector<BaseCell<T>*> BaseController<T>::Cells() const {
    std::vector<BaseCell<T>*> out;
    for (const auto& cell : cells)
        if (BaseCell<T>* live = cell.Get()) out.push_back(live);
    return out;
}

// A cell destroyed elsewhere leaves an invalid reference; removing those first lets the callers
// dereference the entries unchecked.
template <class T>
void BaseController<T>::DropDeadCells() {
    cells.remove_if([](const engine::Ref<BaseCell<T>>& cell) { return !cell.IsValid(); });
}
