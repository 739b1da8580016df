/*
 * Measures the screen in pixels, then converts the result to canvas units; the second step reads
 * what the first stored, so the order matters.
 */
#include "ui/NotchScreen.h"

#include "ui/ScreenPixels.h"

void NotchScreen::Initialize(float canvasHeight) {
    isNotchScreen = false;
    GetNotchSize_Device();
    GetNotchSize_Canvas(canvasHeight);
    isInitialized = true;
}

void NotchScreen::GetNotchSize_Device() {
    const engine::Vector2 screen = ScreenPixels::Current();
    if (!ScreenPixels::HasArea(screen)) return;
    // A desktop window has no notch: its safe area is the whole drawing surface.
    const float safeY = 0;
    const float safeHeight = screen.y;
    screenHeightDevice = screen.y;
    safeHeightDevice = safeHeight;
    notchSizeTopDevice = screen.y - (safeY + safeHeight);
    notchSizeBottomDevice = safeY;
}

void NotchScreen::GetNotchSize_Canvas(float canvasHeight) {
    // No height has been measured yet, so there is nothing to divide by and the canvas values stay
    // as they were.
    if (screenHeightDevice <= 0) return;
    const float toCanvas = canvasHeight / screenHeightDevice;
    screenHeightCanvas = screenHeightDevice * toCanvas;
    safeHeightCanvas = safeHeightDevice * toCanvas;
    // The manual size is already in canvas units and is not scaled.
    notchSizeTopCanvas = useManualNotchSize ? manualNotchSize : notchSizeTopDevice * toCanvas;
    notchSizeBottomCanvas = notchSizeBottomDevice * toCanvas;
}
