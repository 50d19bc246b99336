/*
 * Times engine::json writing a generated board to text and reading that text back. make_board
 * fills the same board for a given count on each call, so both benchmarks work on equal data of
 * 2000 creatures. Each reports its throughput from the length of the JSON text.
 */
#include <benchmark/benchmark.h>

#include "engine/json/Json.h"

namespace benchrec {

enum class Race : std::int32_t { Simple, Hybrids, Robots };

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
ENGINE_RECORD(Vec3, x, y, z)

struct Creature {
  std::uint64_t UniqueId = 0;
  std::int32_t CreatureId = 0;
  Race Kind = Race::Simple;
  std::int32_t Region = 0;
  Vec3 Position;
  bool Light = false;
  double Born = 0;
};
ENGINE_RECORD(Creature, UniqueId, CreatureId, Kind, Region, Position, Light, Born)

struct Board {
  std::int32_t version = 6;
  std::string Name = "board";
  std::vector<Creature> Cretures;
  std::vector<std::int32_t> Levels;
};
ENGINE_RECORD(Board, version, Name, Cretures, Levels)

}  // namespace benchrec

namespace {

benchrec::Board make_board(int creatures) {
  benchrec::Board board;
  for (int i = 0; i < creatures; ++i) {
    benchrec::Creature c;
    // Ids start at 2^60, past the 2^53 up to which a double holds every integer, so 2^60 + 1
    // survives only if the number is handled as an integer.
    c.UniqueId = (std::uint64_t{1} << 60) + static_cast<std::uint64_t>(i);
    c.CreatureId = i % 40;
    c.Kind = static_cast<benchrec::Race>(i % 3);
    c.Region = i % 5;
    c.Position = {i * 0.37f, -i * 0.11f, 0.1f * static_cast<float>(i % 7)};
    c.Light = i % 2 == 0;
    // The fraction .125 is exact in binary, and adding i keeps it, so each value has decimals to
    // write.
    c.Born = 1712345678.125 + i;
    board.Cretures.push_back(c);
    board.Levels.push_back(i);
  }
  return board;
}

void BM_WriteBoard(benchmark::State& state) {
  const auto board = make_board(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = engine::json::to_string(board);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WriteBoard)->Arg(2000);

void BM_ReadBoard(benchmark::State& state) {
  // The text is made before the loop, so only parsing and building the board are timed.
  const std::string text = engine::json::to_string(make_board(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto board = engine::json::from_string<benchrec::Board>(text);
    benchmark::DoNotOptimize(board.Cretures.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReadBoard)->Arg(2000);

}  // namespace
