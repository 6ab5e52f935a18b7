// Runs full points of one shape's library class, for callgrind to count the
// instructions the library executes per point.  Under
//     valgrind --tool=callgrind --collect-atstart=no
//              --toggle-collect=wexmir_count_points wexmir_count KEY POINTS
// callgrind collects the cost of wexmir_count_points alone: POINTS full
// points (Calculate() and both columns of all 32 rows).  One point runs
// before it, outside, so that every counted point runs the same
// instructions (the first call of Pcalc binds its symbol).
//     wexmir_count --list
// prints each shape's key and label, a tab between them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/subject.h"

using namespace wexmir::bench;

namespace {

inline void run_points(Values* object, long points, Complex* sink) {
    for (long i = 0; i < points; ++i) {
        object->Calculate();
        for (int n = 0; n < 32; ++n) {
            sink[0] += object->Evaluate(0, n);
            sink[1] += object->Evaluate(1, n);
        }
    }
}

__attribute__((noinline)) void warm_up(Values* object, Complex* sink) { run_points(object, 1, sink); }

}  // namespace

extern "C" __attribute__((noinline)) void wexmir_count_points(Values* object, long points, Complex* sink) {
    run_points(object, points, sink);
}

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const Shape& shape : shapes()) std::printf("%s\t%s\n", shape.key, label(shape).c_str());
        return 0;
    }
    char* end = nullptr;
    const long points = argc == 3 ? std::strtol(argv[2], &end, 10) : 0;
    if (argc != 3 || *end != '\0' || points < 1) {
        std::fprintf(stderr, "usage: wexmir_count KEY POINTS | wexmir_count --list\n");
        return 2;
    }
    for (const Shape& shape : shapes()) {
        if (shape.key != std::string(argv[1])) continue;
        Subject subject(shape);
        if (!subject.object) {
            std::fprintf(stderr, "cannot make %s from %s\n", shape.class_name, WEXMIR_LIBRARY);
            return 1;
        }
        Complex sink[2] = {};
        warm_up(subject.object.get(), sink);
        wexmir_count_points(subject.object.get(), points, sink);
        return std::isfinite(sink[0].real()) ? 0 : 1;
    }
    std::fprintf(stderr, "no shape %s\n", argv[1]);
    return 2;
}
