// Reading a level file of the widest shipped shape, 64 x 64 cells, through the one CSV reader: the game
// reads one at every level start and the editor at every load. The CELL field alone is 4096 seven-character
// codes, about 32 KB on one line. Goal: well under 1 ms per file.
#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>

#include "foundation/CSVReader.h"
#include "foundation/CsvFileWriter.h"

namespace {

constexpr int kGridX = 64;
constexpr int kGridY = 64;

// A level file as the editor saves it: the header row of the 16 columns and one data row.
std::string LevelFileText() {
    static constexpr std::array<const char*, 6> kCodes{"O-1-12x", "X-1-10x", "O00-13x",
                                                       "O02-153", "O-1044x", "O-1-15x"};
    std::string cell;
    cell.reserve(kGridX * kGridY * 8);
    for (int i = 0; i < kGridX * kGridY; ++i) {
        if (i > 0) cell += ';';
        cell += kCodes[(i * 7 + i / kGridX) % kCodes.size()];
    }
    std::ostringstream out;
    CsvFileWriter writer(out);
    writer.WriteRow({"LEVEL", "CELL", "BUBBLE_COUNT", "BUBBLE_COLOR", "LEVEL_DIFFICULTY", "STAR_SCORE_0",
                     "STAR_SCORE_1", "STAR_SCORE_2", "STAR_MAX", "REWARD_COIN", "REWARD_ITEM", "ITEM", "GROUP_COLOR",
                     "MATCH_RATE", "GRID_X", "GRID_Y"});
    writer.WriteRow({"812", cell, "35", "x0123450123450123450123450123450123450123", "2", "1000", "5000", "12000",
                     "15000", "20", "x1010", "OOOOX", "81", "0.85", "64", "64"});
    writer.Dispose();
    return out.str();
}

void BM_ReadLevelFile64x64(benchmark::State& state) {
    const std::string text = LevelFileText();
    for (auto _ : state) {
        CsvRows rows = CSVReader::ReadText(text);
        if (rows.size() != 1 || rows[0].at("CELL").Text().size() != kGridX * kGridY * 8 - 1) {
            state.SkipWithError("the level file did not read back");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadLevelFile64x64)->Unit(benchmark::kMicrosecond);

}  // namespace
