/*
 * Each frame turns a held arrow key or the movement of two fingers into a scale step, which
 * AdjustScale applies and bounds. currentScale carries the zoom from step to step, so OnEnable
 * reads it back from the target before Update builds on it. The multi-touch setting is shared
 * through Input, hence the save in OnEnable and the return in OnDisable.
 */
#include "meta/DragZoom.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "meta/DragObject.h"

engine::Transform* DragZoom::Target() const { return transformToScale.Get() ? transformToScale.Get() : transform(); }

void DragZoom::Awake() {
    isScaling = false;
    initScale = currentScale = Target()->localScale;
}

void DragZoom::OnEnable() {
    if (initOnEnable) Target()->localScale = initScale;
    currentScale = Target()->localScale;
    savedMultiTouchStatus = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(true);
    isScaling = false;
}

void DragZoom::OnDisable() {
    engine::Input::SetMultiTouchEnabled(savedMultiTouchStatus);
    isScaling = false;
}

void DragZoom::Update() {
    const DragObject* drag = dragObject.Get();
    if (drag && drag->isDragging) return;
    if (engine::Input::GetKey(engine::KeyCode::UpArrow)) AdjustScale(ScaleIncreaseArrow);
    else if (engine::Input::GetKey(engine::KeyCode::DownArrow)) AdjustScale(-ScaleIncreaseArrow);
    else TwoFingerZoom();
    // Arrow keys also set isScaling through AdjustScale; this clears it again unless two fingers
    // are down.
    if (engine::Input::touchCount() <= 1) isScaling = false;
}

void DragZoom::TwoFingerZoom() {
    if (engine::Input::touchCount() < 2) {
        isScaling = false;
        return;
    }
    const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    // Taking each finger's last movement off its position gives the earlier distance: fingers
    // going from 200 to 240 pixels apart add 40 * 0.005 = 0.2.
    const float before = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = engine::Vector2::Distance(a.position, b.position);
    AdjustScale((now - before) * ScaleIncreaseTouch);
}

void DragZoom::AdjustScale(float increment) {
    engine::Transform* target = Target();
    // The current scale follows every step, so a zoom builds up over the frames it is held.
    const float wanted = currentScale.x + increment;
    if (wanted > MinScale && wanted < MaxScale) {
        currentScale = {wanted, wanted, target->localScale.z};
        target->localScale = currentScale;
        isScaling = true;
        return;
    }
    // A step from 1.995 by 0.01 would give 2.005, so the scale lands on 2; further steps outward
    // return below without writing.
    const float bound = wanted <= MinScale ? MinScale : MaxScale;
    if (currentScale.x == bound && target->localScale.x == bound) return;
    currentScale = {bound, bound, target->localScale.z};
    target->localScale = currentScale;
}
