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

// Two complex numbers side by side: the two graph columns of a row, built
// together lane for lane.  Each lane's operations are exactly those of
// Packed, so each lane's result is what Packed gives.
#ifdef __AVX__
struct PackedPair {
    __m256d v;  // lanes 0, 1: the first number; lanes 2, 3: the second
};
WEXMIR_INLINE PackedPair pair(Packed first, Packed second) {
    return {_mm256_insertf128_pd(_mm256_castpd128_pd256(first.v), second.v, 1)};
}
WEXMIR_INLINE PackedPair load_pair(const Complex& first, const Complex& second) {
    return {_mm256_loadu2_m128d(reinterpret_cast<const double*>(&second), reinterpret_cast<const double*>(&first))};
}
WEXMIR_INLINE Packed first(PackedPair p) { return {_mm256_castpd256_pd128(p.v)}; }
WEXMIR_INLINE Packed second(PackedPair p) { return {_mm256_extractf128_pd(p.v, 1)}; }
WEXMIR_INLINE PackedPair with_first(PackedPair p, Packed a) { return {_mm256_insertf128_pd(p.v, a.v, 0)}; }
WEXMIR_INLINE PackedPair with_second(PackedPair p, Packed b) { return {_mm256_insertf128_pd(p.v, b.v, 1)}; }
WEXMIR_INLINE PackedPair operator+(PackedPair a, PackedPair b) { return {_mm256_add_pd(a.v, b.v)}; }
WEXMIR_INLINE PackedPair operator*(PackedPair a, PackedPair b) {
    const __m256d re_re = _mm256_permute_pd(b.v, 0b0000);
    const __m256d im_im = _mm256_permute_pd(b.v, 0b1111);
    const __m256d swapped = _mm256_permute_pd(a.v, 0b0101);
    return {_mm256_addsub_pd(_mm256_mul_pd(a.v, re_re), _mm256_mul_pd(swapped, im_im))};
}
// Each number negated where its sign is −1.
template <int first_sign, int second_sign>
WEXMIR_INLINE PackedPair signed_lanes(PackedPair p) {
    if constexpr (first_sign > 0 && second_sign > 0) {
        return p;
    } else {
        const double a = first_sign > 0 ? 0.0 : -0.0, b = second_sign > 0 ? 0.0 : -0.0;
        return {_mm256_xor_pd(p.v, _mm256_setr_pd(a, a, b, b))};
    }
}
WEXMIR_INLINE void store_pair(Complex* out, PackedPair p) { _mm256_storeu_pd(reinterpret_cast<double*>(out), p.v); }
#else
struct PackedPair {
    Packed a, b;
};
WEXMIR_INLINE PackedPair pair(Packed first, Packed second) { return {first, second}; }
WEXMIR_INLINE Packed first(PackedPair p) { return p.a; }
WEXMIR_INLINE Packed second(PackedPair p) { return p.b; }
WEXMIR_INLINE PackedPair with_first(PackedPair p, Packed a) { return {a, p.b}; }
WEXMIR_INLINE PackedPair with_second(PackedPair p, Packed b) { return {p.a, b}; }
WEXMIR_INLINE PackedPair operator+(PackedPair x, PackedPair y) { return {x.a + y.a, x.b + y.b}; }
WEXMIR_INLINE PackedPair operator*(PackedPair x, PackedPair y) { return {x.a * y.a, x.b * y.b}; }
template <int first_sign, int second_sign>
WEXMIR_INLINE PackedPair signed_lanes(PackedPair p) {
    return {first_sign > 0 ? p.a : -p.a, second_sign > 0 ? p.b : -p.b};
}
#endif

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

#ifndef __AVX__
WEXMIR_INLINE PackedPair load_pair(const Complex& first, const Complex& second) {
    return {load<Packed>(first), load<Packed>(second)};
}
WEXMIR_INLINE void store_pair(Complex* out, PackedPair p) {
    out[0] = store(p.a);
    out[1] = store(p.b);
}
#endif

// The pair type of an arithmetic type, where it has one.
template <class Num>
struct PairOf {
    using type = void;
};
template <>
struct PairOf<Packed> {
    using type = PackedPair;
};

}  // namespace WEXMIR_KERNEL_ISA
}  // namespace WEXMIR

#pragma GCC visibility pop
