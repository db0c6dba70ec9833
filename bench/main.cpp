// Runs the benchmarks and prints one `name value unit` a line: the time of each, then each of its counters.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

class LineReporter : public benchmark::BenchmarkReporter {
 public:
  bool failed() const { return failed_; }

 private:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      if (run.error_occurred) {
        fmt::print(stderr, "{} failed: {}\n", name, run.error_message);
        failed_ = true;
        continue;
      }
      fmt::print("{} {:.5g} {}\n", name, run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
      // A counter is named "what unit"; without a unit it is a count.
      for (const auto& [label, counter] : run.counters) {
        const std::size_t space = label.find(' ');
        fmt::print("{}.{} {:.5g} {}\n", name, label.substr(0, space), counter.value,
                   space == label.npos ? "count" : label.substr(space + 1));
      }
    }
  }

  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  LineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}
