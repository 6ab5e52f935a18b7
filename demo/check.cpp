/*
 * Draws phase-space points and holds the library's matrix element for each class against the
 * analytic one. The objects are created once, on stores kept per ordering. Every point then
 * refills all the stores before any object calculates, and each class keeps its largest relative
 * deviation.
 */
#include "demo/check.h"

#include <array>
#include <cmath>
#include <limits>

namespace wexmir::demo {

PhaseSpacePoint draw_point(std::mt19937_64& rng) {
    return WEXMIR::standin::generate_point(rng, sqrt_s, pair_mass_low, pair_mass_high);
}

std::vector<ClassResult> check_classes(const Library& library, long points, std::mt19937_64& rng, Analytic analytic) {
    const auto entries = classes();
    std::vector<ClassResult> results(entries.size());
    // One store per ordering, shared by the ordering's objects, which only read it.
    std::array<WEXMIR::Basic_Sfuncs, std::size(orderings)> stores;
    const auto slot = [](Ordering ordering) { return static_cast<std::size_t>(ordering); };
    std::vector<std::unique_ptr<WEXMIR::Values>> objects;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        objects.push_back(library.make(i, stores[slot(entries[i].ordering)]));
        // An absent class keeps an empty slot, so index i means the same class in entries, objects
        // and results.
        results[i].present = objects.back() != nullptr;
    }
    for (long k = 0; k < points; ++k) {
        const PhaseSpacePoint point = draw_point(rng);
        for (Ordering ordering : orderings) WEXMIR::standin::fill_physical(stores[slot(ordering)], point, ordering);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!objects[i]) continue;
            objects[i]->Calculate();
            const double from_rows = WEXMIR::standin::library_matrix_element(*objects[i], entries[i].ordering);
            const double expected = analytic(point, entries[i].ordering, entries[i].quark);
            double deviation = std::abs(from_rows / expected - 1.);
            // A NaN compares false, so std::max would keep the old worst value and lose it;
            // infinity makes the class fail for good.
            if (!std::isfinite(deviation)) deviation = std::numeric_limits<double>::infinity();
            results[i].worst = std::max(results[i].worst, deviation);
        }
    }
    return results;
}

}  // namespace wexmir::demo
