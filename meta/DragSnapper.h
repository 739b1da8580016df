#pragma once
// Turns a scroll view whose content holds equal pages into a pager: a drag that moves far enough snaps to
// the next or the previous page with an eased slide, a short drag slides back, and code can jump to any
// page. Every snap reports its start (with the page asked for, before it is held to the pages there are)
// and its end (with the page reached). Sits on the scroll view's own object, beside the ScrollRect, and
// takes its drags too; the scroll view should not coast (inertia off), as the snap does that.
//
// Pages are the content's children that are shown (activeSelf), so a slide while the pager is on screen
// and a jump while it is hidden count the same pages. Page p lies at the normalised position
// p / (pages - 1); a content of one page has it at 0.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class ScrollRect;
}

enum class SnapDirection { Horizontal = 0, Vertical = 1 };

class DragSnapper final : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    SnapDirection direction = SnapDirection::Horizontal;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float speed = 2;                // normalised positions per second, per page moved
    float startMovePercent = 0.15f; // share of one page a drag must move to change page
    int startIndex = 0;
    int dragEndAdjust = 0;          // pages at the end a snap may not reach
    bool startFromLast = false;
    bool showLog = false;

    int currentTarget = 0;  // the page the last snap reached
    int liveTarget = 0;     // the page the running drag would snap to
    float startPosition = 0, currentPosition = 0, endPosition = 0;
    engine::Ref<engine::ScrollRect> scrollRect;  // its own object's, found on first use

    engine::UiEvent<int> OnSnapStart;     // the page asked for, unclamped
    engine::UiEvent<int> OnSnapComplete;  // the page reached

    // The shown pages, and all the content's children.
    int itemCount();
    int itemCountAll();
    // Where page `page` of `pages` lies as a normalised position.
    static float PagePosition(int page, int pages);

    void Start() override;
    // A slide cut short by the pager going off screen ends on its page at once.
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void NextSnap();
    void PreviousSnap();
    void BackToCurrent();
    void JumpTo(int target);
    void JumpMove(int count);
    // A ready-made listener of OnSnapComplete that logs the page.
    void OnSnapCompleteFunction(int target);

private:
    engine::ScrollRect* Scroll();
    float Position();
    void SetPosition(float value);
    // How far a drag must move to change page.
    float Threshold();
    // Snaps to `target`, moving `pagesMoved` pages: sliding while the pager is on screen, at once otherwise.
    void SnapTo(int target, int pagesMoved);
    int Clamped(int target);
    engine::Routine Co_Snap(int target, int pagesMoved);
    void SnapNow(int target);
    void Settle(int target);

    engine::RoutineHandle snapRoutine;
    bool sliding = false;  // a slide runs towards slideTarget
    int slideTarget = 0;
};
