// The cost of a phase-space point for one class of each of the twelve shapes,
// on whichever instruction set WEXMIR_ISA pins in the library: a full point
// (Calculate() and both columns of all 32 rows) for the library's class and
// for the default-product baseline built from the same shape tables,
// Calculate() alone, and Evaluate of an already built row.
//
// The measurements run in rounds.  Every round runs each measurement once,
// the shapes in a shuffled order and each shape's library and baseline full
// points back to back, which goes first alternating from round to round; a
// figure is the median over the rounds.  Progress goes to standard error, the
// closing table to standard output.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/subject.h"
#include "host/standin/instruction_sets.h"

namespace {

using namespace wexmir::bench;

void full_point(benchmark::State& state, const Shape& shape, bool baseline) {
    Subject subject(shape, baseline);
    Values* object = subject.object.get();
    for (auto _ : state) {
        object->Calculate();
        for (int n = 0; n < 32; ++n) {
            benchmark::DoNotOptimize(object->Evaluate(0, n));
            benchmark::DoNotOptimize(object->Evaluate(1, n));
        }
    }
}

void calculate_only(benchmark::State& state, const Shape& shape) {
    Subject subject(shape);
    Values* object = subject.object.get();
    for (auto _ : state) {
        object->Calculate();
        benchmark::ClobberMemory();
    }
}

void evaluate_built(benchmark::State& state, const Shape& shape) {
    Subject subject(shape);
    Values* object = subject.object.get();
    object->Calculate();
    for (int n = 0; n < 32; ++n) object->Evaluate(0, n);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(object->Evaluate(n & 1, n & 31));
        ++n;
    }
}

// The measurements of one shape, in the order the table shows them.
enum Measure { point_library, point_baseline, calculate_library, evaluate_library, measures };

std::string run_name(const Shape& shape, Measure measure) {
    static const char* const names[] = {"point/library", "point/baseline", "calculate/library", "evaluate/library"};
    return std::string(shape.key) + "/" + names[measure];
}

void register_round(int round, double min_time) {
    std::vector<const Shape*> order;
    for (const Shape& shape : shapes()) order.push_back(&shape);
    std::mt19937_64 rng(round);
    std::shuffle(order.begin(), order.end(), rng);
    for (const Shape* shape : order) {
        const bool library_first = round % 2 == 0;
        for (bool baseline : {!library_first, library_first})
            benchmark::RegisterBenchmark(run_name(*shape, baseline ? point_baseline : point_library).c_str(),
                                         [shape, baseline](benchmark::State& s) { full_point(s, *shape, baseline); })
                ->MinTime(min_time);
        benchmark::RegisterBenchmark(run_name(*shape, calculate_library).c_str(),
                                     [shape](benchmark::State& s) { calculate_only(s, *shape); })
            ->MinTime(min_time);
        benchmark::RegisterBenchmark(run_name(*shape, evaluate_library).c_str(),
                                     [shape](benchmark::State& s) { evaluate_built(s, *shape); })
            ->MinTime(min_time);
    }
}

// Collects the time of every run and shows how far the rounds have got.  It
// prints no per-run lines and no colour, and leaves out the benchmark
// library's own banner.
class Collector : public benchmark::BenchmarkReporter {
public:
    Collector(std::string isa, int rounds) : isa_(std::move(isa)), rounds_(rounds), terminal_(isatty(2)) {}

    std::map<std::string, std::vector<double>> times;  // run name -> ns per iteration, one per round
    bool failed = false;

    bool ReportContext(const Context& context) override {
        std::fprintf(stderr, "instruction set %s: %d rounds of %d runs on %d CPUs at %.0f MHz\n", isa_.c_str(), rounds_,
                     per_round(), context.cpu_info.num_cpus, context.cpu_info.cycles_per_second / 1e6);
        start_ = std::chrono::steady_clock::now();
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                failed = true;
                continue;
            }
            times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            ++done_;
        }
        progress();
    }

private:
    static int per_round() { return static_cast<int>(shapes().size()) * measures; }

    void progress() {
        const int total = rounds_ * per_round();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (terminal_) {
            std::fprintf(stderr, "\r  %d of %d runs, round %d of %d, %.0f s", done_, total,
                         std::min(done_ / per_round() + 1, rounds_), rounds_, seconds);
            if (done_ == total) std::fprintf(stderr, "\n");
        } else if (done_ % per_round() == 0) {
            std::fprintf(stderr, "  round %d of %d done, %.0f s\n", done_ / per_round(), rounds_, seconds);
        }
        std::fflush(stderr);
    }

    std::string isa_;
    int rounds_;
    bool terminal_;
    int done_ = 0;
    std::chrono::steady_clock::time_point start_;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0.;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The instruction set the run measures: the one WEXMIR_ISA pins, or
// "default", the library's own choice, when it is unset.
std::string instruction_set() {
    const char* pinned = std::getenv("WEXMIR_ISA");
    return pinned && *pinned ? pinned : "default";
}

void print_table(const Collector& collector, const std::string& isa) {
    std::printf("| shape | instruction set | full point, ns | baseline, ns | ratio | `Calculate()`, ns | "
                "`Evaluate` of a built row, ns |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Shape& shape : shapes()) {
        double ns[measures];
        for (int m = 0; m < measures; ++m) {
            const auto found = collector.times.find(run_name(shape, static_cast<Measure>(m)));
            ns[m] = found == collector.times.end() ? 0. : median(found->second);
        }
        std::printf("| %s | %s | %.0f | %.0f | %.2f | %.0f | %.1f |\n", label(shape).c_str(), isa.c_str(),
                    ns[point_library], ns[point_baseline], ns[point_library] > 0. ? ns[point_baseline] / ns[point_library] : 0.,
                    ns[calculate_library], ns[evaluate_library]);
    }
}

template <typename Number>
bool parse(std::string_view text, Number& out) {
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), out);
    return status == std::errc() && end == text.data() + text.size();
}

int usage(std::FILE* out, int status) {
    std::fprintf(out,
                 "usage: [WEXMIR_ISA=SET] wexmir_bench [--rounds N] [--min-time SECONDS] [--benchmark_filter=REGEX]\n"
                 "       wexmir_bench --instruction-sets\n"
                 "  WEXMIR_ISA          the instruction set the library runs: baseline or x86-64-v3;\n"
                 "                      unset, the library chooses (the table says \"default\")\n"
                 "  --rounds N          rounds of measurements, the median taken over them (default 5)\n"
                 "  --min-time SECONDS  least time of each run (default 0.03)\n"
                 "  --instruction-sets  print the values of WEXMIR_ISA that this CPU runs, and stop\n");
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int rounds = 5;
    double min_time = 0.03;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--instruction-sets") {
            const auto sets = WEXMIR::standin::instruction_sets();
            for (std::size_t k = 0; k < sets.size(); ++k) std::printf("%s%s", k ? " " : "", sets[k].c_str());
            std::printf("\n");
            return 0;
        }
        if (argument == "--help") return usage(stdout, 0);
        const bool takes_value = argument == "--rounds" || argument == "--min-time";
        if (!takes_value || i + 1 == argc) return usage(stderr, 2);
        const std::string_view value = argv[++i];
        const bool ok = argument == "--rounds" ? parse(value, rounds) && rounds >= 1
                                               : parse(value, min_time) && min_time > 0.;
        if (!ok) return usage(stderr, 2);
    }
    if (!library()) {
        std::fprintf(stderr, "cannot load %s: %s\n", WEXMIR_LIBRARY, dlerror());
        return 1;
    }
    for (const Shape& shape : shapes()) {
        if (!Subject(shape).object) {
            std::fprintf(stderr, "%s has no Getter_%s\n", WEXMIR_LIBRARY, shape.class_name);
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) register_round(round, min_time);

    const std::string isa = instruction_set();
    Collector collector(isa, rounds);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    print_table(collector, isa);
    return collector.failed ? 1 : 0;
}
