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

// Two numbers side by side, computed lane for lane: the two graph columns
// of a row, or two products of an entry that are formed alike.  Each lane's
// operations are exactly those of the number type, so each lane's result is
// what that type gives on its own.
template <class Num>
struct Duo {
    Num a, b;
};
template <class Num>
WEXMIR_INLINE Duo<Num> pair(Num first, Num second) {
    return {first, second};
}
template <class Num>
WEXMIR_INLINE Duo<Num> load_pair(const Complex& first, const Complex& second) {
    return {load<Num>(first), load<Num>(second)};
}
template <class Num>
WEXMIR_INLINE void store_pair(Complex* out, Duo<Num> p) {
    out[0] = store(p.a);
    out[1] = store(p.b);
}
template <class Num>
WEXMIR_INLINE Num first(Duo<Num> p) {
    return p.a;
}
template <class Num>
WEXMIR_INLINE Num second(Duo<Num> p) {
    return p.b;
}
template <class Num>
WEXMIR_INLINE Duo<Num> with_first(Duo<Num> p, Num a) {
    return {a, p.b};
}
template <class Num>
WEXMIR_INLINE Duo<Num> with_second(Duo<Num> p, Num b) {
    return {p.a, b};
}
template <class Num>
WEXMIR_INLINE Duo<Num> operator+(Duo<Num> x, Duo<Num> y) {
    return {x.a + y.a, x.b + y.b};
}
template <class Num>
WEXMIR_INLINE Duo<Num> operator*(Duo<Num> x, Duo<Num> y) {
    return {x.a * y.a, x.b * y.b};
}
// Each number negated where its sign is −1.
template <int first_sign, int second_sign, class Num>
WEXMIR_INLINE Duo<Num> signed_lanes(Duo<Num> p) {
    return {first_sign > 0 ? p.a : -p.a, second_sign > 0 ? p.b : -p.b};
}

#ifdef __AVX__
// Two packed numbers in one 256-bit register: lanes 0, 1 the first, 2, 3 the second.
template <>
struct Duo<Packed> {
    __m256d v;
};
using PackedDuo = Duo<Packed>;
template <>
WEXMIR_INLINE PackedDuo pair(Packed first, Packed second) {
    return {_mm256_insertf128_pd(_mm256_castpd128_pd256(first.v), second.v, 1)};
}
template <>
WEXMIR_INLINE PackedDuo load_pair<Packed>(const Complex& first, const Complex& second) {
    return {_mm256_loadu2_m128d(reinterpret_cast<const double*>(&second), reinterpret_cast<const double*>(&first))};
}
template <>
WEXMIR_INLINE void store_pair(Complex* out, PackedDuo p) {
    _mm256_storeu_pd(reinterpret_cast<double*>(out), p.v);
}
template <>
WEXMIR_INLINE Packed first(PackedDuo p) {
    return {_mm256_castpd256_pd128(p.v)};
}
template <>
WEXMIR_INLINE Packed second(PackedDuo p) {
    return {_mm256_extractf128_pd(p.v, 1)};
}
template <>
WEXMIR_INLINE PackedDuo with_first(PackedDuo p, Packed a) {
    return {_mm256_insertf128_pd(p.v, a.v, 0)};
}
template <>
WEXMIR_INLINE PackedDuo with_second(PackedDuo p, Packed b) {
    return {_mm256_insertf128_pd(p.v, b.v, 1)};
}
WEXMIR_INLINE PackedDuo operator+(PackedDuo x, PackedDuo y) { return {_mm256_add_pd(x.v, y.v)}; }
WEXMIR_INLINE PackedDuo operator*(PackedDuo x, PackedDuo y) {
    const __m256d re_re = _mm256_permute_pd(y.v, 0b0000);
    const __m256d im_im = _mm256_permute_pd(y.v, 0b1111);
    const __m256d swapped = _mm256_permute_pd(x.v, 0b0101);
    return {_mm256_addsub_pd(_mm256_mul_pd(x.v, re_re), _mm256_mul_pd(swapped, im_im))};
}
template <int first_sign, int second_sign>
WEXMIR_INLINE PackedDuo signed_lanes(PackedDuo p) {
    if constexpr (first_sign > 0 && second_sign > 0) {
        return p;
    } else {
        const double a = first_sign > 0 ? 0.0 : -0.0, b = second_sign > 0 ? 0.0 : -0.0;
        return {_mm256_xor_pd(p.v, _mm256_setr_pd(a, a, b, b))};
    }
}
#endif

}  // namespace WEXMIR_KERNEL_ISA
}  // namespace WEXMIR

#pragma GCC visibility pop
