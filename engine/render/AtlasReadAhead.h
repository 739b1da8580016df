#pragma once
// Engine-internal: baked atlases read ahead, in the order they were asked for, by two threads of their own,
// so that the loads that follow find them decoded. A load of an atlas that no thread has begun yet reads it
// at once on the caller's thread; one that a thread is reading waits for it. Two threads, not one an atlas:
// the first picture of a launch is wanted now, and a dozen decoders at once would only slow it down.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasFiles.h"

namespace engine {

class AtlasReadAhead final {
public:
    AtlasReadAhead(std::string folder, std::span<const std::string_view> names);
    ~AtlasReadAhead();  // waits for the reads under way; the rest are dropped
    AtlasReadAhead(const AtlasReadAhead&) = delete;
    AtlasReadAhead& operator=(const AtlasReadAhead&) = delete;

    const std::string& folder() const { return atlasFolder; }
    // The atlas `name` as read from the folder, once: nothing when it is no name of the read-ahead, or was
    // taken already.
    std::optional<AtlasFileLoad> Take(std::string_view name);

private:
    enum class State { Waiting, Reading, Read };
    struct Entry {
        State state = State::Waiting;
        AtlasFileLoad load;
    };

    void Work();

    std::string atlasFolder;
    std::vector<std::string> order;
    std::unordered_map<std::string, Entry> entries;
    std::size_t next = 0;
    bool stopping = false;
    std::mutex guard;
    std::condition_variable finished;
    std::vector<std::thread> threads;
};

}  // namespace engine
