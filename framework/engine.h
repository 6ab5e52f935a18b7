// Turns a shape's tables into its Calculate() and its row builders.
//
// Calculate(): the flag reset, then every listed entry once, in the listed
// (ascending) order.  The entries between two Pcalc calls form a stretch.
// A stretch begins by reading the inputs many of its entries share
// (forms::Inputs); each entry is then stored into the term table as soon as
// it is formed, so that every entry computed before a call is in the table
// when the call happens, and every stretch after a call reads the store
// afresh.  A Z-boson member and its photon member are formed together when
// no call comes between them; boson sums take both from locals.
//
// Row builders: a one-term column is ((±P_c)·X)·B, a two-term column is
// P_c·(±B1·X1 ± B2·X2); an unwritten column is left alone.  Where both
// columns of a row are written they are built side by side, lane for lane
// in that same order, so each column is what it would be on its own.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/forms.h"
#include "framework/plain_complex.h"
#include "framework/shape.h"
#include "host/Basic_Func.h"

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

namespace WEXMIR {
inline namespace WEXMIR_KERNEL_ISA {

// What Calculate() touches: the object's Pcalc, the store pointer held in
// its Basic_Func part (read afresh after every call) and its arrays.
struct CalculateFrame {
    Basic_Pfunc& host;
    Basic_Sfuncs* const& store;
    Complex* terms;
    const int* flavours;
    const Complex* couplings;
    int* row_flags;
};

template <class Shape, class Num = Plain>
struct Engine {
    static_assert(shape::well_formed<Shape>(), "the shape's tables break a rule every shape obeys");
    static constexpr const auto& table = Shape::terms;
    static constexpr std::size_t count = table.size();

    WEXMIR_INLINE static void calculate(const CalculateFrame& f) {
        for (int n = 0; n < 32; ++n) f.row_flags[n] = 0;
        Num local[Shape::size];
        stretches(f, local, std::make_index_sequence<calls + 1>{});
    }

    // Bit n set: row n has a written column.
    static constexpr unsigned written_rows = [] {
        unsigned mask = 0;
        for (int n = 0; n < 32; ++n)
            if (Shape::rows[n].column[0].count != 0 || Shape::rows[n].column[1].count != 0) mask |= 1u << n;
        return mask;
    }();

    template <int n>
    WEXMIR_INLINE static void row(const Complex* terms, Complex* out) {
        constexpr shape::Row r = Shape::rows[n];
        if constexpr (r.column[0].count != 0 && r.column[1].count != 0) {
            both_columns<r.column[0], r.column[1]>(terms, out);
        } else {
            column<r.column[0]>(terms, Shape::P0, out[0]);
            column<r.column[1]>(terms, Shape::P1, out[1]);
        }
    }

private:
    // Positions of the Pcalc entries, and of the end of the table.
    static constexpr std::size_t calls = 4;
    static constexpr std::array<std::size_t, calls + 1> call_positions = [] {
        std::array<std::size_t, calls + 1> at{};
        std::size_t found = 0;
        for (std::size_t k = 0; k < count; ++k)
            if (table[k].kind == shape::Kind::propagator) at[found++] = k;
        at[calls] = count;
        return at;
    }();
    static constexpr std::size_t stretch_begin(std::size_t s) { return s == 0 ? 0 : call_positions[s - 1] + 1; }
    static constexpr std::size_t stretch_of(std::size_t position) {
        std::size_t s = 0;
        while (call_positions[s] < position) ++s;
        return s;
    }
    static constexpr std::size_t position_of(int k) {
        return static_cast<std::size_t>(shape::detail::position<Shape>(k));
    }
    // A photon member is formed with its Z-boson member when no Pcalc call
    // comes between them.
    static constexpr bool formed_with_member(const shape::Entry& photon) {
        return stretch_of(position_of(photon.member)) == stretch_of(position_of(photon.index));
    }
    static constexpr int photon_of(int member) {
        for (const shape::Entry& e : table)
            if (e.kind == shape::Kind::photon_member && e.member == member) return e.index;
        return -1;
    }

    template <std::size_t... S>
    WEXMIR_INLINE static void stretches(const CalculateFrame& f, Num* local, std::index_sequence<S...>) {
        (stretch<S>(f, local), ...);
    }

    // The entries of stretch S, then the Pcalc call that ends it.
    template <std::size_t S>
    WEXMIR_INLINE static void stretch(const CalculateFrame& f, Num* local) {
        constexpr std::size_t begin = stretch_begin(S), end = call_positions[S];
        if constexpr (end > begin) {
            const forms::Inputs<Num> in(f.store, f.couplings);
            steps<begin>(f, in, local, std::make_index_sequence<end - begin>{});
        }
        if constexpr (S < calls) {
            constexpr shape::Entry e = table[end];
            const Complex value = f.host.Pcalc(f.flavours[e.slot], e.momentum);
            f.terms[e.index] = value;
            local[e.index] = load<Num>(value);
        }
    }

    template <std::size_t Begin, std::size_t... I>
    WEXMIR_INLINE static void steps(const CalculateFrame& f, const forms::Inputs<Num>& in, Num* local,
                                    std::index_sequence<I...>) {
        (step<table[Begin + I]>(f, in, local), ...);
    }

    // One entry, stored into the term table at once.
    template <shape::Entry e>
    WEXMIR_INLINE static void step(const CalculateFrame& f, const forms::Inputs<Num>& in, Num* local) {
        using shape::Kind;
        if constexpr (e.kind == Kind::zboson_member) {
            const forms::Members<Num> both = forms::z_members<e.z>(in);
            local[e.index] = both.zboson;
            constexpr int photon = photon_of(e.index);
            if constexpr (formed_with_member(table[position_of(photon)])) local[photon] = both.photon;
        } else if constexpr (e.kind == Kind::photon_member) {
            if constexpr (!formed_with_member(e)) local[e.index] = forms::z_members<shape::detail::at<Shape>(e.member).z>(in).photon;
        } else if constexpr (e.kind == Kind::boson_sum) {
            const Duo<Num> products = pair(local[e.member], local[e.partner]) * pair(local[4], local[6]);
            local[e.index] = first(products) + second(products);
        } else {
            local[e.index] = forms::x_function<e.x>(in);
        }
        f.terms[e.index] = store(local[e.index]);
    }


    using Pair = Duo<Num>;

    // Both columns of a row at once, lane 0 column 0 and lane 1 column 1,
    // each lane with the operations of column() in the same order.
    template <shape::Column c0, shape::Column c1>
    WEXMIR_INLINE static void both_columns(const Complex* terms, Complex* out) {
        const auto at = [terms](int k0, int k1) { return load_pair<Num>(terms[k0], terms[k1]); };
        constexpr shape::Term a0 = c0.term[0], b0 = c0.term[1], a1 = c1.term[0], b1 = c1.term[1];
        if constexpr (c0.count == 1 && c1.count == 1) {
            const Pair p = signed_lanes<a0.sign, a1.sign>(at(Shape::P0, Shape::P1));
            store_pair(out, (p * at(a0.x, a1.x)) * at(a0.boson, a1.boson));
        } else if constexpr (c0.count == 2 && c1.count == 2) {
            const Pair first = at(a0.boson, a1.boson) * at(a0.x, a1.x);
            const Pair second = at(b0.boson, b1.boson) * at(b0.x, b1.x);
            const Pair sum = signed_lanes<a0.sign, a1.sign>(first) + signed_lanes<b0.sign, b1.sign>(second);
            store_pair(out, at(Shape::P0, Shape::P1) * sum);
        } else if constexpr (c0.count == 1) {
            // Lane 0: ((±P0)·X)·B.  Lane 1: P1·(±B1·X1 ± B2·X2).
            const Num p0 = load<Num>(terms[Shape::P0]);
            const Pair start = pair(a0.sign > 0 ? p0 : -p0, load<Num>(terms[a1.boson])) * at(a0.x, a1.x);
            const Num other = load<Num>(terms[b1.boson]) * load<Num>(terms[b1.x]);
            const Num u = second(start);
            const Num sum = (a1.sign > 0 ? u : -u) + (b1.sign > 0 ? other : -other);
            const Pair left = with_second(start, load<Num>(terms[Shape::P1]));
            store_pair(out, left * pair(load<Num>(terms[a0.boson]), sum));
        } else {
            // Lane 0: P0·(±B1·X1 ± B2·X2).  Lane 1: ((±P1)·X)·B.
            const Num p1 = load<Num>(terms[Shape::P1]);
            const Pair start = pair(load<Num>(terms[a0.boson]), a1.sign > 0 ? p1 : -p1) * at(a0.x, a1.x);
            const Num other = load<Num>(terms[b0.boson]) * load<Num>(terms[b0.x]);
            const Num u = first(start);
            const Num sum = (a0.sign > 0 ? u : -u) + (b0.sign > 0 ? other : -other);
            const Pair left = with_first(start, load<Num>(terms[Shape::P0]));
            store_pair(out, left * pair(sum, load<Num>(terms[a1.boson])));
        }
    }

    template <shape::Column c>
    WEXMIR_INLINE static void column(const Complex* terms, int propagator, Complex& out) {
        if constexpr (c.count == 1) {
            constexpr shape::Term a = c.term[0];
            const Num p = load<Num>(terms[propagator]);
            const Num signed_p = a.sign > 0 ? p : -p;
            out = store((signed_p * load<Num>(terms[a.x])) * load<Num>(terms[a.boson]));
        } else if constexpr (c.count == 2) {
            constexpr shape::Term a = c.term[0], b = c.term[1];
            const Num first = load<Num>(terms[a.boson]) * load<Num>(terms[a.x]);
            const Num second = load<Num>(terms[b.boson]) * load<Num>(terms[b.x]);
            const Num sum = (a.sign > 0 ? first : -first) + (b.sign > 0 ? second : -second);
            out = store(load<Num>(terms[propagator]) * sum);
        }
    }
};

}  // namespace WEXMIR_KERNEL_ISA
}  // namespace WEXMIR

#pragma GCC visibility pop
