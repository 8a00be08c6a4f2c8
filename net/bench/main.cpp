/*
 * Runs the registered benchmarks and follows the usual console report with a short list of
 * comparison figures. ReportRuns gathers the figures as groups of runs arrive, and Finalize prints
 * them once the runs are over.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Prints the console report and then, for each benchmark that compares (a `ratio` to its reference
// or a `peak_x_text`), the median over its repetitions, or its one run's figure.
class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With several repetitions the library reports each one and then the aggregates, so
            // the median is taken and the rest skipped. A benchmark run once has no median, and
            // its own run counts instead.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            for (const char* counter : {"ratio", "peak_x_text"}) {
                const auto found = run.counters.find(counter);
                if (found == run.counters.end()) continue;
                figures_[run.run_name.str()] = {counter, found->second.value, median};
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, figure] : figures_) {
            std::printf("%s: %s %.2f (%s)\n", name.c_str(), figure.counter, figure.value,
                        figure.median ? "median of the repetitions" : "one run");
        }
    }

private:
    struct Figure {
        // Points at a string literal from the loop in ReportRuns, so it needs no owner.
        const char* counter;
        double value;
        bool median;
    };
    std::map<std::string, Figure> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
