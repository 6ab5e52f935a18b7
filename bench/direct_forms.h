// The forms as a generated library writes them: each entry by its
// definition, its products in the order the definition reads, nothing
// grouped for sharing.  Only the benchmark's default-product baseline uses
// them.
#pragma once

#include "framework/forms.h"

#pragma GCC visibility push(hidden)

namespace WEXMIR::bench {

using shape::Table;
using shape::XForm;
using shape::ZForm;

struct Direct {
    // ZS(x, y; hq, hl) = −2·C·D·cq·cl; the photon member takes c4·c5.
    template <ZForm f, bool photon, class Num>
    WEXMIR_INLINE static Num straight_z(const forms::Inputs<Num>& in) {
        constexpr int muon_c = f.hl == 0 ? 3 : 2;
        constexpr int muon_d = 5 - muon_c;
        constexpr bool muon_first = f.hq == f.hl;
        const Num cd = (muon_first ? in.C(muon_c, f.a) : in.C(f.a, muon_c)) *
                       (muon_first ? in.D(muon_d, f.b) : in.D(f.b, muon_d));
        const Num couplings = photon ? in.c(4) * in.c(5) : in.c(f.hq == 0 ? 1 : 0) * in.c(f.hl == 0 ? 3 : 2);
        return -2.0 * (cd * couplings);
    }

    // ZF(l, u, w; hl) = k·2·A[l]·cl·(B~[u]·M(w)·c1 − B~[w]·M(u)·c0).
    template <ZForm f, bool photon, class Num>
    WEXMIR_INLINE static Num flip_z(const forms::Inputs<Num>& in) {
        constexpr int l = f.a, u = f.b, w = f.c;
        const auto M = [&in](int z) {
            if (l == 2) return f.hl == 0 ? in.C(z, 3) : in.D(z, 3);
            return f.hl == 0 ? in.D(2, z) : in.C(2, z);
        };
        const Num cl = photon ? in.c(5) : in.c(f.hl == 0 ? 3 : 2);
        const Num c_u = photon ? in.c(4) : in.c(1);
        const Num c_w = photon ? in.c(4) : in.c(0);
        const Num bracket = in.Bt(u) * M(w) * c_u - in.Bt(w) * M(u) * c_w;
        return (f.hl == 0 ? -2.0 : 2.0) * (in.A(l) * cl * bracket);
    }

    template <ZForm f, bool photon, class Num>
    WEXMIR_INLINE static Num z_function(const forms::Inputs<Num>& in) {
        if constexpr (f.flip)
            return flip_z<f, photon>(in);
        else
            return straight_z<f, photon>(in);
    }

    // XS(p, v, r; F) = c6·(A[p]·A[r]·B[v]² + A[v]²·B~[p]·B~[r] + F[p][v]·G[v][r]);
    // XF(p, v, r; M) = c6·A[v]·(B~[p]·M[v][r] + B~[r]·M[p][v]).
    template <XForm f, class Num>
    WEXMIR_INLINE static Num x_function(const forms::Inputs<Num>& in) {
        constexpr int p = f.p, v = f.v, r = f.r;
        if constexpr (f.flip) {
            return in.c(6) * (in.A(v) * (in.Bt(p) * in.pair(f.table, v, r) + in.Bt(r) * in.pair(f.table, p, v)));
        } else {
            constexpr Table G = f.table == shape::C ? shape::D : shape::C;
            const Num bv = in.Bt(v), av = in.A(v);
            return in.c(6) * (in.A(p) * in.A(r) * (bv * bv) + (av * av) * in.Bt(p) * in.Bt(r) +
                              in.pair(f.table, p, v) * in.pair(G, v, r));
        }
    }
};

}  // namespace WEXMIR::bench

#pragma GCC visibility pop
