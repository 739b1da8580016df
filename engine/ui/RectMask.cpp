/*
 * Gives the mask's rectangle as screen bounds, or an empty one without a RectTransform.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

Rect RectMask::ScreenClipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? UiGeometry::ScreenBounds(*rt) : Rect{};
}

}  // namespace engine
