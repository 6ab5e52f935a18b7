// The instruction sets the library carries code for, and the choice among
// them.  Every process class's Calculate(), Evaluate and row builders exist
// once per instruction set; each is an indirect function whose resolver picks
// one when the library is loaded, so the call itself never branches.
#pragma once

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

// baseline: any x86-64; x86_64_v3: the AVX2 level (AVX2, FMA, BMI1/2, ...).
#define WEXMIR_FOR_EACH_ISA(X) X(baseline) X(x86_64_v3)

namespace WEXMIR::isa {

enum class Isa { baseline, x86_64_v3 };

// The instruction set this process runs: the best the CPU supports, or the
// one named by the environment variable WEXMIR_ISA ("baseline" or
// "x86-64-v3") when the CPU supports it.  Decided on the first call and
// fixed from then on.  Safe to call from a resolver, before the library's
// relocations are done: it calls no other library.
Isa chosen() noexcept;

// Picks one of the per-instruction-set variants of a function.
template <class F>
F pick(F baseline, F x86_64_v3) noexcept {
    return chosen() == Isa::x86_64_v3 ? x86_64_v3 : baseline;
}

}  // namespace WEXMIR::isa

#pragma GCC visibility pop
