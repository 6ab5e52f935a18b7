// Complex arithmetic by the plain formulas: (a + bi)(c + di) = (ac − bd) + (ad + bc)i,
// each real operation rounded on its own, with no recovery of infinities or
// NaN.  The standard library's operator* adds that recovery and a runtime
// call; the amplitudes are specified with the plain product, so every term
// entry and every graph column is computed with this type.
#pragma once

#include "host/Complex.h"

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

// The hot path is forced inline so that each Calculate() and each row is one
// straight stretch of arithmetic.  Instrumented builds (sanitizers) leave the
// choice to the compiler: the code means the same and compiles far faster.
#ifdef WEXMIR_INSTRUMENTED
#define WEXMIR_INLINE inline
#else
#define WEXMIR_INLINE inline __attribute__((always_inline))
#endif

namespace WEXMIR {

struct Plain {
    double re, im;
};

WEXMIR_INLINE constexpr Plain operator+(Plain a, Plain b) { return {a.re + b.re, a.im + b.im}; }
WEXMIR_INLINE constexpr Plain operator-(Plain a, Plain b) { return {a.re - b.re, a.im - b.im}; }
WEXMIR_INLINE constexpr Plain operator-(Plain a) { return {-a.re, -a.im}; }
WEXMIR_INLINE constexpr Plain operator*(Plain a, Plain b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
WEXMIR_INLINE constexpr Plain operator*(double s, Plain a) { return {s * a.re, s * a.im}; }

// Moving values between the host's complex type and the arithmetic type of
// a computation.  The same shape code runs with Plain (the library) and with
// Complex itself (the default-product baseline of the benchmark).
template <class Num>
inline Num load(const Complex& z);

template <>
inline Plain load<Plain>(const Complex& z) {
    return {z.real(), z.imag()};
}
template <>
inline Complex load<Complex>(const Complex& z) {
    return z;
}

inline Complex store(Plain a) { return Complex(a.re, a.im); }
inline Complex store(const Complex& a) { return a; }

}  // namespace WEXMIR

#pragma GCC visibility pop
