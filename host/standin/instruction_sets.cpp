#include "host/standin/instruction_sets.h"

namespace WEXMIR::standin {

std::vector<std::string> instruction_sets() {
    __builtin_cpu_init();
    std::vector<std::string> names = {"baseline"};
    if (__builtin_cpu_supports("x86-64-v3")) names.push_back("x86-64-v3");
    return names;
}

}  // namespace WEXMIR::standin
