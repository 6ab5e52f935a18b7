// The phase-space points of the main job and the check of every class
// against the analytic squared matrix element at many of them.
#pragma once

#include <random>
#include <vector>

#include "demo/library.h"
#include "host/standin/physics.h"

namespace wexmir::demo {

using WEXMIR::standin::PhaseSpacePoint;

// Total energy and the window of the μ⁻ μ⁺ mass, in GeV.
inline constexpr double sqrt_s = 500.;
inline constexpr double pair_mass_low = 80.;
inline constexpr double pair_mass_high = 100.;

// The largest relative deviation |library / analytic − 1| a class may show.
inline constexpr double tolerance = 1e-8;

PhaseSpacePoint draw_point(std::mt19937_64& rng);

// The spin- and colour-averaged squared matrix element that the library's
// rows are held against, in GeV⁻².
using Analytic = double (*)(const PhaseSpacePoint& point, Ordering ordering, int quark_code);

struct ClassResult {
    bool present = false;  // the library has the class's factory
    double worst = 0.;     // largest relative deviation; infinite when a value was not finite
    bool agrees() const { return present && worst <= tolerance; }
};

// Per class of classes(), over `points` points drawn from rng.
std::vector<ClassResult> check_classes(const Library& library, long points, std::mt19937_64& rng, Analytic analytic);

}  // namespace wexmir::demo
