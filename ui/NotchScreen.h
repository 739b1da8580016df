#pragma once
// The safe area of the screen: how much a notch or a rounded corner takes from the top and the bottom,
// in pixels and in canvas units, and operations that move or resize rectangles out of those areas.
// The game applies none of them itself: isNotchScreen is cleared at start-up and only a notch screen
// would adjust.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SingletonMono.h"

class NotchScreen final : public SingletonMono<NotchScreen> {
public:
    using Rects = std::vector<engine::Ref<engine::RectTransform>>;

    bool useManualNotchSize = false;
    float manualNotchSize = 50;
    bool isNotchScreen = false;

    float screenHeightDevice = 0;
    float safeHeightDevice = 0;
    float notchSizeTopDevice = 0;
    float notchSizeBottomDevice = 0;
    float screenHeightCanvas = 0;
    float safeHeightCanvas = 0;
    float notchSizeTopCanvas = 0;
    float notchSizeBottomCanvas = 0;

    Rects notchTopDownArray, notchTopSpanArray, notchTopReduceArray, notchTopOffsetArray;
    Rects notchBottomUpArray, notchBottomSpanArray, notchBottomReduceArray, notchBottomOffsetArray;
    Rects notchManualOffsetBottom;
    std::vector<float> notchManualOffsetBottomValue;
    Rects notchManualOffsetTop;
    std::vector<float> notchManualOffsetTopValue;

    bool isInitialized = false;

    void Initialize(float canvasHeight);
    // A window without a size keeps the last measurement: there is no height to convert with.
    void GetNotchSize_Device();
    void GetNotchSize_Canvas(float canvasHeight);

    void AdjustTop_Down(const Rects& rects) const;
    void AdjustTop_Span(const Rects& rects) const;
    void AdjustTop_Reduce(const Rects& rects) const;
    void AdjustTop_Offset(const Rects& rects) const;
    void AdjustBottom_Up(const Rects& rects) const;
    void AdjustBottom_Span(const Rects& rects) const;
    void AdjustBottom_Reduce(const Rects& rects) const;
    void AdjustBottom_Offset(const Rects& rects) const;
    static void AdjustManual_OffsetBottom(const Rects& rects, const std::vector<float>& values);
    static void AdjustManual_OffsetTop(const Rects& rects, const std::vector<float>& values);
};
