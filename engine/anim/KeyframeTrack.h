#pragma once
// One property of one object driven by an animator state: keys at normalised times of the state (0 its
// start, 1 its end), interpolated in a straight line between keys and held before the first and after the
// last. The object is the animator's own or a child found by path ("Panel/Icon").
//   Position  x, y: an interface object's anchored position, else the local position (z kept)
//   Scale     x, y: the local scale (z kept)
//   Rotation  x: the local rotation in degrees
//   Alpha     x: the object's canvas group, else its graphic's or sprite's colour alpha
//   Color     r, g, b, a: the object's graphic, else its sprite renderer
#include <array>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class AnimProperty { Position, Scale, Rotation, Alpha, Color };

struct Keyframe {
    float time = 0;                  // normalised time of the state
    std::array<float, 4> value{};    // as many components as the property has
};

struct KeyframeTrack {
    std::string path;  // below the animator's object; empty: the object itself
    AnimProperty property = AnimProperty::Position;
    std::vector<Keyframe> keys;  // in time order

    std::array<float, 4> Sample(float normalizedTime) const;
    // Sets the property on the target; a missing target or component is skipped.
    void Apply(GameObject& root, float normalizedTime) const;
};

}  // namespace engine
