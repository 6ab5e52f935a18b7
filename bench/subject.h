// What the timing and the instruction-counting programs share: the twelve
// shapes with their labels and the library class that runs each, the
// library loaded as a host loads it, and one phase-space point of random
// spinor tables and couplings with a Pcalc that returns fixed values.
#pragma once

#include <dlfcn.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/baseline_classes.h"
#include "host/Basic_Sfuncs.h"
#include "host/Values.h"

namespace wexmir::bench {

using WEXMIR::Basic_Sfuncs;
using WEXMIR::Complex;
using WEXMIR::Values;

using Maker = std::unique_ptr<Values> (*)(Basic_Sfuncs*);

struct Shape {
    const char* key;         // "quark_antiquark/Plain"
    const char* ordering;    // "quark_antiquark"
    bool gluon_emitter;
    const char* class_name;  // the library class of this shape
    Maker baseline;
};

// "q q̄ plain", as the README's table names the shape.
inline std::string label(const Shape& shape) {
    const std::string ordering = shape.ordering;
    const char* partons = ordering == "quark_antiquark"   ? "q q̄"
                          : ordering == "antiquark_quark" ? "q̄ q"
                          : ordering == "quark_gluon"     ? "q g"
                          : ordering == "gluon_quark"     ? "g q"
                          : ordering == "antiquark_gluon" ? "q̄ g"
                                                          : "g q̄";
    return std::string(partons) + (shape.gluon_emitter ? " gluon emitter" : " plain");
}

#define WEXMIR_BENCH_BASELINE_MAKER(ORDERING, SHAPE, CLASS)                           \
    inline std::unique_ptr<Values> baseline_##ORDERING##_##SHAPE(Basic_Sfuncs* bs) { \
        return std::unique_ptr<Values>(make_baseline_##ORDERING##_##SHAPE(bs));       \
    }
WEXMIR_BENCH_SHAPES(WEXMIR_BENCH_BASELINE_MAKER)
#undef WEXMIR_BENCH_BASELINE_MAKER

inline const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
#define WEXMIR_BENCH_SHAPE(ORDERING, SHAPE, CLASS) \
    {#ORDERING "/" #SHAPE, #ORDERING, std::string_view(#SHAPE) == "GluonEmitter", #CLASS, baseline_##ORDERING##_##SHAPE},
        WEXMIR_BENCH_SHAPES(WEXMIR_BENCH_SHAPE)
#undef WEXMIR_BENCH_SHAPE
    };
    return all;
}

// The amplitude library, opened once with dlopen; nullptr when it does not load.
inline void* library() {
    static void* handle = dlopen(WEXMIR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// A new object of the shape's library class, from its Getter_ factory.
inline std::unique_ptr<Values> make_library_object(const Shape& shape, Basic_Sfuncs* store) {
    using Factory = Values* (*)(Basic_Sfuncs*);
    const std::string symbol = std::string("Getter_") + shape.class_name;
    const auto factory = reinterpret_cast<Factory>(dlsym(library(), symbol.c_str()));
    return factory ? std::unique_ptr<Values>(factory(store)) : nullptr;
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

// An object of the shape at the point, couplings set: the library's class,
// or the default-product baseline.
struct Subject {
    Point point;
    std::unique_ptr<Values> object;
    explicit Subject(const Shape& shape, bool baseline = false)
        : object(baseline ? shape.baseline(&point.store) : make_library_object(shape, &point.store)) {
        if (object) object->SetCouplFlav(point.couplings);
    }
};

}  // namespace wexmir::bench
