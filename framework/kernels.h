// The hot-path functions of every process class, once per instruction set:
// Calculate(), Evaluate and the row builders.  Declared here for all
// instruction sets, so that a class's resolvers can name each variant;
// defined in framework/kernel_code.h, which each instruction set's units
// compile with that set enabled.
#pragma once

#include "framework/isa.h"
// Opens this unit's own instruction-set namespace first, as the inline one.
#include "framework/plain_complex.h"
#include "host/Complex.h"

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

#define WEXMIR_FOR_EACH_ROW(X)                                                                           \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) \
    X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31)

#define WEXMIR_DECLARE_KERNELS(ISA)                           \
    namespace WEXMIR::ISA {                                   \
    struct Kernels {                                          \
        template <class Process>                              \
        static void calculate(Process* self);                \
        template <class Process>                              \
        static Complex evaluate(Process* self, int m, int n); \
        template <class Process, int n>                       \
        static void row(Process* self);                       \
    };                                                        \
    }
WEXMIR_FOR_EACH_ISA(WEXMIR_DECLARE_KERNELS)
#undef WEXMIR_DECLARE_KERNELS

#pragma GCC visibility pop
