#pragma once
// The frame times of one Engine, read through the Time facade. Kept in doubles so that a long headless run
// of exact 1/60 s steps does not drift; Time hands out floats where the game expects them.
namespace engine {

struct TimeState {
    double deltaTime = 0;          // scaled, after the stall clamp
    double unscaledDeltaTime = 0;  // real
    float timeScale = 1;
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start of the frame loop
    int frameCount = 0;
    int targetFrameRate = 60;
    // A frame after a stall (a breakpoint, a slow load) moves game time by at most this much, so that
    // bubbles do not jump through walls; real time still counts the whole stall.
    double maximumDeltaTime = 1.0 / 3.0;
    double lastReal = 0;   // clock reading at the previous tick
    double startReal = 0;  // clock reading when the engine was made

    void Tick(double realNow) {
        double real = realNow - lastReal;
        if (real < 0) real = 0;
        lastReal = realNow;
        unscaledDeltaTime = real;
        deltaTime = (real < maximumDeltaTime ? real : maximumDeltaTime) * timeScale;
        time += deltaTime;
        unscaledTime += real;
        ++frameCount;
    }
};

}  // namespace engine
