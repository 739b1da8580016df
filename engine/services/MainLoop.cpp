/*
 * Defers callbacks to the engine's input stage: Post adds a call to a queue kept as an engine
 * service, made on the first Post to that engine, and the queue's hook runs what has gathered.
 */
#include "engine/services/MainLoop.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

class CallbackQueue final {
public:
    explicit CallbackQueue(Engine& engine) : owner(engine) {
        hookId = owner.AddHook(FrameStage::Input, [this] { Run(); });
    }
    ~CallbackQueue() { owner.RemoveHook(hookId); }
    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;

    void Add(std::function<void()> call) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(call));
    }

private:
    void Run() {
        std::vector<std::function<void()>> due;
        {
            // The swap needs the lock, the calls must not: a callback that posts would block on a
            // mutex its own thread holds. With A and B queued, a C posted by A lands in the
            // emptied `waiting` and stays out of this round.
            const std::lock_guard lock(mutex);
            due.swap(waiting);
        }
        for (auto& call : due) call();
    }

    Engine& owner;
    int hookId = 0;
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

CallbackQueue& Queue(Engine& engine) {
    if (auto* queue = engine.GetService<CallbackQueue>()) return *queue;
    engine.SetService(std::make_unique<CallbackQueue>(engine));
    return *engine.GetService<CallbackQueue>();
}

}  // namespace

void MainLoop::Post(Engine& engine, std::function<void()> call) { Queue(engine).Add(std::move(call)); }

void MainLoop::Post(std::function<void()> call) { Post(Engine::Current(), std::move(call)); }

}  // namespace engine
