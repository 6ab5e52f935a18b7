/*
 * Asks the CPU at run time which sets it supports and chooses from that list by environment
 * variable; a pinned name that is not in the list falls back to the last entry.
 */
#include "host/standin/instruction_sets.h"

#include <cstdlib>

namespace WEXMIR::standin {

std::vector<std::string> instruction_sets() {
    __builtin_cpu_init();
    std::vector<std::string> names = {"baseline"};
    if (__builtin_cpu_supports("x86-64-v3")) names.push_back("x86-64-v3");
    return names;
}

std::string instruction_set_in_use() {
    const std::vector<std::string> sets = instruction_sets();
    const char* pinned = std::getenv("WEXMIR_ISA");
    for (const std::string& set : sets)
        if (pinned && set == pinned) return set;
    return sets.back();
}

}  // namespace WEXMIR::standin
