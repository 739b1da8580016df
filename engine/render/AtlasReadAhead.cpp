/*
 * Worker threads walk a fixed list of atlas names and load each one, while Take hands a result
 * over and removes its entry. An entry goes from Waiting to Reading to Read, and whoever sets
 * Reading, a worker or the caller of Take, does the loading. One mutex guards the entries, the
 * position in the list and the stop flag, and it is released during file work.
 */
#include "engine/render/AtlasReadAhead.h"

#include "engine/render/PngCodec.h"

namespace engine {

namespace {
constexpr int kThreads = 2;
}

AtlasReadAhead::AtlasReadAhead(std::string folder, std::span<const std::string_view> names) : atlasFolder(std::move(folder)) {
    // A name given twice is queued once, at its first place.
    for (std::string_view name : names)
        if (entries.try_emplace(std::string(name)).second) order.emplace_back(name);
    StartPngDecoding();
    // The threads start last, because Work uses the other members at once.
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([this] { Work(); });
}

AtlasReadAhead::~AtlasReadAhead() {
    {
        const std::lock_guard lock(guard);
        stopping = true;
    }
    // Joined without the lock, which a worker needs to store its result and see the stop flag.
    for (std::thread& thread : threads) thread.join();
}

void AtlasReadAhead::Work() {
    std::unique_lock lock(guard);
    for (;;) {
        // Atlases taken already, or being read, are passed over.
        const auto waiting = [&](const std::string& name) {
            // Take may have erased the entry, so a missing name counts as passed over.
            const auto it = entries.find(name);
            return it != entries.end() && it->second.state == State::Waiting;
        };
        while (next < order.size() && !waiting(order[next])) ++next;
        if (stopping || next == order.size()) return;
        const std::string name = order[next];
        entries.at(name).state = State::Reading;
        lock.unlock();
        AtlasFileLoad load = LoadAtlasFiles(atlasFolder, name);
        lock.lock();
        // The entry is still there: Take does not erase one that a worker is reading until its
        // state is Read.
        Entry& entry = entries.at(name);
        entry.load = std::move(load);
        entry.state = State::Read;
        // Callers waiting for different names share this condition, so all are woken and each
        // checks its own entry.
        finished.notify_all();
    }
}

std::optional<AtlasFileLoad> AtlasReadAhead::Take(std::string_view name) {
    std::unique_lock lock(guard);
    const auto it = entries.find(std::string(name));
    if (it == entries.end()) return std::nullopt;
    if (it->second.state == State::Waiting) {
        // No thread has come to it yet: reading it here is sooner than waiting.
        it->second.state = State::Reading;
        lock.unlock();
        AtlasFileLoad load = LoadAtlasFiles(atlasFolder, name);
        lock.lock();
        entries.erase(std::string(name));
        return load;
    }
    finished.wait(lock, [&] { return entries.at(std::string(name)).state == State::Read; });
    const auto read = entries.find(std::string(name));
    AtlasFileLoad load = std::move(read->second.load);
    entries.erase(read);
    return load;
}

}  // namespace engine
