// Complex arithmetic by the plain formulas: (a + bi)(c + di) = (ac − bd) + (ad + bc)i,
// each real operation rounded on its own, with no recovery of infinities or
// NaN.  The standard library's operator* adds that recovery and a runtime
// call; every term entry and every graph column of the library is computed
// with the plain product instead, so that the hot path is straight-line
// arithmetic whose rounding is fixed by the order of the operations.
//
// Two representations with the same results, bit for bit:
//   Plain  — two doubles, one scalar operation each (what tests spell out);
//   Packed — both parts in one 128-bit vector lane pair, so a product is two
//            vector multiplies and one add/subtract (the kernels' type).
#pragma once

#include <immintrin.h>

#include <cstring>
#include <type_traits>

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

// Code compiled for one instruction set lives in a namespace of that name,
// so that inline functions compiled for different instruction sets never
// merge into one copy at link time.
#ifndef WEXMIR_KERNEL_ISA
#define WEXMIR_KERNEL_ISA baseline
#endif

namespace WEXMIR {
inline namespace WEXMIR_KERNEL_ISA {

struct Plain {
    double re, im;
};

WEXMIR_INLINE constexpr Plain operator+(Plain a, Plain b) { return {a.re + b.re, a.im + b.im}; }
WEXMIR_INLINE constexpr Plain operator-(Plain a, Plain b) { return {a.re - b.re, a.im - b.im}; }
WEXMIR_INLINE constexpr Plain operator-(Plain a) { return {-a.re, -a.im}; }
WEXMIR_INLINE constexpr Plain operator*(Plain a, Plain b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
WEXMIR_INLINE constexpr Plain operator*(double s, Plain a) { return {s * a.re, s * a.im}; }

// Real part in lane 0, imaginary part in lane 1.
struct Packed {
    using Lanes = double __attribute__((vector_size(16)));
    using Picks = long long __attribute__((vector_size(16)));
    Lanes v;
};

WEXMIR_INLINE Packed operator+(Packed a, Packed b) { return {a.v + b.v}; }
WEXMIR_INLINE Packed operator-(Packed a, Packed b) { return {a.v - b.v}; }
WEXMIR_INLINE Packed operator-(Packed a) { return {-a.v}; }
WEXMIR_INLINE Packed operator*(double s, Packed a) { return {Packed::Lanes{s, s} * a.v}; }
// (ar·br − ai·bi, ai·br + ar·bi): the plain product's operations, the
// imaginary sum in the other order, which addition does not see.
WEXMIR_INLINE Packed operator*(Packed a, Packed b) {
#ifdef __AVX__
    using P = Packed::Picks;
    const Packed::Lanes re_re = __builtin_shuffle(b.v, P{0, 0});
    const Packed::Lanes im_im = __builtin_shuffle(b.v, P{1, 1});
    const Packed::Lanes swapped = __builtin_shuffle(a.v, P{1, 0});
    const Packed::Lanes first = a.v * re_re;      // ar·br, ai·br
    const Packed::Lanes second = swapped * im_im;  // ai·bi, ar·bi
    return {_mm_addsub_pd(first, second)};
#else
    // Without three-operand shuffles, the integer shuffle copies and
    // rearranges in one instruction; the subtraction is an addition of the
    // negated product, which rounds the same.
    const auto shuffle = [](Packed::Lanes x, auto picks) {
        return _mm_castsi128_pd(_mm_shuffle_epi32(_mm_castpd_si128(x), decltype(picks)::value));
    };
    const Packed::Lanes negate_re = _mm_castsi128_pd(_mm_set_epi64x(0, static_cast<long long>(0x8000000000000000ull)));
    const Packed::Lanes re_re = shuffle(b.v, std::integral_constant<int, 0x44>{});
    const Packed::Lanes im_im = shuffle(b.v, std::integral_constant<int, 0xEE>{});
    const Packed::Lanes swapped = shuffle(a.v, std::integral_constant<int, 0x4E>{});
    const Packed::Lanes first = a.v * re_re;                                 // ar·br, ai·br
    const Packed::Lanes second = swapped * _mm_xor_pd(im_im, negate_re);      // −ai·bi, ar·bi
    return {first + second};
#endif
}

// Moving values between the host's complex type and the arithmetic type of
// a computation.  The same shape code runs with Plain or Packed (the
// library) and with Complex itself (the default-product baseline of the
// benchmark).
template <class Num>
inline Num load(const Complex& z);

template <>
WEXMIR_INLINE Plain load<Plain>(const Complex& z) {
    return {z.real(), z.imag()};
}
template <>
WEXMIR_INLINE Packed load<Packed>(const Complex& z) {
    Packed p;
    std::memcpy(&p.v, &z, sizeof p.v);
    return p;
}
template <>
WEXMIR_INLINE Complex load<Complex>(const Complex& z) {
    return z;
}

WEXMIR_INLINE Complex store(Plain a) { return Complex(a.re, a.im); }
WEXMIR_INLINE Complex store(Packed a) {
    Complex z;
    std::memcpy(static_cast<void*>(&z), &a.v, sizeof a.v);
    return z;
}
WEXMIR_INLINE Complex store(const Complex& a) { return a; }

}  // namespace WEXMIR_KERNEL_ISA
}  // namespace WEXMIR

#pragma GCC visibility pop
