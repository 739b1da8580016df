#pragma once
// Input for tests and scripted runs: events queued for a frame (Time::frameCount() of the frame that sees
// them) are applied at the start of that frame, before anything updates, exactly as the player's would be.
// A frame of -1, or one already reached, means the next frame. Positions are screen pixels as Input gives
// them (bottom-left origin).
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ScriptedInput {
public:
    static void PointerDown(Vector2 position, int frame = -1, int button = 0);
    static void PointerMove(Vector2 position, int frame = -1);
    static void PointerUp(Vector2 position, int frame = -1, int button = 0);
    // Down in `frame`, up in the frame after it.
    static void Click(Vector2 position, int frame = -1, int button = 0);
    static void KeyDown(KeyCode key, int frame = -1);
    static void KeyUp(KeyCode key, int frame = -1);
    // Down in `frame`, up in the frame after it.
    static void KeyPress(KeyCode key, int frame = -1);
    static void Wheel(Vector2 steps, int frame = -1);
    static void Text(const std::string& utf8, int frame = -1);
    // The screen size touches are mirrored in (a headless run's renderer size).
    static void SetScreenSize(Vector2 pixels);
    // Events queued and not applied yet.
    static int pendingCount();
};

}  // namespace engine
