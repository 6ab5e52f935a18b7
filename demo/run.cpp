// The main job's course: options, the library, the inputs, one point shown
// class by class, then the check at many points.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "demo/demo.h"
#include "demo/options.h"
#include "demo/report.h"

namespace wexmir::demo {

namespace {

// The largest |a − b| over both columns of every row, relative to the
// largest column of a.
double largest_difference(const Rows& a, const Rows& b) {
    // If a is zero throughout there is no scale to divide by, and the absolute difference is
    // returned. Otherwise a largest entry of 4 and a largest difference of 0.002 give 0.0005.
    double difference = 0., scale = 0.;
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m) {
            difference = std::max(difference, std::abs(a[n][m] - b[n][m]));
            scale = std::max(scale, std::abs(a[n][m]));
        }
    return scale > 0. ? difference / scale : difference;
}

// Comparing bytes is stricter than ==, since 0 and −0 count as different; show_emitters() reports
// the result as "bit for bit".
bool same_bits(const Rows& a, const Rows& b) { return std::memcmp(a.data(), b.data(), sizeof(Rows)) == 0; }

// Every class of the ordering at the point, then its emitter classes against
// their plain classes.  Returns whether every class there agrees with the
// analytic value.
bool show_ordering(const Library& library, Ordering ordering, const PhaseSpacePoint& point, Analytic analytic) {
    WEXMIR::Basic_Sfuncs store;
    // Filled once, before any object calculates, so every class of the ordering works on the same
    // point.
    WEXMIR::standin::fill_physical(store, point, ordering);
    struct Group {  // the classes of one quark
        std::optional<Rows> plain, gluon_emitter;
        std::vector<Rows> copies;
    };
    Group groups[3];  // by quark code
    bool agrees = true;
    const auto entries = classes();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ClassEntry& entry = entries[i];
        if (entry.ordering != ordering) continue;
        const auto object = library.make(i, store);
        if (!object) {
            std::printf("\n%s: no factory\n", entry.name);
            agrees = false;
            continue;
        }
        // Both the rows and the matrix element below are read from what this call computes, so it
        // has to come first.
        object->Calculate();
        const Rows rows = evaluate_rows(*object);
        const double from_rows = WEXMIR::standin::library_matrix_element(*object, ordering);
        const double expected = analytic(point, ordering, entry.quark);
        show_class(entry, rows, from_rows, expected);
        // A NaN ratio makes the comparison false, so a value that is not finite counts as a
        // disagreement without a test of its own.
        agrees = agrees && std::abs(from_rows / expected - 1.) <= tolerance;

        Group& group = groups[entry.quark];
        // This test comes first because a gluon emitter's name carries an "__E" suffix too and
        // would otherwise land among the quark-emitter copies.
        if (entry.gluon_emitter)
            group.gluon_emitter = rows;
        else if (std::string_view(entry.name).find("__E") != std::string_view::npos)
            group.copies.push_back(rows);
        else
            group.plain = rows;
    }
    std::vector<EmitterComparison> comparisons;
    for (int quark : {1, 2}) {
        const Group& group = groups[quark];
        if (!group.plain || !group.gluon_emitter) continue;
        bool copies_equal = true;
        for (const Rows& copy : group.copies) copies_equal = copies_equal && same_bits(*group.plain, copy);
        comparisons.push_back({quark, copies_equal, largest_difference(*group.plain, *group.gluon_emitter)});
    }
    show_emitters(ordering, comparisons);
    return agrees;
}

}  // namespace

int run(int argc, char** argv, const std::string& default_library, Analytic analytic) {
    const char* program = argc > 0 ? argv[0] : "wexmir_demo";
    std::string error;
    const auto options = parse_options(argc, argv, default_library, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        print_synopsis(stderr, program);
        std::fprintf(stderr, "(--help describes the options)\n");
        return 2;
    }
    // Help is answered before the library is opened, so it works when there is none to load.
    if (options->help) {
        print_usage(stdout, program, default_library);
        return 0;
    }

    const Library library(options->library);
    if (!library.loaded()) {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", program, options->library.c_str(), library.error().c_str());
        return 1;
    }
    show_library(library);
    if (library.factories_found() == 0) {
        std::printf("It has none of the catalogue's factories: it is not the amplitude library.\n");
        return 1;
    }
    show_inputs();

    // One generator serves the shown point and then the check, which goes on from where this draw
    // leaves it. The same seed therefore shows the same point whatever --points says, and drawing
    // anything in between would change the checked points.
    std::mt19937_64 rng(options->seed);
    const PhaseSpacePoint point = draw_point(rng);
    show_point(point);
    bool agrees = library.factories_found() == static_cast<int>(classes().size());
    // The call stands to the left of && so that it runs for every ordering. With agrees first, one
    // disagreement would short-circuit the rest and leave their classes out of the report.
    for (Ordering ordering : orderings) agrees = show_ordering(library, ordering, point, analytic) && agrees;

    const std::vector<ClassResult> results = check_classes(library, options->points, rng, analytic);
    show_check(results, options->points, options->seed);
    for (const ClassResult& result : results) agrees = agrees && result.agrees();
    std::fflush(stdout);
    return agrees ? 0 : 1;
}

}  // namespace wexmir::demo
