#pragma once
// One row of a recycling list, shown for one data item at a time: the list binds it to an index and asks
// it to show that item.
#include "ui/BaseCellRect.h"

template <class T>
class BaseCell : public BaseCellRect {
public:
    void Awake() override { BaseCellRect::Awake(); }
    void OnDestroy() override {}
    // Fills the row from its data item.
    virtual void UpdateContent(const T& item) = 0;
};
