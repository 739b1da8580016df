#pragma once
// A scroll view over a long list that keeps only as many row objects as cover the visible area plus a
// margin. The live cells stay in data order, edge to edge with a fixed spacing; as the view scrolls, the
// cell that left the active area at one end moves to the other end and shows the next item there. So a list
// of a thousand levels costs a handful of rows, and the content's full length (known from the item count)
// keeps the scroll bar right without any row existing.
//
// Distances along the scroll axis grow in list order from the list's start: the top of a vertical list
// (the bottom when reversed), the left of a horizontal one (the right when reversed). The content's pivot is
// its top-left corner, which the edges below are measured with.
#include <list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Format.h"
#include "ui/BaseCell.h"
#include "ui/Direction.h"

struct ContentPadding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

template <class T>
class BaseController : public engine::Component {
public:
    Direction scrollDirection = Direction::Vertical;
    bool scrollReverse = false;
    std::string cellObject;  // the template of one cell, carrying a BaseCell<T>
    float defaultCellSize = 200;
    float spacing = 20;
    ContentPadding contentPadding;
    float activePadding = 0;
    engine::Ref<engine::RectTransform> rectTransform;  // the viewport
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector2 scrollPosition;

    void Awake() override;
    void OnDestroy() override;

    const std::vector<T>& CellData() const { return cellData; }
    void SetCellData(std::vector<T> items) {
        cellData = std::move(items);
        ReloadData(true);
    }
    void ReloadData(bool isReset);
    void OnScrolled(engine::Vector2 pos);

    void UpdateCell(BaseCell<T>& cell, int index);
    void UpdateCells();
    void FillCells();
    void ReuseCells(engine::Vector2 scrollVector);
    void CallMoveCellFirstToLast() { MoveCellFirstToLast(); }
    void CallMoveCellLastToFirst() { MoveCellLastToFirst(); }

    float ActiveHeadEdge() const;
    float ActiveTailEdge() const;
    float CellsHeadEdge() const;
    float CellsTailEdge() const;

    // The live cells, first to last in data order.
    std::vector<BaseCell<T>*> Cells() const;

protected:
    virtual void CreateCell(int index);
    virtual void MoveCellFirstToLast();
    virtual void MoveCellLastToFirst();
    virtual float GetCellSize(int index) { return defaultCellSize; }

private:
    bool vertical() const { return scrollDirection == Direction::Vertical; }
    engine::RectTransform* Content() const { return scrollRect ? scrollRect->content.Get() : nullptr; }
    float Along(engine::Vector2 v) const { return vertical() ? v.y : v.x; }
    float CellSizeAlong(const BaseCell<T>& cell) const { return vertical() ? cell.Height() : cell.Width(); }
    bool InData(int index) const { return index >= 0 && index < static_cast<int>(cellData.size()); }
    // Whether a cell of that index would take any room along the axis; one that takes none can never fill
    // the view, however many are made.
    bool TakesRoom(int index) { return !InData(index) || GetCellSize(index) + spacing > 0; }
    void PlaceAfter(BaseCell<T>& cell, const BaseCell<T>* previous);
    void PlaceBefore(BaseCell<T>& cell, const BaseCell<T>& next);
    void SetCrossOffsets(BaseCell<T>& cell);
    void DropDeadCells();

    std::list<engine::Ref<BaseCell<T>>> cells;
    std::vector<T> cellData;
    int scrolledListener = 0;
};

#include "ui/BaseControllerCells.h"
#include "ui/BaseControllerEdges.h"
