/*
 * Remembers the offsets found at Awake and rewrites them whenever the screen scale changes.
 */
#include "ui/RectTransformOffsetScaler.h"

#include "ui/TransformScaler.h"

void RectTransformOffsetScaler::Awake() {
    _rtransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::RectTransform* rect = _rtransform.Get()) {
        defaultOffsetMin = rect->offsetMin();
        defaultOffsetMax = rect->offsetMax();
    }
    Apply();
}

void RectTransformOffsetScaler::Apply() {
    engine::RectTransform* rect = _rtransform.Get();
    if (!useScaler || !rect) return;
    const engine::Vector3 v = TransformScaler::ScaleFor(useTabletWidth);
    if (v == currentScale) return;
    currentScale = v;
    // Multiplies the remembered offsets, not the present ones, so changes don't pile up: 20
    // becomes 16 at 0.8 and 20 again at 1.
    rect->SetOffsetMin({v.x * defaultOffsetMin.x, v.y * defaultOffsetMin.y});
    rect->SetOffsetMax({v.x * defaultOffsetMax.x, v.y * defaultOffsetMax.y});
}
