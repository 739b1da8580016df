#pragma once
// A list of listeners raised together (a button's click, a toggle's change, a scroll view's move). Listeners
// run in the order they were added; one added or removed while the event is raised takes effect the next time.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id removes the listener again.
    int AddListener(Listener listener) {
        const int id = nextId++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& e : snapshot)
            if (e.run) e.run(args...);
    }

private:
    struct Entry {
        int id;
        Listener run;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
