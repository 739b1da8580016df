// The store of tests: the same reads and writes as the file store, kept in memory only.
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefMap.h"

namespace engine {
namespace {

// Every call goes straight to one PrefMap, so a write is seen by the next read and all values are
// gone once the store is destroyed. State and RetryPending keep the base versions, as no write
// here ever waits.
class MemoryPrefStore final : public PrefStore {
public:
    int GetInt(std::string_view key, int fallback) const override { return values.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return values.GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values.GetString(key, fallback);
    }
    // The argument's type picks the PrefValue alternative, so writing an int over a text replaces
    // the kind along with the value.
    void SetInt(std::string_view key, int value) override { values.Put(key, value); }
    void SetFloat(std::string_view key, float value) override { values.Put(key, value); }
    // PrefValue owns its text, so the view is copied and the caller's buffer need not outlive the
    // call.
    void SetString(std::string_view key, std::string_view value) override { values.Put(key, std::string(value)); }
    bool HasKey(std::string_view key) const override { return values.Has(key); }
    void DeleteKey(std::string_view key) override { values.Erase(key); }
    void DeleteAll() override { values.Clear(); }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override {
        return values.KeysStartingWith(prefix);
    }

private:
    PrefMap values;
};

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

}  // namespace engine
