// q g → μ⁻ μ⁺ q: the term tables and helicity rows of the plain shape and of
// the gluon-emitter variant (__E1), against their written-out formulas, the
// values they take when every input or every entry is 1, and the way the
// variant's rows differ from the plain rows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

const std::string plain_class = "V2_3__d__G__mum__mup__d";
const std::string emitter_class = "V2_3__d__G__mum__mup__d__E1";
constexpr int plain_size = 86;
constexpr int emitter_size = 92;

// One point with four distinct fixed Pcalc answers, shared by a plain object
// and a gluon-emitter object of the d channel.
struct QuarkGluon : testing::Test, Point {
    std::unique_ptr<Values> plain, emitter;

    QuarkGluon() : Point(20240611u, {{0.7, -1.3}, {-0.4, 0.9}, {1.1, 0.6}, {-1.5, -0.2}}) {}
    void SetUp() override {
        plain = object(plain_class);
        emitter = object(emitter_class);
        ASSERT_TRUE(plain && emitter);
    }
};

// ---------------------------------------------------------------- term tables

using P = const Point&;
using K = const ZCouplings&;

// Entries written out with table B itself, B~[0] = −B[0] folded into the signs.
const std::vector<EntryCase> plain_entries = joined({
    propagator_entries(18, 32),
    z_group(3, [](P p, K k) { return -2. * p.C(3, 0) * p.D(2, 4) * k.c1 * k.c3; }),
    {
        {39, [](P p) { return -2. * p.C(1, 3) * p.D(0, 2) * p.c(0) * p.c(3); }},
        {51, [](P p) { return -2. * p.C(0, 2) * p.D(4, 3) * p.c(1) * p.c(2); }},
        {72, [](P p) { return -2. * p.C(2, 1) * p.D(3, 0) * p.c(0) * p.c(2); }},
        {10, [](P p) {
             return 2. * p.A(3) * p.B(0) * p.D(2, 4) * p.c(1) * p.c(3) +
                    2. * p.A(3) * p.B(4) * p.D(2, 0) * p.c(0) * p.c(3);
         }},
        {11, [](P p) {
             return 2. * p.A(3) * p.B(0) * p.D(2, 4) * p.c(4) * p.c(5) +
                    2. * p.A(3) * p.B(4) * p.D(2, 0) * p.c(4) * p.c(5);
         }},
        {24, [](P p) {
             return -2. * p.A(2) * p.B(1) * p.C(0, 3) * p.c(1) * p.c(3) -
                    2. * p.A(2) * p.B(0) * p.C(1, 3) * p.c(0) * p.c(3);
         }},
        {54, [](P p) {
             return -2. * p.A(2) * p.B(0) * p.D(4, 3) * p.c(1) * p.c(2) -
                    2. * p.A(2) * p.B(4) * p.D(0, 3) * p.c(0) * p.c(2);
         }},
        {63, [](P p) {
             return 2. * p.A(3) * p.B(1) * p.C(2, 0) * p.c(1) * p.c(2) +
                    2. * p.A(3) * p.B(0) * p.C(2, 1) * p.c(0) * p.c(2);
         }},
        {8, [](P p) { return p.c(6) * (sq(p.A(0)) * sq(p.B(8)) + sq(p.A(8)) * sq(p.B(0)) + p.D(0, 8) * p.C(8, 0)); }},
        {17, [](P p) {
             return p.c(6) * (p.A(1) * p.A(0) * sq(p.B(8)) - sq(p.A(8)) * p.B(1) * p.B(0) + p.D(1, 8) * p.C(8, 0));
         }},
        {50, [](P p) {
             return p.c(6) * (p.A(1) * p.A(0) * sq(p.B(9)) - sq(p.A(9)) * p.B(1) * p.B(0) + p.C(1, 9) * p.D(9, 0));
         }},
        {82, [](P p) {
             return p.c(6) * (p.A(4) * p.A(1) * sq(p.B(8)) + sq(p.A(8)) * p.B(4) * p.B(1) + p.C(4, 8) * p.D(8, 1));
         }},
        {33, [](P p) { return p.c(6) * p.A(8) * (p.B(1) * p.D(8, 0) - p.B(0) * p.D(1, 8)); }},
        {47, [](P p) { return p.c(6) * p.A(9) * (p.B(1) * p.C(9, 0) - p.B(0) * p.C(1, 9)); }},
    },
});

const std::vector<EntryCase> emitter_entries = joined({
    propagator_entries(19, 34),
    z_group(3, [](P p, K k) { return -2. * p.C(3, 0) * p.D(2, 4) * k.c1 * k.c3; }),
    {
        {10, [](P p) { return 2. * p.A(3) * p.c(3) * (p.B(0) * p.D(2, 4) * p.c(1) + p.B(4) * p.D(2, 0) * p.c(0)); }},
        {18, [](P p) { return p.c(6) * p.A(8) * (p.B(1) * p.C(8, 0) - p.B(0) * p.C(1, 8)); }},
        {24, [](P p) {
             return p.c(6) * (p.A(4) * p.A(1) * sq(p.B(8)) + sq(p.A(8)) * p.B(4) * p.B(1) + p.D(4, 8) * p.C(8, 1));
         }},
        {29, [](P p) { return p.c(6) * (sq(p.A(4)) * sq(p.B(8)) + sq(p.A(8)) * sq(p.B(4)) + p.D(4, 8) * p.C(8, 4)); }},
        {36, [](P p) {
             return p.c(6) * (p.A(1) * p.A(0) * sq(p.B(8)) - sq(p.A(8)) * p.B(1) * p.B(0) + p.C(1, 8) * p.D(8, 0));
         }},
    },
});

TEST_F(QuarkGluon, EntriesMatchTheirWrittenOutFormulas) {
    calculate(*plain);
    calculate(*emitter);
    {
        SCOPED_TRACE("plain");
        expect_entries(*plain, *this, plain_entries);
    }
    SCOPED_TRACE("emitter");
    expect_entries(*emitter, *this, emitter_entries);
}

// Plain entry k is emitter entry k + d(k); the dropped diagonal X entries on
// vector 0 (plain 8 and 46) and the six added X entries have no partner.
const Renumbering renumbered{plain_size, {{0, 0}, {18, 1}, {23, 2}, {34, 3}, {47, 4}, {50, 5}, {83, 6}}};

TEST_F(QuarkGluon, EmitterHoldsThePlainEntriesUnderTheRenumbering) {
    calculate(*plain);
    calculate(*emitter);
    const Complex* p = ObjectView(plain.get()).terms;
    const Complex* e = ObjectView(emitter.get()).terms;
    std::set<int> reached;
    for (int k = 0; k < plain_size; ++k) {
        reached.insert(renumbered(k));
        if (k == 8 || k == 46) continue;
        EXPECT_TRUE(agrees(e[renumbered(k)], p[k])) << "plain T" << k;
    }
    std::set<int> unreached;
    for (int k = 0; k < emitter_size; ++k)
        if (!reached.count(k)) unreached.insert(k);
    EXPECT_EQ(unreached, (std::set<int>{18, 24, 36, 50, 54, 88}));
}

// With vector 9 a copy of vector 8 in every table, each entry on vector 9
// equals its partner on vector 8.
TEST_F(QuarkGluon, EntriesOnVectorNineRepeatThoseOnEight) {
    store.A[9] = store.A[8];
    store.B[9] = store.B[8];
    for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
        store.C[9][i] = store.C[8][i], store.C[i][9] = store.C[i][8];
        store.D[9][i] = store.D[8][i], store.D[i][9] = store.D[i][8];
    }
    calculate(*plain);
    calculate(*emitter);
    const Complex* p = ObjectView(plain.get()).terms;
    const Complex* e = ObjectView(emitter.get()).terms;
    struct Pair {
        const char* table;
        const Complex* terms;
        int nine, eight;
    };
    const Pair pairs[] = {
        {"plain", p, 46, 8},    {"plain", p, 49, 27},   {"emitter", e, 50, 17}, {"emitter", e, 51, 18},
        {"emitter", e, 52, 24}, {"emitter", e, 53, 29}, {"emitter", e, 54, 35}, {"emitter", e, 55, 36},
        {"emitter", e, 88, 87},
    };
    for (const Pair& k : pairs)
        EXPECT_TRUE(agrees(k.terms[k.nine], k.terms[k.eight])) << k.table << " T" << k.nine << " against T" << k.eight;
}

TEST_F(QuarkGluon, PlainEntriesWhenEveryInputIsOne) {
    every_input_one();
    plain->SetCouplFlav(couplings);
    calculate(*plain);
    std::map<int, double> expected;
    // Straight Z-function groups: Z-boson member, photon member, boson sum.
    for (int z : {3, 14, 20, 39, 43, 51, 57, 60, 72, 75, 79, 83}) {
        const GroupEntries g = group_entries(z);
        expected[g.zboson] = expected[g.photon] = -2, expected[g.sum] = -4;
    }
    for (int z : {10, 35, 63, 66}) expected[z] = expected[z + 1] = 4, expected[z + 2] = 8;
    for (int z : {24, 29, 54, 69}) expected[z] = expected[z + 1] = -4, expected[z + 2] = -8;
    for (int x : {8, 27, 46, 49, 48, 82}) expected[x] = 3;
    for (int x : {17, 50}) expected[x] = 1;
    for (int x : {33, 47}) expected[x] = 0;
    for (int k : {4, 6, 18, 32}) expected[k] = 1;
    for (int k : {0, 1, 2, 9, 13, 19, 23, 28, 34, 38, 42, 78}) expected[k] = 0;
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(plain_size));
    const Complex* T = ObjectView(plain.get()).terms;
    for (const auto& [k, value] : expected) EXPECT_EQ(T[k], Complex(value, 0.)) << "plain T" << k;
}

// ---------------------------------------------------------------- rows

// Sets every term entry to value (entry by entry through `overrides`), clears
// the row flags and returns both columns of every row.
std::vector<Complex> rows_from(Values& object, int size, Complex value, const std::map<int, Complex>& overrides = {}) {
    set_table(object, size, [&](int k) {
        const auto it = overrides.find(k);
        return it == overrides.end() ? value : it->second;
    });
    return all_columns(object);
}

// Every entry 1, or 1 with one quark propagator entry set to 0: column 0 is
// −1 in every non-empty row; column 1 is −1 where it has one term and 0 where
// its two terms cancel; a zero P_c clears column c and only it.
TEST_F(QuarkGluon, RowsWhenEveryTermEntryIsOne) {
    const std::set<int> plain_two_term = {2, 3, 14, 15, 16, 17, 28, 29};
    const std::vector<int> rows = non_empty_rows();
    const std::set<int> all_rows(rows.begin(), rows.end());
    struct Case {
        const char* what;
        Values* object;
        int size;
        int zero_entry;                // −1: none
        bool column0_zero, column1_zero;
        std::set<int> column1_cancels;  // rows whose column 1 is 0 with every entry 1
    };
    const Case cases[] = {
        {"plain", plain.get(), plain_size, -1, false, false, plain_two_term},
        {"plain, T18 = 0", plain.get(), plain_size, 18, true, false, plain_two_term},
        {"plain, T32 = 0", plain.get(), plain_size, 32, false, true, plain_two_term},
        {"emitter", emitter.get(), emitter_size, -1, false, false, all_rows},
        {"emitter, T19 = 0", emitter.get(), emitter_size, 19, true, false, all_rows},
        {"emitter, T34 = 0", emitter.get(), emitter_size, 34, false, true, all_rows},
    };
    for (const Case& k : cases) {
        std::map<int, Complex> overrides;
        if (k.zero_entry >= 0) overrides[k.zero_entry] = 0.;
        const std::vector<Complex> columns = rows_from(*k.object, k.size, 1., overrides);
        for (int n = 0; n < 32; ++n) {
            const std::string where = std::string(k.what) + ", row " + std::to_string(n);
            if (empty_row(n)) {
                EXPECT_EQ(column(columns, n, 0), Complex(0., 0.)) << where;
                EXPECT_EQ(column(columns, n, 1), Complex(0., 0.)) << where;
                continue;
            }
            const Complex first = k.column0_zero ? 0. : -1.;
            const Complex second = k.column1_zero || k.column1_cancels.count(n) ? 0. : -1.;
            EXPECT_EQ(column(columns, n, 0), first) << where << ", column 0";
            EXPECT_EQ(column(columns, n, 1), second) << where << ", column 1";
        }
    }
}

// How many graph columns each entry reaches: perturbing an entry of a random
// term table changes exactly that many columns, and an entry that no row
// reads (a Z-function member, PZ, PA, a never-written entry) changes none.
TEST_F(QuarkGluon, EachEntryReachesItsColumns) {
    std::map<int, int> plain_reach = {
        {18, 16}, {32, 16}, {27, 8}, {49, 8}, {8, 4}, {46, 4}, {48, 4}, {82, 4},
        {17, 2},  {33, 2},  {47, 2}, {50, 2},
        // boson sums of the quark-leg terms: column 1 of eight rows, column 0 of four
        {7, 3},   {12, 3},  {31, 3}, {45, 3}, {53, 3}, {56, 3}, {68, 3}, {77, 3},
        // boson sums of the gluon terms of column 0, and of column 1
        {16, 2},  {59, 2},  {81, 2}, {85, 2},
        {22, 1},  {37, 1},  {62, 1}, {71, 1}, {26, 1}, {41, 1}, {65, 1}, {74, 1},
    };
    std::map<int, int> emitter_reach = {
        {19, 16}, {34, 16}, {29, 8}, {53, 8}, {24, 4}, {52, 4}, {87, 4}, {88, 4},
        // column 0: boson sums chosen by (h2, h4), X entries by (h0, h1, h4)
        {16, 4},  {64, 4},  {86, 4}, {91, 4},
        {17, 2},  {35, 2},  {50, 2}, {54, 2}, {18, 2}, {36, 2}, {51, 2}, {55, 2},
        // column 1: boson sums chosen by (h0, h2, h4)
        {7, 2},   {23, 2},  {12, 2}, {40, 2}, {58, 2}, {67, 2}, {61, 2}, {76, 2},
        {33, 2},  {28, 2},  {48, 2}, {44, 2}, {73, 2}, {70, 2}, {82, 2}, {79, 2},
    };
    struct Case {
        const char* what;
        Values* object;
        int size;
        const std::map<int, int>& reach;
    };
    const Case cases[] = {{"plain", plain.get(), plain_size, plain_reach},
                          {"emitter", emitter.get(), emitter_size, emitter_reach}};
    for (const Case& k : cases) {
        const std::vector<ColumnSet> reached = columns_reached(*k.object, k.size, 37);
        for (int i = 0; i < k.size; ++i) {
            const auto it = k.reach.find(i);
            EXPECT_EQ(static_cast<int>(reached[i].size()), it == k.reach.end() ? 0 : it->second) << k.what << " T" << i;
        }
    }
}

// Only T16, T17 and T19 non-zero: the variant's column 0 of row 0 alone is
// non-zero; with T24 = 0 its column 1 of row 0 loses the added gluon term.
TEST_F(QuarkGluon, EmitterRowsFromSparseTables) {
    const Complex t16(0.8, -0.6), t17(-1.2, 0.4), t19(0.3, 1.1);
    std::vector<Complex> columns = rows_from(*emitter, emitter_size, 0., {{16, t16}, {17, t17}, {19, t19}});
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m)
            if (n == 0 && m == 0)
                EXPECT_TRUE(agrees(column(columns, n, m), -t19 * t17 * t16)) << "row 0, column 0";
            else
                EXPECT_EQ(column(columns, n, m), Complex(0., 0.)) << "row " << n << ", column " << m;

    const Complex t7(0.9, 0.2), t29(-0.5, 0.7), t23(1.3, -0.1), t34(-0.6, -0.8);
    columns = rows_from(*emitter, emitter_size, 0., {{7, t7}, {29, t29}, {23, t23}, {24, 0.}, {34, t34}});
    EXPECT_TRUE(agrees(column(columns, 0, 1), -t34 * t7 * t29)) << "row 0, column 1 with T24 = 0";
}

// At the same inputs the variant's columns equal the plain columns, except
// column 1 of the rows with h1 = h4, which gains a gluon term, and column 0 of
// the rows with h1 ≠ h4, whose quark-leg term on the diagonal X entry of the
// incoming quark gives way to a gluon term.  Entry numbers are the variant's,
// except the diagonal X entries on vector 0, which only the plain table holds.
TEST_F(QuarkGluon, EmitterRowsDifferFromPlainRowsByTheMovedTerms) {
    calculate(*plain);
    calculate(*emitter);
    const Complex* p = ObjectView(plain.get()).terms;
    const Complex* e = ObjectView(emitter.get()).terms;
    struct Change {
        int row, column;
        int boson, x;                    // the variant's term
        int removed_boson, removed_diagonal;  // the plain term it replaces (0: none), diagonal in plain numbers
    };
    const Change changes[] = {
        // added: + term of column 1
        {0, 1, 23, 24, 0, 0},   {1, 1, 40, 24, 0, 0},   {12, 1, 67, 24, 0, 0},  {13, 1, 76, 24, 0, 0},
        {18, 1, 28, 88, 0, 0},  {19, 1, 44, 88, 0, 0},  {30, 1, 70, 88, 0, 0},  {31, 1, 79, 88, 0, 0},
        // replaced: the − term of column 0
        {2, 0, 16, 50, 7, 46},  {3, 0, 16, 54, 12, 46}, {14, 0, 64, 50, 58, 46}, {15, 0, 64, 54, 61, 46},
        {16, 0, 86, 18, 33, 8}, {17, 0, 86, 36, 48, 8}, {28, 0, 91, 18, 73, 8},  {29, 0, 91, 36, 82, 8},
    };
    const std::vector<Complex> plain_columns = all_columns(*plain);
    const std::vector<Complex> emitter_columns = all_columns(*emitter);
    for (int n : non_empty_rows()) {
        for (int m = 0; m < 2; ++m) {
            const Complex before = column(plain_columns, n, m);
            Complex expected = before;
            double scale = std::abs(before);
            for (const Change& k : changes) {
                if (k.row != n || k.column != m) continue;
                const Complex P = e[m == 0 ? 19 : 34];
                if (k.removed_boson == 0) {
                    expected += P * e[k.boson] * e[k.x];
                } else {
                    expected = P * (-e[k.boson] * e[k.x]);
                    // The replaced plain term is the whole plain column.
                    EXPECT_TRUE(agrees(before, P * (-e[k.removed_boson] * p[k.removed_diagonal]), std::abs(before)))
                        << "plain row " << n << ", column 0";
                }
                scale += std::abs(expected);
            }
            EXPECT_TRUE(agrees(column(emitter_columns, n, m), expected, scale)) << "row " << n << ", column " << m;
        }
    }
}

}  // namespace
