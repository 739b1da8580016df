#pragma once
// The device's vibration motor: three short patterns the game plays as feedback. The backend is a service
// of the current Engine. The desktop has no vibration motor, so the default backend accepts every pattern
// and does nothing; tests put the recording backend in its place to see what would have been felt.
#include <memory>

namespace engine {

enum class HapticPattern {
    LightImpact,   // a light tap
    MediumImpact,  // a firmer tap
    Success,       // the short double pulse of something achieved
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

class Haptics {
public:
    // Plays the pattern on the current Engine's backend (nothing without an engine).
    static void Play(HapticPattern pattern);
    // The current Engine's backend; the silent one when none was set.
    static HapticsBackend& Backend();
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
};

}  // namespace engine
