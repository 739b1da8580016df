/*
 * Answers pointer events with a dimmed, shrunken look and decides on release whether it was a
 * click. Awake records the resting scales and derives the pressed ones from them. A handler that
 * starts a scaling stops the running routines first, so two never pull at the same scale, and each
 * routine eases from the value it finds. The flags onPress and onFocus carry the state of the
 * press from one event to the next.
 */
#include "ui/CleanButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

Vector2 ScaleOf(const Transform& t) { return t.localScale.xy(); }

void SetScale(Transform& t, Vector2 scale) { t.localScale = {scale.x, scale.y, t.localScale.z}; }

}  // namespace

// The three child vectors run in parallel, one entry for each child present now; a child added
// later is not scaled by this button.
void CleanButton::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<CanvasGroup>();
    _childTransform.clear();
    _iniScaleChild.clear();
    _clickScaleChild.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Transform* child = gameObject()->GetChild(i)->transform();
        _childTransform.emplace_back(child);
        _iniScaleChild.push_back(ScaleOf(*child));
        _clickScaleChild.push_back(ScaleOf(*child) * onClickScale);
    }
    _iniScale = ScaleOf(*transform());
    // With the default factor, a resting scale of 1 gives a pressed scale of 0.95.
    _clickScale = _iniScale * onClickScale;
    onPress = false;
    onFocus = false;
}

// Stopping the routines leaves alpha and scales wherever they had got to, so the resting look is
// set outright.
void CleanButton::OnDisable() {
    StopAllCoroutines();
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
    SetScaleNow(_iniScale);
    for (std::size_t i = 0; i < _childTransform.size() && i < _iniScaleChild.size(); ++i)
        if (Transform* child = _childTransform[i].Get()) SetScale(*child, _iniScaleChild[i]);
    // A press that a hide interrupted is over: showing the button again must not finish it into a click.
    onPress = false;
    onFocus = false;
}

void CleanButton::ScaleTo(bool pressed) {
    if (scaleSelf)
        SetScaleSelf(pressed ? _clickScale : _iniScale, fadeTime);
    else
        SetScaleChild(pressed ? _clickScaleChild : _iniScaleChild, fadeTime);
}

void CleanButton::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    StopAllCoroutines();
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = onClickAlpha;
    ScaleTo(true);
    onPress = true;
    onFocus = true;
}

void CleanButton::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    StopAllCoroutines();
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
    ScaleTo(false);
    if (onPress && onFocus && !data.dragging) onClicked.Invoke();
    // Cleared even when no click was raised, so the next click needs a press of its own.
    onPress = false;
    onFocus = false;
}

void CleanButton::OnPointerEnter(PointerEventData&) {
    // Hovering over a button that is not held leaves a running return to rest alone, so it cannot be
    // frozen half-shrunk.
    if (onPress) {
        StopAllCoroutines();
        if (CanvasGroup* group = canvasGroup.Get()) group->alpha = onClickAlpha;
        ScaleTo(true);
    }
    onFocus = true;
}

// onPress stays set, which is what lets a held pointer slide back on and still click.
void CleanButton::OnPointerExit(PointerEventData&) {
    StopAllCoroutines();
    SetFade(canvasGroup.Get(), 1, fadeTime);
    ScaleTo(false);
    onFocus = false;
}

void CleanButton::SetScaleSelf(Vector2 scale, float duration) { StartCoroutine(Co_SetScaleSelf(scale, duration)); }

void CleanButton::SetScaleChild(const std::vector<Vector2>& scales, float duration) {
    StartCoroutine(Co_SetScaleChild(scales, duration));
}

void CleanButton::SetFade(CanvasGroup* group, float alpha, float duration) {
    // The routine holds a Ref rather than the raw pointer, so it can notice between frames that
    // the group is gone.
    StartCoroutine(Co_SetFade(Ref<CanvasGroup>(group), alpha, duration));
}

void CleanButton::SetScaleNow(Vector2 scale) { SetScale(*transform(), scale); }

Routine CleanButton::Co_SetScaleSelf(Vector2 scale, float duration) {
    const Vector2 from = ScaleOf(*transform());
    // A duration of 0 skips the loop, and with it the division, and the line after it sets the
    // target at once.
    for (float elapsed = 0; elapsed < duration;) {
        co_await WaitFrame{};
        elapsed += Time::unscaledDeltaTime();
        SetScaleNow(Vector2::Lerp(from, scale, Mathf::Clamp01(elapsed / duration)));
    }
    SetScaleNow(scale);
}

// The scales are taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine CleanButton::Co_SetScaleChild(std::vector<Vector2> scales, float duration) {
    std::vector<Vector2> from;
    // A child that is gone still gets an entry, to keep the indices in step with _childTransform.
    for (const Ref<Transform>& child : _childTransform) from.push_back(child ? ScaleOf(*child) : Vector2::One());
    const std::size_t count = std::min(from.size(), scales.size());
    auto apply = [&](float t) {
        for (std::size_t i = 0; i < count; ++i)
            if (Transform* child = _childTransform[i].Get()) SetScale(*child, Vector2::Lerp(from[i], scales[i], t));
    };
    for (float elapsed = 0; elapsed < duration;) {
        co_await WaitFrame{};
        elapsed += Time::unscaledDeltaTime();
        apply(Mathf::Clamp01(elapsed / duration));
    }
    apply(1);
}

Routine CleanButton::Co_SetFade(Ref<CanvasGroup> group, float alpha, float duration) {
    if (!group) co_return;
    const float from = group->alpha;
    for (float elapsed = 0; elapsed < duration;) {
        co_await WaitFrame{};
        elapsed += Time::unscaledDeltaTime();
        if (!group) co_return;
        // Going from 0.9 to 1 over 0.1 s, a first frame of 0.025 s gives 0.925.
        group->alpha = Mathf::Lerp(from, alpha, elapsed / duration);
    }
    // The last frame can carry elapsed past the duration, so the exact target is set here.
    if (group) group->alpha = alpha;
}
