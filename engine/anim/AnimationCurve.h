#pragma once
// A curve over time made of keys with tangents, evaluated as cubic Hermite segments: the easing of tweens
// (linear, or ease-in-out with flat ends) and anything else that maps a 0..1 progress to a value.
// Before the first key and after the last the curve holds the end values.
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // A straight line between the two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: from (0, 0) to (1, 1) this is 3t² - 2t³.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return curveKeys; }
    void AddKey(CurveKey key);  // kept in time order

private:
    std::vector<CurveKey> curveKeys;
};

}  // namespace engine
