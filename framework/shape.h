// The vocabulary in which a process shape is written down: its term table as
// a list of entries and its 32 helicity rows as lists of row terms.
//
// A shape is a struct with
//   static constexpr int size;            // term-table size N
//   static constexpr int P0, P1;          // quark propagator entries of columns 0 and 1
//   static constexpr auto terms = entries({ ... });   // ascending entry numbers
//   static constexpr auto rows  = helicity_rows({ ... });
// and nothing else.  Everything here is compile-time data; the engine turns
// it into straight-line code, and the checks at the end of this file reject
// a table that breaks the rules every shape obeys.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

namespace WEXMIR::shape {

// ---------------------------------------------------------------- entries

enum class Kind : unsigned char { propagator, zboson_member, photon_member, boson_sum, xentry };

// Pair tables of the host's spinor store.
enum Table : unsigned char { C, D };

// Flavour slots of a propagator call: slot 0 holds 23 (Z), slot 1 holds 22
// (photon), slot 2 the channel's quark code.
enum Slot : unsigned char { zboson = 0, photon = 1, quark = 2 };

// Z-function form. Straight: ZS(x, y; hq, hl). Flip: ZF(l, u, w; hl).
struct ZForm {
    bool flip = false;
    int a = 0, b = 0, c = 0;  // ZS: a = x, b = y.  ZF: a = l, b = u, c = w.
    int hq = 0, hl = 0;       // hq is unused by the flip form
};

// X-function form. Straight: XS(p, v, r; F). Flip: XF(p, v, r; M).
struct XForm {
    bool flip = false;
    int p = 0, v = 0, r = 0;
    Table table = C;
};

constexpr ZForm ZS(int x, int y, int hq, int hl) { return {false, x, y, 0, hq, hl}; }
constexpr ZForm ZF(int l, int u, int w, int hl) { return {true, l, u, w, 0, hl}; }
constexpr XForm XS(int p, int v, int r, Table F) { return {false, p, v, r, F}; }
constexpr XForm XF(int p, int v, int r, Table M) { return {true, p, v, r, M}; }

struct Entry {
    int index = 0;
    Kind kind = Kind::propagator;
    Slot slot = zboson;  // propagator: flavour slot
    int momentum = 0;    // propagator: propagator momentum (vector number 5, 6 or 7)
    int member = 0;      // photon member: its Z-boson member;  boson sum: the Z-boson member
    int partner = 0;     // boson sum: the photon member
    ZForm z{};           // Z-boson member (a photon member takes its member's form)
    XForm x{};           // X-function entry
};

// T[k] = Pcalc(flavour code of slot, momentum)
constexpr Entry propagator(int k, Slot slot, int momentum) {
    Entry e;
    e.index = k, e.kind = Kind::propagator, e.slot = slot, e.momentum = momentum;
    return e;
}
// T[k] = form with the Z couplings
constexpr Entry zboson_member(int k, ZForm form) {
    Entry e;
    e.index = k, e.kind = Kind::zboson_member, e.z = form;
    return e;
}
// T[k] = the form of Z-boson member `of`, with the photon couplings
constexpr Entry photon_member(int k, int of) {
    Entry e;
    e.index = k, e.kind = Kind::photon_member, e.member = of;
    return e;
}
// T[k] = T[z]·PZ + T[a]·PA
constexpr Entry boson_sum(int k, int z, int a) {
    Entry e;
    e.index = k, e.kind = Kind::boson_sum, e.member = z, e.partner = a;
    return e;
}
// T[k] = X form (carries the gluon coupling c6)
constexpr Entry xentry(int k, XForm form) {
    Entry e;
    e.index = k, e.kind = Kind::xentry, e.x = form;
    return e;
}

template <std::size_t K>
using Entries = std::array<Entry, K>;

// entries({ ... }) keeps the list as a fixed-size array.
template <std::size_t K>
constexpr Entries<K> entries(const Entry (&list)[K]) {
    Entries<K> out{};
    for (std::size_t i = 0; i < K; ++i) out[i] = list[i];
    return out;
}

// ---------------------------------------------------------------- rows

// One row term: sign · T[boson] · T[x].  Written t(b, x), +t(b, x) or -t(b, x).
struct Term {
    int sign = +1;
    int boson = 0;
    int x = 0;
};
constexpr Term t(int boson, int x) { return {+1, boson, x}; }
constexpr Term operator+(Term a) { return a; }
constexpr Term operator-(Term a) { return {-a.sign, a.boson, a.x}; }

// A graph column: one or two row terms, or none when the column is unwritten.
struct Column {
    int count = 0;
    Term term[2]{};
};
constexpr Column col(Term a) { return {1, {a, {}}}; }
constexpr Column col(Term a, Term b) { return {2, {a, b}}; }
inline constexpr Column unwritten{};

struct Row {
    int n = -1;  // helicity row number
    Column column[2]{};
};
constexpr Row row(int n, Column c0, Column c1) { return {n, {c0, c1}}; }

using Rows = std::array<Row, 32>;

// helicity_rows({ row(0, ...), ... }) places each listed row at its number;
// rows that are not listed are the empty rows (both columns unwritten).
template <std::size_t K>
constexpr Rows helicity_rows(const Row (&list)[K]) {
    Rows out{};
    for (int n = 0; n < 32; ++n) out[n].n = n;
    for (std::size_t i = 0; i < K; ++i) out[list[i].n] = list[i];
    return out;
}

// ---------------------------------------------------------------- checks

// The rules every term table and row list obeys.  Each shape file ends with
//   static_assert(shape::well_formed<ItsShape>());
// so that a slip in a table that breaks one of them fails the build.
namespace detail {

// Position of entry k in the table, or -1.  (Positions rather than pointers:
// null tests of pointers into a constexpr table are not constant expressions
// under the sanitizers.)
template <class S>
constexpr int position(int k) {
    for (std::size_t i = 0; i < S::terms.size(); ++i)
        if (S::terms[i].index == k) return static_cast<int>(i);
    return -1;
}

template <class S>
constexpr bool is(int k, Kind kind) {
    const int i = position<S>(k);
    return i >= 0 && S::terms[i].kind == kind;
}

template <class S>
constexpr const Entry& at(int k) {
    return S::terms[position<S>(k)];
}

constexpr bool parton(int i) { return i == 0 || i == 1 || i == 4; }
constexpr bool muon(int i) { return i == 2 || i == 3; }
constexpr bool polarisation(int i) { return i == 8 || i == 9; }
constexpr bool label(int h) { return h == 0 || h == 1; }

constexpr bool zform_ok(const ZForm& f) {
    if (!label(f.hl)) return false;
    if (f.flip) return muon(f.a) && parton(f.b) && parton(f.c) && f.b != f.c && (f.b == 0 || f.c == 0);
    return parton(f.a) && parton(f.b) && f.a != f.b && label(f.hq);
}

constexpr bool xform_ok(const XForm& f) {
    if (!parton(f.p) || !parton(f.r) || !polarisation(f.v)) return false;
    if (f.flip) return f.p != f.r && (f.p == 0 || f.r == 0);
    return f.p != f.r || f.table == D;  // a diagonal X entry always takes D
}

}  // namespace detail

template <class S>
constexpr bool well_formed() {
    using namespace detail;
    int previous = 2, calls = 0, members = 0, photons = 0, sums = 0;
    Slot order[4] = {zboson, photon, quark, quark};
    for (const Entry& e : S::terms) {
        if (e.index <= previous || e.index >= S::size) return false;  // ascending, inside the table
        previous = e.index;
        switch (e.kind) {
            case Kind::propagator:
                if (calls >= 4 || e.slot != order[calls]) return false;
                if (e.momentum < 5 || e.momentum > 7) return false;
                ++calls;
                break;
            case Kind::zboson_member:
                if (!zform_ok(e.z)) return false;
                ++members;
                break;
            case Kind::photon_member:
                if (!is<S>(e.member, Kind::zboson_member) || e.member >= e.index) return false;
                ++photons;
                break;
            case Kind::boson_sum:
                if (!is<S>(e.member, Kind::zboson_member) || !is<S>(e.partner, Kind::photon_member)) return false;
                if (at<S>(e.partner).member != e.member || e.partner >= e.index) return false;
                ++sums;
                break;
            case Kind::xentry:
                if (!xform_ok(e.x)) return false;
                break;
        }
    }
    // PZ and PA open every table: T3, PZ = T4, T5, PA = T6, T7.
    if (calls != 4 || !is<S>(4, Kind::propagator) || !is<S>(6, Kind::propagator)) return false;
    if (at<S>(4).slot != zboson || at<S>(6).slot != photon) return false;
    if (at<S>(4).momentum != at<S>(6).momentum) return false;
    if (members != 20 || photons != 20 || sums != 20) return false;
    // The quark propagator entries; column 1's always takes momentum 7.
    if (!is<S>(S::P0, Kind::propagator) || !is<S>(S::P1, Kind::propagator)) return false;
    if (at<S>(S::P0).slot != quark || at<S>(S::P1).slot != quark || at<S>(S::P1).momentum != 7) return false;
    // Rows: every term is a boson sum times an X-function entry; empty rows
    // (muon labels differ) have no terms.
    for (int n = 0; n < 32; ++n) {
        const Row& r = S::rows[n];
        if (r.n != n) return false;
        const bool empty = ((n >> 2) & 1) != ((n >> 3) & 1);
        for (const Column& c : r.column) {
            if (c.count < 0 || c.count > 2 || (empty && c.count != 0)) return false;
            for (int i = 0; i < c.count; ++i) {
                const Term& term = c.term[i];
                if (term.sign != 1 && term.sign != -1) return false;
                if (!is<S>(term.boson, Kind::boson_sum) || !is<S>(term.x, Kind::xentry)) return false;
            }
        }
    }
    return true;
}

}  // namespace WEXMIR::shape

#pragma GCC visibility pop
