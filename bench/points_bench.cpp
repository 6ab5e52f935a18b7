// The cost of a phase-space point for one class of each of the twelve shapes:
// a full point (Calculate() and both columns of all 32 rows), Calculate()
// alone, and Evaluate of an already built row; each for the library's class
// and for the default-product baseline built from the same shape tables.
// After the run, a table of the full-point times and their ratio.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/baseline_classes.h"

namespace {

using WEXMIR::Basic_Sfuncs;
using WEXMIR::Complex;
using WEXMIR::Values;

void* library() {
    static void* handle = dlopen(WEXMIR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// Random spinor tables and couplings, and a Pcalc that returns fixed values.
struct Point {
    Basic_Sfuncs store;
    std::vector<Complex> couplings;
    Point() {
        std::mt19937_64 rng(2026);
        std::uniform_real_distribution<double> part(-1.0, 1.0);
        auto draw = [&] {
            const double re = part(rng);
            return Complex(re, part(rng));
        };
        for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
            store.A[i] = draw(), store.B[i] = draw();
            for (int j = 0; j < Basic_Sfuncs::vectors; ++j) store.C[i][j] = draw(), store.D[i][j] = draw();
        }
        for (int i = 0; i < 8; ++i) couplings.push_back(draw());
        store.propagator = [](int flavour, int momentum) { return Complex(0.5 / flavour, 0.1 * momentum); };
    }
};

using Maker = std::unique_ptr<Values> (*)(Basic_Sfuncs*);

// An object at the point, couplings set.
struct Subject {
    Point point;
    std::unique_ptr<Values> object;
    explicit Subject(Maker make) : object(make(&point.store)) { object->SetCouplFlav(point.couplings); }
};

void full_point(benchmark::State& state, Maker make) {
    Subject subject(make);
    Values* object = subject.object.get();
    for (auto _ : state) {
        object->Calculate();
        for (int n = 0; n < 32; ++n) {
            benchmark::DoNotOptimize(object->Evaluate(0, n));
            benchmark::DoNotOptimize(object->Evaluate(1, n));
        }
    }
}

void calculate_only(benchmark::State& state, Maker make) {
    Subject subject(make);
    Values* object = subject.object.get();
    for (auto _ : state) {
        object->Calculate();
        benchmark::ClobberMemory();
    }
}

void evaluate_built(benchmark::State& state, Maker make) {
    Subject subject(make);
    Values* object = subject.object.get();
    object->Calculate();
    for (int n = 0; n < 32; ++n) object->Evaluate(0, n);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(object->Evaluate(n & 1, n & 31));
        ++n;
    }
}

#define WEXMIR_MAKERS(ORDERING, SHAPE, CLASS)                                                        \
    std::unique_ptr<Values> library_##ORDERING##_##SHAPE(Basic_Sfuncs* bs) {                        \
        using Factory = Values* (*)(Basic_Sfuncs*);                                                 \
        return std::unique_ptr<Values>(reinterpret_cast<Factory>(dlsym(library(), "Getter_" #CLASS))(bs)); \
    }                                                                                               \
    std::unique_ptr<Values> baseline_##ORDERING##_##SHAPE(Basic_Sfuncs* bs) {                       \
        return std::unique_ptr<Values>(make_baseline_##ORDERING##_##SHAPE(bs));                     \
    }
WEXMIR_BENCH_SHAPES(WEXMIR_MAKERS)

#define WEXMIR_REGISTER(ORDERING, SHAPE, CLASS)                                                          \
    benchmark::RegisterBenchmark("point/" #ORDERING "/" #SHAPE "/library", full_point, library_##ORDERING##_##SHAPE); \
    benchmark::RegisterBenchmark("point/" #ORDERING "/" #SHAPE "/baseline", full_point, baseline_##ORDERING##_##SHAPE); \
    benchmark::RegisterBenchmark("calculate/" #ORDERING "/" #SHAPE "/library", calculate_only, library_##ORDERING##_##SHAPE); \
    benchmark::RegisterBenchmark("calculate/" #ORDERING "/" #SHAPE "/baseline", calculate_only, baseline_##ORDERING##_##SHAPE); \
    benchmark::RegisterBenchmark("evaluate/" #ORDERING "/" #SHAPE "/library", evaluate_built, library_##ORDERING##_##SHAPE);

// Collects the times it reports, to print the full-point ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;  // run name -> ns per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!library()) {
        std::fprintf(stderr, "cannot load %s: %s\n", WEXMIR_LIBRARY, dlerror());
        return 1;
    }
    WEXMIR_BENCH_SHAPES(WEXMIR_REGISTER)
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-36s %12s %12s %8s\n", "full point (ns)", "library", "baseline", "ratio");
    for (const auto& [name, ns] : reporter.times) {
        if (name.rfind("point/", 0) != 0 || name.size() < 8 || name.compare(name.size() - 8, 8, "/library") != 0)
            continue;
        const std::string shape = name.substr(6, name.size() - 6 - 8);
        const auto base = reporter.times.find("point/" + shape + "/baseline");
        if (base == reporter.times.end()) continue;
        std::printf("%-36s %12.1f %12.1f %7.2fx\n", shape.c_str(), ns, base->second, base->second / ns);
    }
    benchmark::Shutdown();
    return 0;
}
