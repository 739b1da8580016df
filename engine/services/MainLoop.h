#pragma once
// How the stand-ins hand their callbacks to the game: queued, and run on the main loop at the start of the
// next frame (the input stage), never inside the call that caused them, as a phone's services post theirs.
// Posts come from the main thread (a stand-in's worker keeps what it found in state of its own).
#include <functional>

namespace engine {

class Engine;

class MainLoop final {
public:
    MainLoop() = delete;

    // Runs `call` at the start of `engine`'s next frame. A call posted while the queue runs waits for the
    // frame after.
    static void Post(Engine& engine, std::function<void()> call);
    static void Post(std::function<void()> call);
};

}  // namespace engine
