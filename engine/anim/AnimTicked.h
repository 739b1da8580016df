#pragma once
// A component that the animation pass steps once a frame, after the routines and removals and before
// drawing (FrameStage::Late), so that it shows what the frame's updates and routines asked for.
#include "engine/core/Component.h"

namespace engine {

class AnimTicked : public Component {
public:
    // One frame: the frame's scaled and real seconds; the component picks the clock it runs on.
    virtual void Tick(float scaledDelta, float unscaledDelta) = 0;

protected:
    // Joins the animation pass; call from OnEnable (joining again does nothing).
    void JoinAnimPass();
};

}  // namespace engine
