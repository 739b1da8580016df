/*
 * Chooses between the analyser's two scales and applies the result on waking and on every update,
 * so a changed screen is followed.
 */
#include "ui/TransformScaler.h"

#include "ui/ScaleAnalyser.h"

engine::Vector3 TransformScaler::ScaleFor(bool useTabletWidth) {
    const ScaleAnalyser* analyser = ScaleAnalyser::Instance();
    return useTabletWidth && analyser->isTablet ? analyser->tabletScaleVector : analyser->currentScaleVector;
}

void TransformScaler::Apply() {
    if (!useScaler) return;
    const engine::Vector3 v = ScaleFor(useTabletWidth);
    // Only this element's own scale is compared; the others are written when it changes.
    if (transform()->localScale == v) return;
    transform()->localScale = v;
    for (const auto& other : scalerOthers)
        if (engine::Transform* t = other.Get()) t->localScale = v;
}
