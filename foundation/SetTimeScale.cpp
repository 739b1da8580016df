/*
 * Writes the time scale on enable and disable, without remembering the scale that was set before.
 */
#include "foundation/SetTimeScale.h"

#include "engine/core/Time.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"

void SetTimeScale::OnEnable() {
    if (setOnEnable) engine::Time::SetTimeScale(timeScaleOnEnable);
}

void SetTimeScale::OnDisable() {
    if (!setOnDisable) return;
    engine::Time::SetTimeScale(timeScaleOnDisable);
    Debug::Log(FloatToString(engine::Time::timeScale()));
}
