/*
 * Keeps the fade colour that multiplies a graphic's own, either set at once or moved by a
 * coroutine. Both ways stop the running coroutine first, so two fades never write the colour in
 * turn.
 */
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::drawnColor() const {
    return {color.r * fade.r, color.g * fade.g, color.b * fade.b, color.a * fade.a};
}

void Graphic::SetFadeColor(Color value) {
    StopCoroutine(fadeRoutine);
    fade = value;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Channels not asked for keep their present fade: fading only alpha to 0 from (0.8, 0.8, 0.8,
    // 1) ends at (0.8, 0.8, 0.8, 0).
    Color to = fade;
    if (useRGB) to = {target.r, target.g, target.b, to.a};
    if (useAlpha) to.a = target.a;
    StopCoroutine(fadeRoutine);
    if (duration <= 0 || !gameObject() || !gameObject()->activeInHierarchy()) {
        fade = to;
        return;
    }
    fadeRoutine = StartCoroutine(Co_CrossFade(fade, to, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({fade.r, fade.g, fade.b, alpha}, duration, ignoreTimeScale, true, false);
}

Routine Graphic::Co_CrossFade(Color from, Color to, float duration, bool ignoreTimeScale) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await WaitFrame{};
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The clamp stops overshoot: with duration 0.1 and frames of 0.04, the steps are 0.4, 0.8
        // and 1.
        fade = Color::Lerp(from, to, Mathf::Clamp01(elapsed / duration));
    }
    fade = to;
}

}  // namespace engine
