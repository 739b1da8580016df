/*
 * Moves or resizes lists of rectangles by the notch sizes that NotchScreen holds in canvas units,
 * or by values given for each rectangle. Every operation adds to what the rectangle already has,
 * so calling one twice shifts it twice.
 */
#include <functional>

#include "ui/NotchScreen.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Empty references are skipped, so one missing rectangle does not stop the rest.
void Each(const NotchScreen::Rects& rects, const std::function<void(RectTransform&)>& change) {
    for (const auto& entry : rects)
        if (RectTransform* rect = entry.Get()) change(*rect);
}

void AddHeight(RectTransform& rect, float amount) { rect.sizeDelta.y += amount; }

// The manual offsets pair each rectangle with its own value; lists that do not pair up are a scene fault
// and change nothing.
bool Paired(const NotchScreen::Rects& rects, const std::vector<float>& values) {
    return !rects.empty() && rects.size() == values.size();
}

}  // namespace

// Each notch adjustment waits for the measurement: before Initialize there is no notch to move out of.
void NotchScreen::AdjustTop_Down(const Rects& rects) const {
    // With a top notch of 50, a rectangle at y -20 goes to -70; its size is untouched.
    if (isInitialized) Each(rects, [this](RectTransform& r) { r.anchoredPosition.y -= notchSizeTopCanvas; });
}

void NotchScreen::AdjustTop_Span(const Rects& rects) const {
    if (isInitialized) Each(rects, [this](RectTransform& r) { AddHeight(r, notchSizeTopCanvas); });
}

void NotchScreen::AdjustTop_Reduce(const Rects& rects) const {
    if (isInitialized) Each(rects, [this](RectTransform& r) { AddHeight(r, -notchSizeTopCanvas); });
}

void NotchScreen::AdjustTop_Offset(const Rects& rects) const {
    // Only the upper offset comes down, by the notch height; the lower one is not set here.
    if (isInitialized)
        Each(rects, [this](RectTransform& r) { r.SetOffsetMax(r.offsetMax() - Vector2{0, notchSizeTopCanvas}); });
}

void NotchScreen::AdjustBottom_Up(const Rects& rects) const {
    if (isInitialized) Each(rects, [this](RectTransform& r) { r.anchoredPosition.y += notchSizeBottomCanvas; });
}

void NotchScreen::AdjustBottom_Span(const Rects& rects) const {
    if (isInitialized) Each(rects, [this](RectTransform& r) { AddHeight(r, notchSizeBottomCanvas); });
}

void NotchScreen::AdjustBottom_Reduce(const Rects& rects) const {
    if (isInitialized) Each(rects, [this](RectTransform& r) { AddHeight(r, -notchSizeBottomCanvas); });
}

void NotchScreen::AdjustBottom_Offset(const Rects& rects) const {
    // Mirrors the top version: the lower offset rises by the bottom notch.
    if (isInitialized)
        Each(rects, [this](RectTransform& r) { r.SetOffsetMin(r.offsetMin() + Vector2{0, notchSizeBottomCanvas}); });
}

// Static and independent of the measurement, so it works before Initialize too.
void NotchScreen::AdjustManual_OffsetBottom(const Rects& rects, const std::vector<float>& values) {
    if (!Paired(rects, values)) return;
    // The sign is opposite to AdjustBottom_Offset: a positive value pushes the lower offset
    // further down, so 30 turns an offset of 10 into -20.
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (RectTransform* r = rects[i].Get()) r->SetOffsetMin(r->offsetMin() - Vector2{0, values[i]});
}

void NotchScreen::AdjustManual_OffsetTop(const Rects& rects, const std::vector<float>& values) {
    if (!Paired(rects, values)) return;
    // A positive value raises the upper offset, where AdjustTop_Offset lowers it.
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (RectTransform* r = rects[i].Get()) r->SetOffsetMax(r->offsetMax() + Vector2{0, values[i]});
}
