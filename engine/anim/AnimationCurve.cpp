/*
 * Turns a list of timed keys into a value for a moment in time. The searches here rely on the keys
 * being in time order, which the constructor sets up and AddKey keeps. Evaluate settles an empty
 * curve and the two ends first, then blends the two keys around the time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : curveKeys(std::move(keys)) {
    std::stable_sort(curveKeys.begin(), curveKeys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two points at the same time give a flat slope instead of a division by zero.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::AddKey(CurveKey key) {
    // Inserting at the upper bound puts a key after those already there with the same time.
    auto at = std::upper_bound(curveKeys.begin(), curveKeys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    curveKeys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (curveKeys.empty()) return 0;
    if (time <= curveKeys.front().time) return curveKeys.front().value;
    if (time >= curveKeys.back().time) return curveKeys.back().value;
    // The early returns leave a time strictly inside the curve, so there is a key on either side.
    auto next = std::upper_bound(curveKeys.begin(), curveKeys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; the tangents are slopes per unit of time, so they scale with the segment's span.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    // For EaseInOut from (0, 0) to (1, 1) at 0.25, h01 is 0.1875 - 0.03125, so the result is
    // 0.15625.
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
