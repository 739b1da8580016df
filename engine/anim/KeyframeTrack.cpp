/*
 * Samples one animated property and writes it to an object. Apply finds the target anew on each
 * call, samples the keys, then picks the component that carries the property. Values travel as
 * four floats, of which each property reads the leading ones it needs.
 */
#include "engine/anim/KeyframeTrack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A graphic wins over a sprite when the object has both, and an object with neither is left alone.
void SetColor(GameObject& target, Color color, bool alphaOnly) {
    auto blend = [&](Color current) {
        if (!alphaOnly) return color;
        current.a = color.a;
        return current;
    };
    if (auto* graphic = target.GetComponent<Graphic>())
        graphic->color = blend(graphic->color);
    else if (auto* sprite = target.GetComponent<SpriteRenderer>())
        sprite->color = blend(sprite->color);
}

}  // namespace

std::array<float, 4> KeyframeTrack::Sample(float normalizedTime) const {
    if (keys.empty()) return {};
    if (normalizedTime <= keys.front().time) return keys.front().value;
    // Stops at the first key at or after the time. Of two keys at 0.5, the earlier gives the value
    // at exactly 0.5 and the later takes over just after, which makes a jump.
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        if (normalizedTime > b.time) continue;
        const Keyframe& a = keys[i - 1];
        const float span = b.time - a.time;
        // Between keys at 0.2 (value 10) and 0.6 (value 30), time 0.3 gives s = 0.25 and the value
        // 15.
        const float s = span > 0 ? (normalizedTime - a.time) / span : 1;
        std::array<float, 4> out{};
        for (size_t c = 0; c < out.size(); ++c) out[c] = Mathf::LerpUnclamped(a.value[c], b.value[c], s);
        return out;
    }
    return keys.back().value;
}

void KeyframeTrack::Apply(GameObject& root, float normalizedTime) const {
    if (keys.empty()) return;
    GameObject* target = path.empty() ? &root : root.Find(path);
    if (!target) return;
    const std::array<float, 4> v = Sample(normalizedTime);
    Transform* t = target->transform();
    switch (property) {
        case AnimProperty::Position:
            if (auto* rect = dynamic_cast<RectTransform*>(t))
                rect->anchoredPosition = {v[0], v[1]};
            else
                t->localPosition = {v[0], v[1], t->localPosition.z};
            break;
        case AnimProperty::Scale: t->localScale = {v[0], v[1], t->localScale.z}; break;
        case AnimProperty::Rotation: t->localRotation = v[0]; break;
        // A canvas group takes the alpha before any graphic or sprite. In the fallback the white
        // is only filler, as alphaOnly keeps the target's own red, green and blue.
        case AnimProperty::Alpha:
            if (auto* group = target->GetComponent<CanvasGroup>())
                group->alpha = v[0];
            else
                SetColor(*target, {1, 1, 1, v[0]}, true);
            break;
        case AnimProperty::Color: SetColor(*target, {v[0], v[1], v[2], v[3]}, false); break;
    }
}

}  // namespace engine
