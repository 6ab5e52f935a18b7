// The baseline's hot path, written the way a generated library computes:
// Calculate() forms each entry by its definition straight into the term
// table, in table order, each reading what it needs from the host's tables
// and the term table; Evaluate calls the row's builder, a function of its own.
#pragma once

#include <cstddef>
#include <utility>

#include "bench/direct_forms.h"
#include "framework/engine.h"

#pragma GCC visibility push(hidden)

namespace WEXMIR::bench {

template <class Shape>
struct Generated {
    static constexpr const auto& table = Shape::terms;

    static void calculate(const CalculateFrame& f) {
        for (int n = 0; n < 32; ++n) f.row_flags[n] = 0;
        entries(f, std::make_index_sequence<table.size()>{});
    }

    template <int n>
    static void row(const Complex* terms, Complex* out) {
        Engine<Shape, Complex>::template row<n>(terms, out);
    }

private:
    template <std::size_t... I>
    static void entries(const CalculateFrame& f, std::index_sequence<I...>) {
        (entry<table[I]>(f), ...);
    }

    template <shape::Entry e>
    static void entry(const CalculateFrame& f) {
        using shape::Kind;
        Complex* t = f.terms;
        if constexpr (e.kind == Kind::propagator) {
            t[e.index] = f.host.Pcalc(f.flavours[e.slot], e.momentum);
        } else if constexpr (e.kind == Kind::boson_sum) {
            t[e.index] = t[e.member] * t[4] + t[e.partner] * t[6];
        } else {
            const forms::Inputs<Complex> in(f.store, f.couplings);
            if constexpr (e.kind == Kind::zboson_member)
                t[e.index] = Direct::z_function<e.z, false>(in);
            else if constexpr (e.kind == Kind::photon_member)
                t[e.index] = Direct::z_function<shape::detail::at<Shape>(e.member).z, true>(in);
            else
                t[e.index] = Direct::x_function<e.x>(in);
        }
    }
};

}  // namespace WEXMIR::bench

#pragma GCC visibility pop
