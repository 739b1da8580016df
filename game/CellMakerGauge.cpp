// The loading panel and its gauge.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CellMaker.h"

float CellMaker::GageValue() const { return loadingSlider ? loadingSlider->fillAmount : gageValueWithoutSlider; }

void CellMaker::SetGageValue(float value) {
    gageValueWithoutSlider = value;
    if (loadingSlider) loadingSlider->fillAmount = value;
}

void CellMaker::SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void CellMaker::SetLoadingStatus(bool isTitle) {
    if (loadingPosition) loadingPosition->anchoredPosition = isTitle ? loadingPositionTitle : loadingPositionAddCells;
    if (loadingBlack) loadingBlack->color = isTitle ? hideColor : showColor;
    if (loadingText) SetShown(loadingText->gameObject(), !isTitle);
    if (isTitle) SetShown(loadingPanel, true);
}

void CellMaker::DrawLoadingGage(float percent) {
    const float target = std::min(1.0f, percent);
    // A target the gauge has already passed leaves the running gauge alone, its own target included:
    // taking the lower target would stop it short of where it was going.
    if (GageValue() >= target) return;
    newGageValue = target;
    gageCoroutine.Stop();
    gageCoroutine = StartCoroutine(Co_DrawLoadingGage());
}

engine::Routine CellMaker::Co_DrawLoadingGage() {
    while (GageValue() < newGageValue) {
        if (currentStep == 0) {
            if (GageValue() > loadStep1) {
                if (gageAddValue < gageSpeedStep2) gageAddValue += gageSpeedDelta;
                if (gageAddValue >= gageSpeedStep2) currentStep = 1;
            }
        } else if (currentStep == 2) {
            // Once half of the blocks are in the gauge speeds up to its top speed and no further.
            if (GageValue() < 1) gageAddValue = gageAddValue < gageSpeedStep3 ? gageAddValue + gageSpeedDelta : gageSpeedStep3;
        }
        SetGageValue(std::min(1.0f, GageValue() + gageAddValue));
        co_await engine::WaitFrame{};
    }
}
