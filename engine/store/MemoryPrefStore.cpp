// The store of tests and of runs whose file could not be opened: the same reads and writes as the file
// store, kept in memory only.
#include <map>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefValue.h"

namespace engine {
namespace {

class MemoryPrefStore final : public PrefStore {
public:
    int GetInt(std::string_view key, int fallback) const override {
        const PrefValue* value = Find(key);
        return value ? PrefAsInt(*value, fallback) : fallback;
    }
    float GetFloat(std::string_view key, float fallback) const override {
        const PrefValue* value = Find(key);
        return value ? PrefAsFloat(*value, fallback) : fallback;
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        const PrefValue* value = Find(key);
        return value ? PrefAsString(*value, fallback) : std::string(fallback);
    }
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
    void DeleteKey(std::string_view key) override {
        auto it = values.find(key);
        if (it != values.end()) values.erase(it);
    }
    void DeleteAll() override { values.clear(); }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override {
        std::vector<std::string> keys;
        for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it)
            keys.push_back(it->first);
        return keys;
    }

private:
    const PrefValue* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    void Put(std::string_view key, PrefValue value) {
        auto it = values.find(key);
        if (it != values.end()) {
            it->second = std::move(value);
        } else {
            values.emplace(std::string(key), std::move(value));
        }
    }

    std::map<std::string, PrefValue, std::less<>> values;
};

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

}  // namespace engine
