// The main job: a host program that loads the amplitude library, shows what
// every process class computes at one physical phase-space point, and checks
// every class against the analytic squared matrix element at many points.
#pragma once

#include <string>

#include "demo/check.h"

namespace wexmir::demo {

// Runs the main job on the command line and returns its exit status: 0 when
// every class agrees with `analytic`, 1 when a class disagrees or the library
// cannot be used, 2 for a wrong command line.
int run(int argc, char** argv, const std::string& default_library, Analytic analytic);

}  // namespace wexmir::demo
