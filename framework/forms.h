// The term building blocks: Z-function forms (straight ZS and flip ZF, each
// as a Z-boson member and a photon member) and X-function forms (straight XS
// and flip XF).  Every vector number and label is a compile-time constant,
// so each form compiles to its few products and nothing else.
//
// The products are grouped so that what entries share is the same
// expression, which the compiler then forms once per stretch of Calculate():
// a Z-boson member and its photon member share their spinor products, and
// the coupling factors (with the form's constant 2 folded in) and the
// squares of the polarisation vectors' elements are common to many entries.
#pragma once

#include "framework/plain_complex.h"
#include "framework/shape.h"
#include "host/Basic_Sfuncs.h"

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

namespace WEXMIR {
inline namespace WEXMIR_KERNEL_ISA {
namespace forms {

using shape::Table;
using shape::XForm;
using shape::ZForm;

// What the entries of one stretch of Calculate() read: the host's four
// spinor tables, and the values that many entries share, read once when the
// stretch begins — the couplings and the polarisation vectors' A and B
// elements.  Nothing in a stretch writes any of them, so reading them once
// is reading them at each use; it lets the compiler keep the products formed
// from them (coupling factors, squares) while the entries are stored one by
// one into the term table, which it cannot tell apart from the host's tables.
template <class Num>
struct Inputs {
    const Basic_Sfuncs* store;
    Num couplings[8];
    Num a8, a9, b8, b9;

    WEXMIR_INLINE Inputs(const Basic_Sfuncs* s, const Complex* c)
        : store(s),
          couplings{load<Num>(c[0]), load<Num>(c[1]), load<Num>(c[2]), load<Num>(c[3]),
                    load<Num>(c[4]), load<Num>(c[5]), load<Num>(c[6]), load<Num>(c[7])},
          a8(load<Num>(s->A[8])), a9(load<Num>(s->A[9])), b8(load<Num>(s->B[8])), b9(load<Num>(s->B[9])) {}

    WEXMIR_INLINE Num A(int i) const { return i == 8 ? a8 : i == 9 ? a9 : load<Num>(store->A[i]); }
    // B-tilde: table B with element 0 negated.
    WEXMIR_INLINE Num Bt(int i) const {
        return i == 0 ? -load<Num>(store->B[0]) : i == 8 ? b8 : i == 9 ? b9 : load<Num>(store->B[i]);
    }
    WEXMIR_INLINE Num C(int i, int j) const { return load<Num>(store->C[i][j]); }
    WEXMIR_INLINE Num D(int i, int j) const { return load<Num>(store->D[i][j]); }
    WEXMIR_INLINE Num pair(Table t, int i, int j) const { return t == shape::C ? C(i, j) : D(i, j); }
    WEXMIR_INLINE Num c(int k) const { return couplings[k]; }
};

// A Z-boson member and its photon member, formed together.
template <class Num>
struct Members {
    Num zboson, photon;
};

// ZS(x, y; hq, hl): a C element pairing x with muon 3 (hl = 0) or 2 (hl = 1),
// a D element pairing y with the other muon; the muon index stands first when
// hq = hl.  Z couplings cq (c1 for hq = 0, c0 for hq = 1) and cl (c3 for
// hl = 0, c2 for hl = 1); the photon member takes c4·c5 instead.
// Computed as (C·D)·((−2·cq)·cl) and (C·D)·((−2·c4)·c5), side by side.
template <ZForm f, class Num>
WEXMIR_INLINE Members<Num> straight_z(const Inputs<Num>& in) {
    constexpr int muon_c = f.hl == 0 ? 3 : 2;
    constexpr int muon_d = 5 - muon_c;
    constexpr bool muon_first = f.hq == f.hl;
    const Num cd = (muon_first ? in.C(muon_c, f.a) : in.C(f.a, muon_c)) *
                   (muon_first ? in.D(muon_d, f.b) : in.D(f.b, muon_d));
    const Duo<Num> couplings = pair((-2.0 * in.c(f.hq == 0 ? 1 : 0)) * in.c(f.hl == 0 ? 3 : 2),
                                    (-2.0 * in.c(4)) * in.c(5));
    const Duo<Num> both = pair(cd, cd) * couplings;
    return {first(both), second(both)};
}

// ZF(l, u, w; hl) = k·2·A[l]·cl·(B~[u]·M(w)·c1 − B~[w]·M(u)·c0), k = −1 for
// hl = 0 and +1 for hl = 1; M(z) pairs z with the muon other than l.  The
// photon member takes c5 for cl and c4 for both quark couplings.
// With p = B~[u]·M(w) and q = B~[w]·M(u), computed as
// A[l]·((p·c1 − q·c0)·(2k·cl)) and A[l]·((p − q)·((2k·c5)·c4)), side by side.
template <ZForm f, class Num>
WEXMIR_INLINE Members<Num> flip_z(const Inputs<Num>& in) {
    constexpr int l = f.a, u = f.b, w = f.c;
    constexpr double k2 = f.hl == 0 ? -2.0 : 2.0;
    const auto M = [&in](int z) {
        if (l == 2) return f.hl == 0 ? in.C(z, 3) : in.D(z, 3);
        return f.hl == 0 ? in.D(2, z) : in.C(2, z);
    };
    const Duo<Num> pq = pair(in.Bt(u), in.Bt(w)) * pair(M(w), M(u));
    const Duo<Num> weighted = pq * pair(in.c(1), in.c(0));
    const Duo<Num> brackets = pair(first(weighted) - second(weighted), first(pq) - second(pq));
    const Duo<Num> couplings = pair(k2 * in.c(f.hl == 0 ? 3 : 2), (k2 * in.c(5)) * in.c(4));
    const Num a = in.A(l);
    const Duo<Num> both = pair(a, a) * (brackets * couplings);
    return {first(both), second(both)};
}

// Both members of a Z-function form.
template <ZForm f, class Num>
WEXMIR_INLINE Members<Num> z_members(const Inputs<Num>& in) {
    if constexpr (f.flip)
        return flip_z<f>(in);
    else
        return straight_z<f>(in);
}

// One member; the compiler drops the other.
template <ZForm f, bool photon, class Num>
WEXMIR_INLINE Num z_function(const Inputs<Num>& in) {
    const Members<Num> both = z_members<f>(in);
    return photon ? both.photon : both.zboson;
}

// XS(p, v, r; F) = c6·(A[p]·A[r]·B[v]² + A[v]²·B~[p]·B~[r] + F[p][v]·G[v][r]),
// G the pair table other than F.  With p = r it is a diagonal X entry.
// Computed as c6·((A[p]·A[r])·B[v]² + (B~[p]·B~[r])·A[v]² + F[p][v]·G[v][r]),
// the first two products side by side.
// XF(p, v, r; M) = c6·A[v]·(B~[p]·M[v][r] + B~[r]·M[p][v]),
// computed as (c6·A[v])·(B~[p]·M[v][r] + B~[r]·M[p][v]).
template <XForm f, class Num>
WEXMIR_INLINE Num x_function(const Inputs<Num>& in) {
    constexpr int p = f.p, v = f.v, r = f.r;
    if constexpr (f.flip) {
        const Duo<Num> terms = pair(in.Bt(p), in.Bt(r)) * pair(in.pair(f.table, v, r), in.pair(f.table, p, v));
        return (in.c(6) * in.A(v)) * (first(terms) + second(terms));
    } else {
        constexpr Table G = f.table == shape::C ? shape::D : shape::C;
        const Duo<Num> polarisation = pair(in.Bt(v), in.A(v));
        const Duo<Num> terms = (pair(in.A(p), in.Bt(p)) * pair(in.A(r), in.Bt(r))) * (polarisation * polarisation);
        return in.c(6) * (first(terms) + second(terms) + in.pair(f.table, p, v) * in.pair(G, v, r));
    }
}

}  // namespace forms
}  // namespace WEXMIR_KERNEL_ISA
}  // namespace WEXMIR

#pragma GCC visibility pop
