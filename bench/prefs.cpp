// What a preference write costs the game: each one is its own committed, synced transaction (the file
// store) so that nothing the player earned is lost to a kill or a power cut. The figure to read is
// "per_write" (seconds per write). The folder is PLIMBERRY_BENCH_DIR, or the working folder; it should be
// on the disk the game saves to, as a memory file system makes syncs free.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefStoreWriteLock.h"

namespace {

constexpr int kWrites = 1000;

class BenchFolder {
public:
    BenchFolder() {
        const char* root = std::getenv("PLIMBERRY_BENCH_DIR");
        std::string pattern = std::string(root && *root ? root : ".") + "/bench-prefs-XXXXXX";
        if (::mkdtemp(pattern.data())) folder = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    std::string File(const char* name) const { return folder + "/" + name; }

private:
    std::string folder;
};

void ReportPerWrite(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kWrites);
    state.counters["per_write"] =
        benchmark::Counter(kWrites, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Integers under the game's kind of keys: a handful written again and again, as coins and levels are.
void FileStoreIntWrites(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::MakeFilePrefStore(folder.File("prefs.db"));
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store->SetInt("Usedinfo_Level_" + std::to_string(i % 50), ++value);
    }
    ReportPerWrite(state);
}

// Stored lists: a text of a few hundred bytes rewritten whole, as a collection is on every change.
void FileStoreListWrites(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::MakeFilePrefStore(folder.File("prefs.db"));
    std::string list;
    for (int n = 1; n <= 100; ++n) list += (n > 1 ? "," : "") + std::to_string(n);
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store->SetString("Collection_PixelArt", list);
    }
    ReportPerWrite(state);
}

void FileStoreReads(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::MakeFilePrefStore(folder.File("prefs.db"));
    for (int i = 0; i < 50; ++i) store->SetInt("Usedinfo_Level_" + std::to_string(i), i);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kWrites; ++i) sum += store->GetInt("Usedinfo_Level_" + std::to_string(i % 50), 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}

// Writes while another program holds the file's write lock: each one waits in memory (and the waiting
// ones are tried again) instead of waiting for the lock, so a frame that writes is not held up.
void FileStoreWritesWhileHeld(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::MakeFilePrefStore(folder.File("prefs.db"));
    auto lock = engine::PrefStoreWriteLock::Take(folder.File("prefs.db"));
    if (!lock) state.SkipWithError("the write lock could not be taken");
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store->SetInt("Usedinfo_Level_" + std::to_string(i % 50), ++value);
    }
    ReportPerWrite(state);
    lock.reset();
}

// The test store, for comparison.
void MemoryStoreIntWrites(benchmark::State& state) {
    auto store = engine::MakeMemoryPrefStore();
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store->SetInt("Usedinfo_Level_" + std::to_string(i % 50), ++value);
    }
    ReportPerWrite(state);
}

}  // namespace

BENCHMARK(FileStoreIntWrites)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FileStoreListWrites)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FileStoreWritesWhileHeld)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FileStoreReads)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryStoreIntWrites)->Unit(benchmark::kMillisecond);
