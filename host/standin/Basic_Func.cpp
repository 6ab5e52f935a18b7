// The stand-in host's side of the function bases.
#include "host/Basic_Func.h"

#include <atomic>

#include "host/standin/counters.h"

namespace WEXMIR {

namespace {
// Gives the function bases their out-of-line bodies: the virtual functions return zero, Pcalc
// forwards to the spinor store's callback, and base destructions go into one process-wide atomic
// count.
std::atomic<long> destructions{0};
}

// The base is virtual, so destroying one process object adds one, however many mix-ins share it.
Basic_Func::~Basic_Func() { destructions.fetch_add(1, std::memory_order_relaxed); }

Complex Basic_Func::X(int, int, int) { return Complex(0., 0.); }
double Basic_Func::V(int, int) { return 0.; }
Complex Basic_Func::Vcplx(int, int, int) { return Complex(0., 0.); }
Complex Basic_Xfunc::X(int, int, int) { return Complex(0., 0.); }

Complex Basic_Pfunc::Pcalc(int flavour, int momentum) {
    // Calling an empty std::function would throw, so an unset callback yields 0.
    return BS->propagator ? BS->propagator(flavour, momentum) : Complex(0., 0.);
}

long standin::basic_func_destructions() { return destructions.load(std::memory_order_relaxed); }

}  // namespace WEXMIR
