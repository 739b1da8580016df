#include "ui/BackgroundFill.h"

#include <algorithm>

#include "ui/RectSize.h"
#include "ui/ScreenPixels.h"

void BackgroundFill::Awake() {
    backgroundImage = dynamic_cast<engine::RectTransform*>(transform());
    fitted = Fit();
}

void BackgroundFill::Update() {
    if (!fitted) fitted = Fit();
}

bool BackgroundFill::Fit() {
    engine::RectTransform* rect = backgroundImage.Get();
    if (!rect) return true;  // nothing to fit, ever
    const engine::Vector2 screen = ScreenPixels::Current();
    if (!ScreenPixels::HasArea(screen) || resourceWidth <= 0 || resourceHeight <= 0) return false;
    respectedRatio = respectedWidth / respectedHeight;
    deviceRatio = screen.x / screen.y;
    if (respectedRatio < deviceRatio) {
        resolutionScale = screen.y / respectedHeight;
        SetRectSize(*rect, screen / resolutionScale);
        return true;
    }
    // The picture spans the reference width; a screen taller than the picture at that width makes it grow,
    // keeping its shape, until it is as tall as the screen.
    resolutionScale = screen.x / respectedWidth;
    const float width = static_cast<float>(resourceWidth);
    const float height = static_cast<float>(resourceHeight);
    const float grow = std::max(respectedWidth / width, screen.y / resolutionScale / height);
    SetRectSize(*rect, {width * grow, height * grow});
    return true;
}
