// The hot-path functions for the instruction set this unit is compiled for
// (WEXMIR_KERNEL_ISA).  Each is the body of a process class's member
// function: the class's resolvers hand these out in place of the members.
#pragma once

#include "framework/engine.h"
#include "framework/kernels.h"

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

namespace WEXMIR::WEXMIR_KERNEL_ISA {

// The arithmetic type of the library's code.
using KernelNum = Packed;

template <class Process>
void Kernels::calculate(Process* self) {
    Engine<typename Process::Shape, KernelNum>::calculate(
        {*self, self->BS, self->terms_, self->flavours_, self->couplings_, self->row_flags_});
}

// A row is built on its first evaluation after Calculate(); out-of-range
// columns and rows read 0 and touch nothing.
template <class Process>
Complex Kernels::evaluate(Process* self, int m, int n) {
    using Code = Engine<typename Process::Shape, KernelNum>;
    const unsigned column = static_cast<unsigned>(m), number = static_cast<unsigned>(n);
    if (column > 1u || number > 31u) return Complex(0., 0.);
    Complex* const row = self->rows_[number];
    // Rows are built once per point and read many times: the build is the
    // rare path.  A flag is 0 or 1; testing for 1 compares the flag in
    // memory with one instruction.
    if (__builtin_expect(self->row_flags_[number] != 1, 0)) {
        // The rare path works from its own copy of the row number: the
        // compiler can then neither keep the flag's address on the common
        // path nor repeat the range check before the jump table, which the
        // mask bounds.  An empty row has nothing to build: its columns hold
        // 0 already.
        unsigned index = number;
        asm("" : "+r"(index));
        index &= 31u;
        const Complex* const terms = self->terms_;
        switch (index) {
#define WEXMIR_ROW_CASE(k)                                                  \
    case k:                                                                 \
        if constexpr ((Code::written_rows >> k) & 1u) Code::template row<k>(terms, row); \
        break;
            WEXMIR_FOR_EACH_ROW(WEXMIR_ROW_CASE)
#undef WEXMIR_ROW_CASE
        }
        self->row_flags_[index] = 1;
    }
    return row[column];
}

template <class Process, int n>
void Kernels::row(Process* self) {
    Engine<typename Process::Shape, KernelNum>::template row<n>(self->terms_, self->rows_[n]);
}

}  // namespace WEXMIR::WEXMIR_KERNEL_ISA

#pragma GCC visibility pop
