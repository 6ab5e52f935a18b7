// Random phase-space points for the tests of the physical stand-in host and
// of the library against physics.
#pragma once

#include <vector>

#include "host/standin/physics.h"

namespace wexmir::test {

// per_window points from generate_point at √s = 500 in each of three
// muon-pair mass windows: around the Z pole (three widths either side), below
// it (10 to 75) and above it (110 to 450).
std::vector<WEXMIR::standin::PhaseSpacePoint> sample_points(unsigned seed, int per_window);

}  // namespace wexmir::test
