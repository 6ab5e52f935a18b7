/*
 * Draws points window by window from one seeded generator, so the result is three consecutive
 * blocks; with per_window 2, points 2 and 3 belong to the window from 10 to 75.
 */
#include "tests/support/phase_space.h"

#include <random>
#include <utility>

namespace wexmir::test {

std::vector<WEXMIR::standin::PhaseSpacePoint> sample_points(unsigned seed, int per_window) {
    using namespace WEXMIR::standin;
    std::mt19937_64 rng(seed);
    std::vector<PhaseSpacePoint> out;
    const std::pair<double, double> windows[] = {{z_mass - 3. * z_width, z_mass + 3. * z_width}, {10., 75.},
                                                 {110., 450.}};
    for (auto [low, high] : windows)
        for (int n = 0; n < per_window; ++n) out.push_back(generate_point(rng, 500., low, high));
    return out;
}

}  // namespace wexmir::test
