/*
 * Makes row objects from the template, binds them to data indices and lays each against its
 * neighbour. Both moves recycle an end cell in the same order: bind first, because that sets the
 * size the edges depend on, then place, then relink the list node. This keeps the cells list in
 * data order.
 */
#pragma once
// The recycling list's cells: making one, binding it to an item, and placing it at either end of the row.
#include <iterator>

#include "ui/BaseController.h"

// Needs a content object, which FillCells checks beforehand. When the template gives no usable
// cell, the new object is destroyed and the cells list stays as it was; FillCells notices this by
// the empty list or the unmoved tail edge.
template <class T>
void BaseController<T>::CreateCell(int index) {
    engine::RectTransform* content = Content();
    engine::GameObject* object = engine::Templates::Instantiate(cellObject, content->gameObject());
    BaseCell<T>* cell = object ? object->GetComponent<BaseCell<T>>() : nullptr;
    // Under a hidden list the cell has not woken yet; it still needs its rectangle to be placed.
    if (cell && !cell->rectTransform) cell->rectTransform = dynamic_cast<engine::RectTransform*>(object->transform());
    if (!cell || !cell->rectTransform) {
        if (object) engine::GameObject::Destroy(object);
        return;
    }
    cell->SetAnchors(content->anchorMin, content->anchorMax);
    object->name = Format("ScrollCell_{0}", index);
    UpdateCell(*cell, index);
    PlaceAfter(*cell, cells.empty() ? nullptr : cells.back().Get());
    cells.emplace_back(cell);
}

// Past the data no size is set, so a recycled cell keeps the length of the last item it showed.
template <class T>
void BaseController<T>::UpdateCell(BaseCell<T>& cell, int index) {
    cell.dataIndex = index;
    if (InData(index)) {
        const float size = GetCellSize(index);
        if (vertical()) cell.SetHeight(size);
        else cell.SetWidth(size);
        cell.UpdateContent(cellData[static_cast<std::size_t>(index)]);
        cell.gameObject()->SetActive(true);
    } else {
        // Past either end of the data the cell is hidden but keeps its slot in the row.
        cell.gameObject()->SetActive(false);
    }
}

template <class T>
void BaseController<T>::UpdateCells() {
    DropDeadCells();
    const BaseCell<T>* previous = nullptr;
    for (const auto& entry : cells) {
        BaseCell<T>& cell = *entry.Get();
        // Only the first live cell keeps its index and the rest count on from it, so a dropped
        // cell leaves no gap: 4, 5, 7 becomes 4, 5, 6.
        UpdateCell(cell, previous ? previous->dataIndex + 1 : cell.dataIndex);
        PlaceAfter(cell, previous);
        previous = &cell;
    }
}

// With a single cell, front and back are the same one: it takes the next index and steps past its
// own edge.
template <class T>
void BaseController<T>::MoveCellFirstToLast() {
    if (cells.empty()) return;
    BaseCell<T>& cell = *cells.front().Get();
    const BaseCell<T>& last = *cells.back().Get();
    UpdateCell(cell, last.dataIndex + 1);
    PlaceAfter(cell, &last);
    cells.splice(cells.end(), cells, cells.begin());
    if (scrollReverse) cell.gameObject()->SetAsLastSibling();
    else cell.gameObject()->SetAsFirstSibling();
}

template <class T>
void BaseController<T>::MoveCellLastToFirst() {
    if (cells.empty()) return;
    BaseCell<T>& cell = *cells.back().Get();
    const BaseCell<T>& first = *cells.front().Get();
    // Stepping back from item 0 gives index -1, which hides the cell.
    UpdateCell(cell, first.dataIndex - 1);
    PlaceBefore(cell, first);
    cells.splice(cells.begin(), cells, std::prev(cells.end()));
    if (scrollReverse) cell.gameObject()->SetAsFirstSibling();
    else cell.gameObject()->SetAsLastSibling();
}

// Without a previous cell the row starts at the padding. In a vertical list that is not reversed,
// y falls towards the tail: with spacing 20, a previous bottom of -200 gives a top of -220.
template <class T>
void BaseController<T>::PlaceAfter(BaseCell<T>& cell, const BaseCell<T>* previous) {
    const ContentPadding& pad = contentPadding;
    if (!vertical()) {
        if (scrollReverse) cell.SetRight(previous ? previous->Left() - spacing : -static_cast<float>(pad.right));
        else cell.SetLeft(previous ? previous->Right() + spacing : static_cast<float>(pad.left));
    } else {
        if (scrollReverse) cell.SetBottom(previous ? previous->Top() + spacing : static_cast<float>(pad.bottom));
        else cell.SetTop(previous ? previous->Bottom() - spacing : -static_cast<float>(pad.top));
    }
    SetCrossOffsets(cell);
}

// The mirror of PlaceAfter: a next top of -220 gives this cell a bottom of -200.
template <class T>
void BaseController<T>::PlaceBefore(BaseCell<T>& cell, const BaseCell<T>& next) {
    if (!vertical()) {
        if (scrollReverse) cell.SetLeft(next.Right() + spacing);
        else cell.SetRight(next.Left() - spacing);
    } else {
        if (scrollReverse) cell.SetTop(next.Bottom() - spacing);
        else cell.SetBottom(next.Top() + spacing);
    }
    SetCrossOffsets(cell);
}

// Has to follow the edge setters, which zero the cross-axis position; the offsets then put the
// cell back between the paddings.
template <class T>
void BaseController<T>::SetCrossOffsets(BaseCell<T>& cell) {
    const ContentPadding& pad = contentPadding;
    if (vertical()) cell.SetOffsetHorizontal(static_cast<float>(pad.left), static_cast<float>(pad.right));
    else cell.SetOffsetVertical(static_cast<float>(pad.top), static_cast<float>(pad.bottom));
}
