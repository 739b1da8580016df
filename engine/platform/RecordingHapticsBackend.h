#pragma once
// The backend of tests: feels nothing and records each pattern with the frame it was played in.
#include <vector>

#include "engine/platform/Haptics.h"

namespace engine {

struct HapticPlay {
    HapticPattern pattern;
    int frame = 0;  // Time::frameCount() when it was played
};

class RecordingHapticsBackend final : public HapticsBackend {
public:
    void Play(HapticPattern pattern) override;

    const std::vector<HapticPlay>& plays() const { return record; }
    void Clear() { record.clear(); }

    // Puts a fresh recording backend on the current Engine (std::logic_error without one) and returns it;
    // the engine owns it.
    static RecordingHapticsBackend& Install();

private:
    std::vector<HapticPlay> record;
};

}  // namespace engine
