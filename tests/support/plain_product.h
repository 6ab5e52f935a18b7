// Complex arithmetic as the amplitudes round it, written for the tests apart
// from the library's own: (a + bi)(c + di) = (ac − bd) + (ad + bc)i with each
// real operation rounded by itself, and no recovery of infinities or NaN.
// The tests are built with -ffp-contract=off, as the library is, so no
// multiply-add is fused here either.
#pragma once

#include "host/Complex.h"

namespace wexmir::test {

inline WEXMIR::Complex times(WEXMIR::Complex a, WEXMIR::Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
inline WEXMIR::Complex plus(WEXMIR::Complex a, WEXMIR::Complex b) {
    return {a.real() + b.real(), a.imag() + b.imag()};
}
inline WEXMIR::Complex with_sign(int sign, WEXMIR::Complex a) {
    return sign > 0 ? a : WEXMIR::Complex(-a.real(), -a.imag());
}

}  // namespace wexmir::test
