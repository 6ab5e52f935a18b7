// The instruction set the library runs: each hot-path member of each class
// is bound, once at load, to the variant that the CPU and the WEXMIR_ISA
// setting call for, and every variant gives the same bits.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/standin/instruction_sets.h"
#include "tests/support/digest.h"
#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// Turns an instruction-set name into the form it has as a C++ namespace: "a-b" becomes "a_b",
// since a hyphen cannot stand in an identifier.
std::string namespace_of(const std::string& isa) {
    std::string ns = isa;
    for (char& c : ns)
        if (c == '-') c = '_';
    return ns;
}

// Offset in the library file -> demangled name, for every function it defines.
std::map<std::uintptr_t, std::string> functions_by_offset() {
    std::map<std::uintptr_t, std::string> names;
    const std::string command = "nm -C --defined-only '" + std::string(WEXMIR_LIBRARY) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        char* end = nullptr;
        const std::uintptr_t offset = std::strtoull(line, &end, 16);
        // A usable nm line is a hexadecimal address, a space, a type letter, a space and the name.
        // The number parser stops at the first space, so the letter is end[1] and the name starts
        // at end + 3. Only t and T, local and global code symbols, are kept.
        if (end == line || end[0] != ' ' || (end[1] != 't' && end[1] != 'T')) continue;
        std::string name(end + 3);
        if (!name.empty() && name.back() == '\n') name.pop_back();
        // Functions that share an address overwrite one another here, so the last name nm prints
        // is the one kept.
        names[offset] = name;
    }
    pclose(pipe);
    return names;
}

// Builds an Itanium ABI symbol, in which each name carries its length in front. The member text
// must bring its own length, the closing E and the parameter codes: 9CalculateEv is Calculate()
// and 8EvaluateEii is Evaluate(int, int).
std::string mangled_member(const std::string& class_name, const std::string& member) {
    return "_ZN6WEXMIR" + std::to_string(class_name.size()) + class_name + member;
}

TEST(InstructionSet, EveryHotPathMemberIsBoundToTheVariantTheCpuAndTheSettingCallFor) {
    const std::map<std::uintptr_t, std::string> names = functions_by_offset();
    ASSERT_FALSE(names.empty()) << "nm found no functions";
    const std::string ns = "WEXMIR::" + namespace_of(WEXMIR::standin::instruction_set_in_use()) + "::Kernels::";
    int checked = 0;
    for (const Class& c : classes()) {
        const std::string& name = c.name;
        std::vector<std::pair<std::string, std::string>> members = {
            {"9CalculateEv", "calculate<WEXMIR::" + name + ">"},
            {"8EvaluateEii", "evaluate<WEXMIR::" + name + ">"}};
        for (int n = 0; n < 32; ++n) {
            const std::string builder = "Calculate_M" + std::to_string(n);
            members.push_back({std::to_string(builder.size()) + builder + "Ev",
                               "row<WEXMIR::" + name + ", " + std::to_string(n) + ">"});
        }
        for (const auto& [suffix, kernel] : members) {
            void* bound = dlsym(library(), mangled_member(name, suffix).c_str());
            ASSERT_NE(bound, nullptr) << name << " " << suffix;
            Dl_info info{};
            ASSERT_NE(dladdr(bound, &info), 0);
            // nm lists addresses relative to the library file while dlsym returns one in this
            // process, so the load base is subtracted before the lookup.
            const auto offset = reinterpret_cast<std::uintptr_t>(bound) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            const auto found = names.find(offset);
            ASSERT_NE(found, names.end()) << name << " " << suffix << " is bound to no function";
            EXPECT_NE(found->second.find(ns + kernel + "("), std::string::npos)
                << name << " " << suffix << " is bound to " << found->second;
            ++checked;
        }
    }
    // 48 classes with Calculate, Evaluate and 32 row builders each make 1632 checks; a shortened
    // catalogue would otherwise pass unnoticed.
    EXPECT_EQ(checked, 48 * 34);
}

TEST(InstructionSet, EveryVariantGivesTheSameBits) {
    const std::string here = digest();
    // Binding happens once at load, so another variant can only be tried in a new process with its
    // own WEXMIR_ISA.
    for (const std::string& isa : WEXMIR::standin::instruction_sets()) {
        const std::string command = "WEXMIR_ISA=" + isa + " '" WEXMIR_DIGEST_PROGRAM "'";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string child;
        char line[256];
        while (std::fgets(line, sizeof line, pipe)) child += line;
        // pclose returns the child's wait status, and zero means a normal exit with code 0.
        EXPECT_EQ(pclose(pipe), 0) << isa;
        EXPECT_EQ(child, here) << "the " << isa << " variant differs from this process's";
    }
}

}  // namespace
