// The game can be killed at any moment (the player swipes it away, the system ends it). Every value the
// store said it had written must be there when the game starts again.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/store/StoreWriterChild.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr int kRounds = 100;
constexpr int kBurst = 40;  // writes of each kind a child would make if it were never killed

void SpinFor(std::chrono::microseconds span) {
    auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
    }
}

using KillTest = EngineTest;

TEST_F(KillTest, EveryAcknowledgedWriteSurvivesAKill) {
    enginetest::TempFolder folder;
    const std::string path = folder / "prefs.db";
    std::mt19937 rng(20240510);
    std::set<int> acknowledged;        // burst numbers whose "Burst_<n>" write was acknowledged
    int lastAcknowledged = -1;          // the highest n whose "Last" write was acknowledged
    int killedMidBurst = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int first = round * kBurst;
        auto writer = enginetest::StoreWriterChild::Start(path, first, kBurst);
        ASSERT_GT(writer.pid, 0);
        // Kill after a random number of acknowledgements (0: while the child is still opening the store),
        // then a random moment later, so kills land anywhere inside a write or between two.
        std::vector<int32_t> acks;
        bool alive = writer.Read(acks, std::uniform_int_distribution<size_t>(0, kBurst)(rng));
        SpinFor(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 600)(rng)));
        writer.Finish(acks, true);
        if (alive && acks.size() < 2 * kBurst) ++killedMidBurst;

        for (int32_t ack : acks) {
            if (ack % 2 == 0) acknowledged.insert(ack / 2);
            else lastAcknowledged = std::max(lastAcknowledged, ack / 2);
        }
        auto store = engine::MakeFilePrefStore(path);
        for (int n : acknowledged) {
            ASSERT_EQ(store->GetInt(enginetest::BurstKey(n), -1), n) << "write " << n << " was acknowledged";
        }
        // The value acknowledged last, or one the child wrote after it but had no time to acknowledge.
        int last = std::stoi(store->GetString("Last", "-1"));
        EXPECT_GE(last, lastAcknowledged);
        EXPECT_LT(last, first + kBurst);
    }
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "a kill damaged the store";
    EXPECT_GT(killedMidBurst, kRounds / 2) << "the kills should land in the middle of bursts";
}

}  // namespace
