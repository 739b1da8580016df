#pragma once
// Frame time as the game reads it (of the current Engine).
namespace engine {

class Time {
public:
    static float deltaTime();          // scaled seconds of this frame (0 at time scale 0)
    static float unscaledDeltaTime();  // real seconds of this frame
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();              // scaled seconds since start
    static double unscaledTime();      // real seconds since start of the frame loop
    static double realtimeSinceStartup();  // real seconds, read now
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
