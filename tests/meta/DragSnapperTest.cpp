// The pager of the calendar months and the jigsaw pictures: how far a drag must go to change page, what a
// snap reports, a content of one page, and hidden pages, which neither a slide nor a jump counts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "meta/DragSnapper.h"
#include "tests/engine/ui/PointerFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kPageWidth = 600;

// A 600 x 400 view at the screen's centre over a row of 600-wide pages, the pager beside the view.
class DragSnapperTest : public PointerTest {
protected:
    void Build(int pages, int hiddenPages = 0, bool fromLast = false) {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        view = MakeImage("Pager", canvas->gameObject(), {}, {kPageWidth, 400})->gameObject();
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        scroll->inertia = false;
        GameObject* contentObject = MakeBox("Content", view, {}, {});
        content = Rect(contentObject);
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {kPageWidth * static_cast<float>(pages), 0};
        for (int i = 0; i < pages + hiddenPages; ++i) {
            GameObject* page = MakeBox("Page" + std::to_string(i), contentObject, {}, {});
            Rect(page)->Place({0, 0.5f}, {kPageWidth, 400}, {kPageWidth * (static_cast<float>(i) + 0.5f), 0});
            page->SetActive(i < pages);
        }
        scroll->content = content;
        snapper = view->AddComponent<DragSnapper>();
        snapper->startFromLast = fromLast;
        snapper->OnSnapStart.AddListener([this](int target) { started.push_back(target); });
        snapper->OnSnapComplete.AddListener([this](int target) { completed.push_back(target); });
        Step();
    }
    float Position() const { return scroll->horizontalNormalizedPosition(); }
    // A drag from where the pager stands by `move` normalised units, as the event system delivers it.
    void Drag(float move) {
        engine::PointerEventData data;
        snapper->OnBeginDrag(data);
        scroll->SetHorizontalNormalizedPosition(Position() + move);
        snapper->OnDrag(data);
        snapper->OnEndDrag(data);
    }
    void Settle() { Step(FramesFor(2)); }

    GameObject* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    DragSnapper* snapper = nullptr;
    std::vector<int> started, completed;
};

struct DragCase {
    int pages;
    int from;
    float move;      // normalised units
    int reported;    // the page the snap start reports
    int settledOn;
};

class DragSnapperDrags : public DragSnapperTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSnapperDrags, ADragChangesPageOnlyPastItsShareOfAPage) {
    const DragCase& c = GetParam();
    Build(c.pages);
    snapper->JumpTo(c.from);
    Settle();
    ASSERT_EQ(snapper->currentTarget, c.from);
    started.clear();
    completed.clear();

    Drag(c.move);
    Settle();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.reported);
    EXPECT_EQ(completed, std::vector<int>{c.settledOn});
    EXPECT_EQ(snapper->currentTarget, c.settledOn);
    EXPECT_EQ(snapper->liveTarget, c.settledOn);
    const float position = Position();
    ASSERT_FALSE(std::isnan(position));
    EXPECT_NEAR(position, DragSnapper::PagePosition(c.settledOn, c.pages), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Pager, DragSnapperDrags,
                         ::testing::Values(
                             // With 3 pages a drag must pass 0.15 / 2 = 0.075 of the content.
                             DragCase{3, 0, 0.08f, 1, 1}, DragCase{3, 0, 0.07f, 0, 0}, DragCase{3, 1, -0.08f, 0, 0},
                             DragCase{3, 1, -0.07f, 1, 1},
                             // On the last page the next page is asked for and the slide ends where it was.
                             DragCase{3, 2, 0.3f, 3, 2}, DragCase{3, 0, -0.3f, -1, 0},
                             // With 5 pages the share is 0.0375.
                             DragCase{5, 2, 0.04f, 3, 3}, DragCase{5, 2, 0.03f, 2, 2},
                             // One page: a drag slides back to page 0 at the content's start.
                             DragCase{1, 0, 0.3f, 0, 0}, DragCase{1, 0, -0.3f, 0, 0}));

TEST_F(DragSnapperTest, ASnapSlidesOverFramesAndEndsExactlyOnItsPage) {
    Build(3);
    snapper->NextSnap();
    int frames = 0;
    for (; completed.empty() && frames < 120; ++frames) {
        const float before = Position();
        Step();
        if (completed.empty()) {
            EXPECT_GT(Position(), before) << "frame " << frames;
        }
    }
    EXPECT_EQ(completed, std::vector<int>{1});
    EXPECT_FLOAT_EQ(Position(), 0.5f);
    // At 2 positions a second for one page, half the content takes a quarter of a second of real time.
    EXPECT_EQ(frames, 15);
}

// A jump while the pager is hidden lands at once; one while it is shown slides. Both count the shown pages.
TEST_F(DragSnapperTest, HiddenPagesAreNoPagesForAJumpOnOrOffScreen) {
    for (bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "shown" : "hidden");
        Build(3, 1);
        view->SetActive(onScreen);
        snapper->JumpTo(7);
        if (onScreen) Settle();
        EXPECT_EQ(snapper->currentTarget, 2);
        ASSERT_FALSE(completed.empty());
        EXPECT_EQ(completed.back(), 2);
        EXPECT_EQ(started.back(), 7) << "the page asked for is reported unclamped";
        view->SetActive(true);
        EXPECT_NEAR(Position(), 1.f, 1e-3f);
        GameObject::Destroy(view->parent());
        Step();
        started.clear();
        completed.clear();
    }
}

TEST_F(DragSnapperTest, PagesHeldBackAtTheEndAreNotReached) {
    Build(4);
    snapper->dragEndAdjust = 1;
    snapper->JumpTo(3);
    Settle();
    EXPECT_EQ(snapper->currentTarget, 2);
    EXPECT_NEAR(Position(), 2.f / 3.f, 1e-3f);
}

TEST_F(DragSnapperTest, APagerStartsOnItsLastPageWhenToldTo) {
    Build(3, 0, true);
    Settle();
    EXPECT_EQ(snapper->currentTarget, 2);
    EXPECT_NEAR(Position(), 1.f, 1e-3f);
}

// A real swipe through the event system: the finger drags the content and the pager takes it on.
TEST_F(DragSnapperTest, ASwipeLeftTurnsToTheNextPage) {
    Build(3);
    Press(At({200, 0}));
    MoveAlong(At({200, 0}), At({-100, 0}), 10);
    Release(At({-100, 0}));
    Settle();
    EXPECT_EQ(snapper->currentTarget, 1);
    EXPECT_FLOAT_EQ(Position(), 0.5f);
}

}  // namespace
