#pragma once
// The values of a store held in memory, read by the rules of PrefValue.h: all of the test store, and the
// file store's copy of its file, which serves every read (so that a read never waits on the file and
// sees the writes that are still waiting for it).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefValue.h"

namespace engine {

class PrefMap {
public:
    int GetInt(std::string_view key, int fallback) const {
        const PrefValue* value = Find(key);
        return value ? PrefAsInt(*value, fallback) : fallback;
    }
    float GetFloat(std::string_view key, float fallback) const {
        const PrefValue* value = Find(key);
        return value ? PrefAsFloat(*value, fallback) : fallback;
    }
    std::string GetString(std::string_view key, std::string_view fallback) const {
        const PrefValue* value = Find(key);
        return value ? PrefAsString(*value, fallback) : std::string(fallback);
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The value under `key` as it was written, null when there is none.
    const PrefValue* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    // The keys that begin with `prefix`, sorted byte for byte.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const {
        std::vector<std::string> keys;
        for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it)
            keys.push_back(it->first);
        return keys;
    }

    void Put(std::string_view key, PrefValue value) {
        auto it = values.find(key);
        if (it != values.end()) it->second = std::move(value);
        else values.emplace(std::string(key), std::move(value));
    }
    void Erase(std::string_view key) {
        auto it = values.find(key);
        if (it != values.end()) values.erase(it);
    }
    void Clear() { values.clear(); }
    // Applies one write as the file would take it.
    void Apply(const PrefWrite& write) {
        switch (write.kind) {
            case PrefWrite::Kind::Set: Put(write.key, write.value); break;
            case PrefWrite::Kind::Delete: Erase(write.key); break;
            case PrefWrite::Kind::DeleteAll: Clear(); break;
        }
    }

private:
    std::map<std::string, PrefValue, std::less<>> values;
};

}  // namespace engine
