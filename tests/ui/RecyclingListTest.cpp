// The recycling list: a fixed handful of rows over a thousand items, in all four directions, each visible
// row showing the item at its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/BaseController.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Keeps the last item it was given, so a test can compare what a row shows with the data at the
// row's index.
class NumberCell final : public BaseCell<int> {
public:
    void UpdateContent(const int& item) override { shown = item; }
    // Items() makes no negative values, so a row that was never filled can't pass for one showing
    // item 0.
    int shown = -1;
};

class NumberList final : public BaseController<int> {};

struct ListCase {
    const char* name;
    Direction direction;
    bool reverse;
};

// Cell size and spacing together put rows 120 apart: item n starts at the start margin plus n
// times 120.
constexpr float kCellSize = 100;
constexpr float kSpacing = 20;
constexpr float kActivePadding = 50;
constexpr int kItems = 1000;
// The four sides differ, so padding taken from the wrong side moves the rows and shows up as a
// wrong distance.
const ContentPadding kPadding{10, 12, 14, 16};

// One fixture for all four directions. MakeList builds a scroll view with the list on it, ScrollTo
// moves along it, and the measuring helpers turn screen corners into distances from the list's
// start, so the tests needn't know which way the list runs.
class RecyclingListTest : public ScreenTest, public ::testing::WithParamInterface<ListCase> {
protected:
    RecyclingListTest() {
        engine::Templates::Register("Test/NumberCell", [](GameObject* parent) {
            GameObject* object = GameObject::Create("Cell", parent, true);
            // The template is 150 wide and high, unlike the 100 of kCellSize, so the distances
            // only come out right if the list sizes its rows itself.
            RectOf(object)->sizeDelta = {150, 150};
            object->AddComponent<NumberCell>();
            return object;
        });
        canvas->AddComponent<engine::Canvas>();
    }

    NumberList* MakeList(Direction direction, bool reverse, float cellSize = kCellSize, float spacing = kSpacing) {
        vertical = direction == Direction::Vertical;
        reversed = reverse;
        GameObject* object = GameObject::Create("List", canvas, true);
        RectOf(object)->Place({0.5f, 0.5f}, {600, 800});
        // The object stays inactive until its settings are complete, so the list first wakes with
        // its direction, cell size and padding already in place.
        object->SetActive(false);
        view = object->AddComponent<engine::ScrollRect>();
        view->horizontal = !vertical;
        view->vertical = vertical;
        // With inertia on, the view could go on moving after a jump, and the rows would be checked
        // at another place than the one asked for.
        view->inertia = false;
        content = RectOf(GameObject::Create("Content", object, true));
        view->content = content;
        list = object->AddComponent<NumberList>();
        list->scrollDirection = direction;
        list->scrollReverse = reverse;
        list->cellObject = "Test/NumberCell";
        list->defaultCellSize = cellSize;
        list->spacing = spacing;
        list->contentPadding = kPadding;
        list->activePadding = kActivePadding;
        object->SetActive(true);
        return list;
    }

    // The value is the index times the step, so old data can't pass for new: item 5 is 35 with a
    // step of 7 but 15 with a step of 3.
    static std::vector<int> Items(int count, int step = 7) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i) items.push_back(i * step);
        return items;
    }

    // 0 is the list's start in view, 1 its end.
    void ScrollTo(float along) {
        // A vertical view has 1 at the top and a horizontal one has 0 at the left. A normal
        // vertical list and a reversed horizontal one therefore start at 1 and need the value
        // turned round; for them 0.73 along becomes 0.27.
        const bool startIsOne = vertical != reversed;  // a normal vertical list starts at the top
        const float normalized = startIsOne ? 1 - along : along;
        if (vertical) view->SetVerticalNormalizedPosition(normalized);
        else view->SetHorizontalNormalizedPosition(normalized);
        Step();
    }

    // The margin on the side where item 0 lies: the bottom for a reversed vertical list, the right
    // for a reversed horizontal one.
    float StartMargin() const {
        if (vertical) return static_cast<float>(reversed ? kPadding.bottom : kPadding.top);
        return static_cast<float>(reversed ? kPadding.right : kPadding.left);
    }

    // How far a rectangle's near edge lies from the list's start, measured on the screen.
    float DistanceFromStart(engine::RectTransform* rect) const {
        // Corner 0 is the lower left, 1 the upper left and 2 the upper right. The subtraction is
        // turned for each direction so that a row further into the list always has the larger
        // distance.
        const auto start = content->GetWorldCorners();
        const auto box = rect->GetWorldCorners();
        if (vertical) return reversed ? box[0].y - start[0].y : start[1].y - box[1].y;
        return reversed ? start[2].x - box[2].x : box[0].x - start[0].x;
    }

    // Every live row sits at its item's place and shows that item; every item in view has its row.
    void CheckRows(int itemCount, const std::vector<int>& items) {
        const auto cells = list->Cells();
        ASSERT_FALSE(cells.empty());
        std::set<int> shownIndexes;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            NumberCell* cell = dynamic_cast<NumberCell*>(cells[i]);
            ASSERT_NE(cell, nullptr);
            // Rows must come in item order without gaps or repeats, so each index is one more than
            // the one before.
            if (i > 0) {
                EXPECT_EQ(cell->dataIndex, cells[i - 1]->dataIndex + 1);
            }
            const bool inData = cell->dataIndex >= 0 && cell->dataIndex < itemCount;
            EXPECT_EQ(cell->gameObject()->activeSelf(), inData) << "row " << cell->dataIndex;
            if (!inData) continue;  // hidden rows past either end keep the template's size and a slot
            // In a normal vertical list item 3 must lie 360 past the top padding. The small
            // tolerance allows for float rounding, since positions far down the list exceed
            // 100,000.
            EXPECT_NEAR(DistanceFromStart(RectOf(cell->gameObject())),
                        StartMargin() + cell->dataIndex * (kCellSize + kSpacing), 0.01f);
            EXPECT_EQ(cell->shown, items[static_cast<std::size_t>(cell->dataIndex)]);
            shownIndexes.insert(cell->dataIndex);
        }
        const float viewStart = -DistanceFromStart(view->viewRect());
        const float viewLength = vertical ? 800.f : 600.f;
        for (int index = 0; index < itemCount; ++index) {
            const float head = StartMargin() + index * (kCellSize + kSpacing);
            if (head + kCellSize > viewStart && head < viewStart + viewLength) {
                EXPECT_TRUE(shownIndexes.count(index)) << "item " << index << " in view has no row";
            }
        }
    }

    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    engine::ScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;
    NumberList* list = nullptr;
    bool vertical = true;
    bool reversed = false;
};

TEST_P(RecyclingListTest, AFixedSetOfRowsCoversAThousandItems) {
    const ListCase& c = GetParam();
    MakeList(c.direction, c.reverse);
    const std::vector<int> items = Items(kItems);
    list->SetCellData(items);
    Step();
    CheckRows(kItems, items);
    EXPECT_EQ(list->Cells().front()->dataIndex, 0);

    // The first sweep may add a row or two: how many rows the active area cuts depends on where the
    // rows fall in it. After that the same rows serve every position, however far the jump.
    const float viewLength = vertical ? 800.f : 600.f;
    // The number of whole rows that fit in the view plus the padding at both ends, and three to
    // spare. Vertically that is 900 / 120, cut to 7, so 10 rows at most; horizontally 700 / 120,
    // cut to 5, so 8.
    const std::size_t most = static_cast<std::size_t>((viewLength + 2 * kActivePadding) / (kCellSize + kSpacing)) + 3;
    // Mixes both ends, long jumps and tiny moves. The last value, 0.0005 of roughly 119,200 units,
    // shifts the view by about 60, half the distance between two rows.
    const float sweep[] = {0.5f, 1.f, 0.f, 0.73f, 0.02f, 1.f, 0.999f, 0.31f, 0.f, 0.0005f};
    std::size_t settled = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (float along : sweep) {
            ScrollTo(along);
            CheckRows(kItems, items);
            const std::size_t count = list->Cells().size();
            EXPECT_LE(count, most);
            // The content may hold nothing but the live rows: a row dropped from the list yet left
            // in the scene would make the two counts differ.
            EXPECT_EQ(content->childCount(), static_cast<int>(count));
            if (pass == 1) {
                EXPECT_EQ(count, settled) << "at " << along;
            }
        }
        // The count is taken at the end of the first pass, and each position in the second pass
        // must then match it.
        settled = list->Cells().size();
    }

    ScrollTo(1);
    const auto atEnd = list->Cells();
    EXPECT_TRUE(std::any_of(atEnd.begin(), atEnd.end(), [](auto* cell) { return cell->dataIndex == kItems - 1; }));
}

TEST_P(RecyclingListTest, ResetReloadReturnsToTheStart) {
    const ListCase& c = GetParam();
    MakeList(c.direction, c.reverse);
    list->SetCellData(Items(kItems));
    Step();
    // At 0.6 the view stands near item 600, far beyond the forty items that follow, so keeping the
    // old position would leave no item in view.
    ScrollTo(0.6f);
    const std::vector<int> fresh = Items(40, 3);
    list->SetCellData(fresh);
    Step();
    EXPECT_EQ(list->Cells().front()->dataIndex, 0);
    CheckRows(40, fresh);
}

TEST_P(RecyclingListTest, AShortListLeavesItsOtherRowsHidden) {
    const ListCase& c = GetParam();
    MakeList(c.direction, c.reverse);
    const std::vector<int> items = Items(2);
    list->SetCellData(items);
    Step();
    CheckRows(2, items);
    // More rows than items must exist, or the check that rows past the end are hidden would have
    // had nothing to look at.
    EXPECT_GT(list->Cells().size(), 2u);
}

// The last argument names each run after its case. GoogleTest accepts only letters, digits and
// underscores in such names and wants each one unique, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Directions, RecyclingListTest,
                         ::testing::Values(ListCase{"Vertical", Direction::Vertical, false},
                                           ListCase{"VerticalReversed", Direction::Vertical, true},
                                           ListCase{"Horizontal", Direction::Horizontal, false},
                                           ListCase{"HorizontalReversed", Direction::Horizontal, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// For tests that choose their own direction and sizes. They run without a parameter, so GetParam
// may not be called in them.
class RecyclingListEdgeTest : public RecyclingListTest {};

TEST_F(RecyclingListEdgeTest, CellsWithoutSizeFillNothing) {
    // With size and spacing both 0 the rows would lie 0 apart, and no number of them could ever
    // fill the view. The list must make none, also when FillCells is called directly.
    MakeList(Direction::Vertical, false, 0, 0);
    list->SetCellData(Items(kItems));
    Step();
    EXPECT_TRUE(list->Cells().empty());
    list->FillCells();
    EXPECT_EQ(content->childCount(), 0);
}

TEST_F(RecyclingListEdgeTest, ContentLengthComesFromTheItemCount) {
    MakeList(Direction::Vertical, false);
    list->SetCellData(Items(kItems));
    // Checked without a frame in between, so SetCellData itself must set the length. A thousand
    // cells and 999 gaps make 119,980, to which the top and bottom padding are added.
    EXPECT_FLOAT_EQ(content->size().y, kItems * kCellSize + (kItems - 1) * kSpacing + kPadding.top + kPadding.bottom);
    // Three cells and two gaps need only 340 plus the padding, so the view's height of 800
    // decides.
    list->SetCellData(Items(3));
    EXPECT_FLOAT_EQ(content->size().y, 800.f);  // never shorter than the view
}

}  // namespace
