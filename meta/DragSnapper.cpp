/*
 * Sends drags and jump calls down one path: SnapTo stops the slide under way, then either starts
 * Co_Snap, which moves the scroll position frame by frame, or calls SnapNow, which lands in one
 * step. Both end in Settle, the one place here that writes currentTarget, so that field holds the
 * old page until a snap has landed. Pages are counted afresh at each use, and with no ScrollRect
 * or no shown page a snap does nothing.
 */
#include "meta/DragSnapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Debug.h"

engine::ScrollRect* DragSnapper::Scroll() {
    if (!scrollRect.Get()) scrollRect = GetComponent<engine::ScrollRect>();
    return scrollRect.Get();
}

int DragSnapper::itemCountAll() {
    engine::ScrollRect* scroll = Scroll();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? content->childCount() : 0;
}

int DragSnapper::itemCount() {
    engine::ScrollRect* scroll = Scroll();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return 0;
    int shown = 0;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf()) ++shown;
    return shown;
}

float DragSnapper::PagePosition(int page, int pages) {
    if (pages < 2) return 0;
    return static_cast<float>(page) / static_cast<float>(pages - 1);
}

float DragSnapper::Position() {
    engine::ScrollRect* scroll = Scroll();
    if (!scroll) return 0;
    return direction == SnapDirection::Horizontal ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
}

void DragSnapper::SetPosition(float value) {
    engine::ScrollRect* scroll = Scroll();
    if (!scroll) return;
    if (direction == SnapDirection::Horizontal) scroll->SetHorizontalNormalizedPosition(value);
    else scroll->SetVerticalNormalizedPosition(value);
}

// startMovePercent is a share of the gap between two pages: with 5 pages and 0.15 the result is
// 0.15 / 4 = 0.0375 of the whole range.
float DragSnapper::Threshold() {
    const int pages = itemCount();
    return pages < 2 ? 0 : startMovePercent / static_cast<float>(pages - 1);
}

void DragSnapper::Start() { JumpTo(startFromLast ? itemCount() - 1 : startIndex); }

void DragSnapper::OnDisable() {
    if (sliding) Settle(slideTarget);
}

void DragSnapper::OnBeginDrag(engine::PointerEventData&) {
    startPosition = Position();
    endPosition = 0;
    // currentTarget is left alone, so a drag that catches a slide still counts its step from the
    // page reached before that slide.
    liveTarget = currentTarget;
    snapRoutine.Stop();
    sliding = false;
}

void DragSnapper::OnDrag(engine::PointerEventData&) {
    const int pages = itemCount();
    if (pages < 2) return;
    currentPosition = Position();
    const float moved = currentPosition - startPosition;
    if (moved > Threshold() && currentTarget < pages - 1) liveTarget = currentTarget + 1;
    else if (moved < -Threshold() && currentTarget > 0) liveTarget = currentTarget - 1;
    else liveTarget = currentTarget;
}

void DragSnapper::OnEndDrag(engine::PointerEventData&) {
    if (itemCount() < 2) {
        BackToCurrent();
        return;
    }
    endPosition = Position();
    const float moved = endPosition - startPosition;
    // The comparisons are strict, so a drag of exactly the threshold slides back.
    if (moved > Threshold()) NextSnap();
    else if (moved < -Threshold()) PreviousSnap();
    else BackToCurrent();
    startPosition = 0;
}

void DragSnapper::NextSnap() { SnapTo(currentTarget + 1, 1); }
void DragSnapper::PreviousSnap() { SnapTo(currentTarget - 1, 1); }
void DragSnapper::BackToCurrent() { SnapTo(currentTarget, 1); }

void DragSnapper::JumpTo(int target) {
    if (target == currentTarget) return;
    SnapTo(target, std::abs(currentTarget - target));
}

void DragSnapper::JumpMove(int count) {
    if (count == 0 || !gameObject()->activeInHierarchy()) return;
    SnapTo(currentTarget + count, std::abs(count));
}

void DragSnapper::OnSnapCompleteFunction(int target) { Debug::Log("{0}", target); }

void DragSnapper::SnapTo(int target, int pagesMoved) {
    snapRoutine.Stop();
    sliding = false;
    if (gameObject()->activeInHierarchy()) snapRoutine = StartCoroutine(Co_Snap(target, pagesMoved));
    else SnapNow(target);
}

// With 5 pages and dragEndAdjust 1 the highest page is 3; the inner max keeps the upper bound from
// falling below 0, as std::clamp needs ordered bounds.
int DragSnapper::Clamped(int target) { return std::clamp(target, 0, std::max(0, itemCount() - 1 - dragEndAdjust)); }

// State is written before the event goes out, so a listener reads the new page, and one that hides
// the pager does not make OnDisable settle again.
void DragSnapper::Settle(int target) {
    sliding = false;
    SetPosition(PagePosition(target, itemCount()));
    currentTarget = liveTarget = target;
    OnSnapComplete.Invoke(target);
}

engine::Routine DragSnapper::Co_Snap(int target, int pagesMoved) {
    if (!Scroll() || itemCount() == 0) co_return;
    OnSnapStart.Invoke(target);
    target = Clamped(target);
    sliding = true;
    slideTarget = target;
    const float start = Position();
    const float end = PagePosition(target, itemCount());
    // Speed grows with the pages moved, so with 5 pages and speed 2 one page takes 0.25 / 2 =
    // 0.125 s and a jump over four takes 1 / 8 = 0.125 s too.
    const float duration = std::fabs(end - start) / (speed * static_cast<float>(std::max(1, pagesMoved)));
    if (showLog) Debug::Log("{0} ({1}) -> {2} ({3})", currentTarget, start, target, end);
    float t = 0;
    while (true) {
        // The end is tested before the step, so the last position stays for a frame before Settle
        // writes the exact page position, whatever the curve gives at 1.
        if (t >= 1) {
            Settle(target);
            co_return;
        }
        t = duration > 0 ? std::min(1.f, t + engine::Time::unscaledDeltaTime() / duration) : 1.f;
        SetPosition(start + (end - start) * curve.Evaluate(t));
        co_await engine::WaitFrame{};
    }
}

void DragSnapper::SnapNow(int target) {
    if (!Scroll() || itemCount() == 0) return;
    OnSnapStart.Invoke(target);
    Settle(Clamped(target));
}
