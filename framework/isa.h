// The instruction sets the library carries code for, and the choice among
// them.  Every process class's Calculate(), Evaluate and row builders exist
// once per instruction set; each is an indirect function whose resolver picks
// one when the library is loaded, so the call itself never branches.
#pragma once

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

// baseline: any x86-64; x86_64_v3: AVX2 level; x86_64_v4: AVX-512 level.
#define WEXMIR_FOR_EACH_ISA(X) X(baseline) X(x86_64_v3) X(x86_64_v4)

namespace WEXMIR::isa {

enum class Isa { baseline, x86_64_v3, x86_64_v4 };

// The instruction set this process runs: the best the CPU supports, or the
// one named by the environment variable WEXMIR_ISA ("baseline", "x86-64-v3",
// "x86-64-v4") when the CPU supports it.  Decided on the first call and
// fixed from then on.  Safe to call from a resolver, before the library's
// relocations are done: it calls no other library.
Isa chosen() noexcept;

// Picks one of the per-instruction-set variants of a function.
template <class F>
F pick(F baseline, F x86_64_v3, F x86_64_v4) noexcept {
    switch (chosen()) {
        case Isa::x86_64_v4: return x86_64_v4;
        case Isa::x86_64_v3: return x86_64_v3;
        default: return baseline;
    }
}

}  // namespace WEXMIR::isa

#pragma GCC visibility pop
