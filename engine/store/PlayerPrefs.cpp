/*
 * Routes the static preference calls to whichever store is in force, and gives the engine a store
 * with a timed retry. Each static call resolves the store afresh through Store(), so a replaced
 * store takes effect at the next call.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr double kRetryEverySeconds = 0.5;

}  // namespace

void UsePrefStore(Engine& engine, std::unique_ptr<PrefStore> store) {
    engine.SetService<PrefStore>(std::move(store));
    // The hook holds the engine by reference and keeps its own `last` between frames. With `last`
    // at 0.0, a frame at 0.3 returns early, one at 0.6 retries, and the next retry comes no sooner
    // than 1.1.
    engine.AddHook(FrameStage::Late, [&engine, last = 0.0]() mutable {
        const double now = Time::unscaledTime();
        if (now - last < kRetryEverySeconds) return;
        last = now;
        // Looked up at each retry, not captured, so the hook never holds on to a store that was
        // replaced.
        if (PrefStore* current = engine.GetService<PrefStore>()) current->RetryPending();
    });
}

PrefStore& PlayerPrefs::Store() {
    if (!Engine::HasCurrent()) {
        // Code that runs with no engine at all (a tool, a static initialiser) still gets a working store.
        static std::unique_ptr<PrefStore> detached = MakeMemoryPrefStore();
        return *detached;
    }
    Engine& engine = Engine::Current();
    if (PrefStore* store = engine.GetService<PrefStore>()) return *store;
    // The fallback is installed as the service, so later calls find the values written through it.
    engine.SetService<PrefStore>(MakeMemoryPrefStore());
    return *engine.GetService<PrefStore>();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
std::vector<std::string> PlayerPrefs::KeysStartingWith(std::string_view prefix) { return Store().KeysStartingWith(prefix); }

}  // namespace engine
