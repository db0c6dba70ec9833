#include <benchmark/benchmark.h>

#include "cardrules/tien_len.h"

namespace ZUVI::CARD {
namespace {

// Four, four and four of a kind in a row hold 216 runs of three pairs: no search over 13 cards finds more.
void CardRulesSlowestSearch(benchmark::State& state) {
  const Cards hand{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for ([[maybe_unused]] auto step : state) {
    benchmark::DoNotOptimize(TIENLEN::TienLenUtils::GetContain(TYPE::TienLen::BaDoiThong, hand));
  }
}
BENCHMARK(CardRulesSlowestSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZUVI::CARD
