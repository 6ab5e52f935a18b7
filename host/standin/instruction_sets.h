// The instruction sets the amplitude library runs on this CPU, for the
// programs that pin its choice with WEXMIR_ISA (the tests, the benchmark).
#pragma once

#include <string>
#include <vector>

namespace WEXMIR::standin {

// The values of WEXMIR_ISA the library runs here, baseline first and the one
// it selects by itself last.
std::vector<std::string> instruction_sets();

// The one the library runs in this process: the one WEXMIR_ISA names where
// it is among them, else the last.
std::string instruction_set_in_use();

}  // namespace WEXMIR::standin
