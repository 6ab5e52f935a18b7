// q q̄ → μ⁻ μ⁺ g: the term tables and helicity rows of the plain shape and of
// the gluon-emitter variant (__E4), held against their entries written out by
// hand, the row patterns of simple term tables, which rows read which entry,
// and the way the variant extends the plain shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

const std::string plain_d = "V2_3__d__db__mum__mup__G";
const std::string plain_u = "V2_3__u__ub__mum__mup__G";
const std::string emitter_d = "V2_3__d__db__mum__mup__G__E4";
const std::string emitter_u = "V2_3__u__ub__mum__mup__G__E4";

constexpr int plain_size = 86;
constexpr int emitter_size = 92;

bool is_emitter(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, "__E4") == 0; }
int size_of(const std::string& name) { return is_emitter(name) ? emitter_size : plain_size; }

// ---------------------------------------------------------------- term entries written out

using P = const Point&;
using K = const ZCouplings&;

// Both tables begin with the same group, ZS(0, 4; 0, 0).
const std::vector<EntryCase> first_group =
    z_group(3, [](P p, K k) { return -2.0 * p.C(3, 0) * p.D(2, 4) * k.c1 * k.c3; });

// Every flip Z-function group and every flip X-function entry, written with
// B~.  A physical host has B = 0, so these entries vanish at its points and
// only random tables hold them to their formulas.
const std::vector<EntryCase> plain_flips = joined({
    z_group(9, [](P p, K k) {  // ZF(2, 4, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(4) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(4, 3) * k.c0);
    }),
    z_group(18, [](P p, K k) {  // ZF(2, 1, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(1) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(1, 3) * k.c0);
    }),
    z_group(24, [](P p, K k) {  // ZF(3, 0, 1; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 1) * k.c1 - p.Bt(1) * p.D(2, 0) * k.c0);
    }),
    z_group(34, [](P p, K k) {  // ZF(3, 0, 4; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 4) * k.c1 - p.Bt(4) * p.D(2, 0) * k.c0);
    }),
    z_group(54, [](P p, K k) {  // ZF(3, 4, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(4) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 4) * k.c0);
    }),
    z_group(60, [](P p, K k) {  // ZF(3, 1, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(1) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 1) * k.c0);
    }),
    z_group(63, [](P p, K k) {  // ZF(2, 0, 1; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(1, 3) * k.c1 - p.Bt(1) * p.D(0, 3) * k.c0);
    }),
    z_group(69, [](P p, K k) {  // ZF(2, 0, 4; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(4, 3) * k.c1 - p.Bt(4) * p.D(0, 3) * k.c0);
    }),
    {
        {45, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.D(8, 0) + p.Bt(0) * p.D(4, 8)); }},  // XF(4, 8, 0; D)
        {84, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.C(9, 0) + p.Bt(0) * p.C(4, 9)); }},  // XF(4, 9, 0; C)
    },
});

const std::vector<EntryCase> emitter_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(2, 4, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(4) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(4, 3) * k.c0);
    }),
    z_group(19, [](P p, K k) {  // ZF(2, 1, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(1) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(1, 3) * k.c0);
    }),
    z_group(25, [](P p, K k) {  // ZF(3, 0, 1; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 1) * k.c1 - p.Bt(1) * p.D(2, 0) * k.c0);
    }),
    z_group(36, [](P p, K k) {  // ZF(3, 0, 4; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 4) * k.c1 - p.Bt(4) * p.D(2, 0) * k.c0);
    }),
    z_group(57, [](P p, K k) {  // ZF(3, 4, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(4) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 4) * k.c0);
    }),
    z_group(63, [](P p, K k) {  // ZF(3, 1, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(1) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 1) * k.c0);
    }),
    z_group(66, [](P p, K k) {  // ZF(2, 0, 1; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(1, 3) * k.c1 - p.Bt(1) * p.D(0, 3) * k.c0);
    }),
    z_group(72, [](P p, K k) {  // ZF(2, 0, 4; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(4, 3) * k.c1 - p.Bt(4) * p.D(0, 3) * k.c0);
    }),
    {
        {33, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.C(8, 0) + p.Bt(0) * p.C(4, 8)); }},  // XF(4, 8, 0; C)
        {47, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.D(8, 0) + p.Bt(0) * p.D(4, 8)); }},  // XF(4, 8, 0; D)
        {88, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.C(9, 0) + p.Bt(0) * p.C(4, 9)); }},  // XF(4, 9, 0; C)
        {89, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.D(9, 0) + p.Bt(0) * p.D(4, 9)); }},  // XF(4, 9, 0; D)
    },
});

// Straight entries written out with table B itself (B~[0] = −B[0] folded
// into the signs).
const std::vector<EntryCase> plain_entries = joined({
    first_group,
    plain_flips,
    {
        {16, [](P p) {
             return sq(p.A(1)) * sq(p.B(8)) * p.c(6) + sq(p.A(8)) * sq(p.B(1)) * p.c(6) +
                    p.C(8, 1) * p.D(1, 8) * p.c(6);
         }},
        {31, [](P p) {
             return p.A(0) * p.A(4) * sq(p.B(8)) * p.c(6) - sq(p.A(8)) * p.B(0) * p.B(4) * p.c(6) +
                    p.C(8, 0) * p.D(4, 8) * p.c(6);
         }},
        {46, [](P p) {
             return p.c(6) * (p.A(1) * p.A(4) * sq(p.B(8)) + sq(p.A(8)) * p.B(1) * p.B(4) + p.C(1, 8) * p.D(8, 4));
         }},
        {78, [](P p) { return -2.0 * p.C(2, 1) * p.D(3, 4) * p.c(0) * p.c(2); }},
        {85, [](P p) {
             return p.A(0) * p.A(4) * sq(p.B(9)) * p.c(6) - sq(p.A(9)) * p.B(0) * p.B(4) * p.c(6) +
                    p.C(4, 9) * p.D(9, 0) * p.c(6);
         }},
    },
    propagator_entries(21, 32),
});

const std::vector<EntryCase> emitter_entries = joined({
    first_group,
    emitter_flips,
    {
        {8, [](P p) {
             return p.c(6) * (p.A(1) * p.A(4) * sq(p.B(8)) + sq(p.A(8)) * p.B(1) * p.B(4) + p.D(1, 8) * p.C(8, 4));
         }},
        {23, [](P p) {
             return p.c(6) * (sq(p.A(0)) * sq(p.B(8)) + sq(p.A(8)) * sq(p.B(0)) + p.D(0, 8) * p.C(8, 0));
         }},
        {49, [](P p) {
             return p.c(6) * (p.A(1) * p.A(4) * sq(p.B(8)) + sq(p.A(8)) * p.B(1) * p.B(4) + p.C(1, 8) * p.D(8, 4));
         }},
        {54, [](P p) { return -2.0 * p.C(0, 2) * p.D(4, 3) * p.c(1) * p.c(2); }},
    },
    propagator_entries(22, 34),
});

struct Classes : testing::TestWithParam<std::string> {};

TEST_P(Classes, TermEntriesMatchTheirFormulasAtRandomTables) {
    for (unsigned seed : {3u, 41u, 977u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Point p(seed);
        auto o = calculated(GetParam(), p);
        ASSERT_TRUE(o);
        expect_entries(*o, p, is_emitter(GetParam()) ? emitter_entries : plain_entries);
    }
}

// A graph column is its quark propagator entry times its signed row terms.
TEST_P(Classes, RowZeroIsAssembledFromItsNamedEntries) {
    Point p(5);
    auto o = p.object(GetParam());
    ASSERT_TRUE(o);
    p.calculate(*o);
    const ObjectView v(o.get());
    const Complex* T = v.terms;
    Complex column0, column1;
    double scale0, scale1;  // size of the summands, for the rounding allowance
    if (is_emitter(GetParam())) {
        column0 = T[22] * (T[16] * T[17] - T[7] * T[8]);
        column1 = T[34] * (-T[16] * T[23] + T[31] * T[32]);
        scale0 = std::abs(T[22]) * (std::abs(T[16] * T[17]) + std::abs(T[7] * T[8]));
        scale1 = std::abs(T[34]) * (std::abs(T[16] * T[23]) + std::abs(T[31] * T[32]));
    } else {
        column0 = T[21] * (T[15] * T[16]);
        column1 = T[32] * (-T[15] * T[22] + T[30] * T[31]);
        scale0 = std::abs(column0);
        scale1 = std::abs(T[32]) * (std::abs(T[15] * T[22]) + std::abs(T[30] * T[31]));
    }
    EXPECT_TRUE(agrees(o->Evaluate(0, 0), column0, scale0));
    EXPECT_TRUE(agrees(o->Evaluate(1, 0), column1, scale1));
}

// ---------------------------------------------------------------- entry kinds

// Entry numbers by kind; a boson sum at z + 2 combines the Z-boson member z
// with its photon member z + 1, except T7 = T3·PZ + T5·PA.
struct Kinds {
    std::vector<int> zboson, photon, sums, x;
};

Kinds kinds_of(const std::string& name) {
    if (!is_emitter(name))
        return {{3, 9, 13, 18, 24, 28, 34, 38, 42, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 78},
                {5, 10, 14, 19, 25, 29, 35, 39, 43, 49, 52, 55, 58, 61, 64, 67, 70, 73, 76, 79},
                {7, 11, 15, 20, 26, 30, 36, 40, 44, 50, 53, 56, 59, 62, 65, 68, 71, 74, 77, 80},
                {16, 22, 31, 45, 46, 81, 82, 83, 84, 85}};
    return {{3, 10, 14, 19, 25, 29, 36, 40, 44, 51, 54, 57, 60, 63, 66, 69, 72, 75, 78, 81},
            {5, 11, 15, 20, 26, 30, 37, 41, 45, 52, 55, 58, 61, 64, 67, 70, 73, 76, 79, 82},
            {7, 12, 16, 21, 27, 31, 38, 42, 46, 53, 56, 59, 62, 65, 68, 71, 74, 77, 80, 83},
            {8, 17, 23, 32, 33, 47, 48, 49, 84, 85, 86, 87, 88, 89, 90, 91}};
}

TEST_P(Classes, CouplingsReachExactlyTheEntriesOfTheirKind) {
    const std::string& name = GetParam();
    const int size = size_of(name);
    const Kinds k = kinds_of(name);
    const auto contains = [](const std::vector<int>& list, int e) {
        return std::find(list.begin(), list.end(), e) != list.end();
    };
    Point p(17);
    auto o = p.object(name);
    ASSERT_TRUE(o);
    const std::vector<Complex> base = p.table(*o, size);

    // Without the gluon coupling every X-function entry vanishes and nothing else moves.
    std::vector<Complex> c = p.couplings;
    c[6] = 0.;
    o->SetCouplFlav(c);
    std::vector<Complex> t = p.table(*o, size);
    for (int e = 3; e < size; ++e) {
        if (contains(k.x, e))
            EXPECT_EQ(t[e], Complex(0., 0.)) << "T" << e;
        else
            EXPECT_EQ(t[e], base[e]) << "T" << e;
    }

    // Without c4 every photon member vanishes and each boson sum is its Z-boson member times PZ.
    c = p.couplings;
    c[4] = 0.;
    o->SetCouplFlav(c);
    t = p.table(*o, size);
    for (std::size_t g = 0; g < k.sums.size(); ++g) {
        EXPECT_EQ(t[k.photon[g]], Complex(0., 0.)) << "T" << k.photon[g];
        EXPECT_EQ(t[k.zboson[g]], base[k.zboson[g]]) << "T" << k.zboson[g];
        EXPECT_TRUE(agrees(t[k.sums[g]], t[k.zboson[g]] * p.answers[0])) << "T" << k.sums[g];
    }

    // With the photon couplings equal to the Z couplings each photon member equals its Z-boson member.
    c = p.couplings;
    c[1] = c[0], c[4] = c[0], c[3] = c[2], c[5] = c[2];
    o->SetCouplFlav(c);
    t = p.table(*o, size);
    for (std::size_t g = 0; g < k.sums.size(); ++g) {
        EXPECT_TRUE(agrees(t[k.photon[g]], t[k.zboson[g]])) << "T" << k.photon[g];
        EXPECT_TRUE(agrees(t[k.sums[g]], t[k.zboson[g]] * p.answers[0] + t[k.photon[g]] * p.answers[1]))
            << "T" << k.sums[g];
    }
}

// ---------------------------------------------------------------- host elements read

using Pair = std::pair<int, int>;

// The spinor-table elements each table reads; everything else is set to NaN
// and must leave the table as it was.
struct Reads {
    std::set<int> A, B;
    std::set<Pair> C, D;
};

Reads reads_of(const std::string& name) {
    Reads r{{0, 1, 2, 3, 4, 8, 9},
            {0, 1, 4, 8, 9},
            {{0, 2}, {0, 3}, {1, 3}, {1, 8}, {2, 0}, {2, 1}, {2, 4}, {3, 0}, {3, 4}, {4, 2}, {4, 3}, {4, 9},
             {8, 0}, {8, 1}, {9, 0}, {9, 1}, {9, 4}},
            {{0, 2}, {0, 3}, {0, 8}, {0, 9}, {1, 3}, {1, 8}, {1, 9}, {2, 0}, {2, 1}, {2, 4}, {3, 0}, {3, 4},
             {4, 2}, {4, 3}, {4, 8}, {8, 0}, {8, 4}, {9, 0}}};
    if (is_emitter(name)) {
        // The six added X entries: XS(1, 8, 4; D), XF(4, 8, 0; C), XS(4, 8, 0; C),
        // XS(4, 9, 0; D), XF(4, 9, 0; D), XS(1, 9, 4; C).
        r.C.insert({{8, 4}, {4, 8}, {1, 9}});
        r.D.insert({{4, 9}, {9, 4}});
    }
    return r;
}

TEST_P(Classes, ReadsOnlyItsListedSpinorElements) {
    const std::string& name = GetParam();
    const int size = size_of(name);
    const Reads r = reads_of(name);
    Point p(23);
    auto o = p.object(name);
    ASSERT_TRUE(o);
    const std::vector<Complex> base = p.table(*o, size);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Complex poison(nan, nan);
    for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
        if (!r.A.count(i)) p.store.A[i] = poison;
        if (!r.B.count(i)) p.store.B[i] = poison;
        for (int j = 0; j < Basic_Sfuncs::vectors; ++j) {
            if (!r.C.count({i, j})) p.store.C[i][j] = poison;
            if (!r.D.count({i, j})) p.store.D[i][j] = poison;
        }
    }
    const std::vector<Complex> t = p.table(*o, size);
    for (int e = 0; e < size; ++e) EXPECT_EQ(t[e], base[e]) << "T" << e;
}

INSTANTIATE_TEST_SUITE_P(QuarkAntiquark, Classes, testing::Values(plain_d, plain_u, emitter_d, emitter_u));

// ---------------------------------------------------------------- row patterns of simple tables

// The 16 non-empty rows of one column, in ascending order.
using Column16 = std::vector<double>;

const Column16 ones(16, 1.), minus_ones(16, -1.), zeros(16, 0.);
// Rows with h1 = h4 (0, 1, 12, 13, 18, 19, 30, 31) and with h1 ≠ h4.
const Column16 equal_h1_h4 = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1};
const Column16 minus_differing_h1_h4 = {0, 0, -1, -1, 0, 0, -1, -1, -1, -1, 0, 0, -1, -1, 0, 0};

struct Pattern {
    const char* what;
    std::string name;
    Complex fill;             // every entry of the table
    std::vector<int> zeroed;  // then these entries set to 0
    Column16 column0, column1;
};

std::ostream& operator<<(std::ostream& os, const Pattern& p) { return os << p.name << ": " << p.what; }

struct Patterns : testing::TestWithParam<Pattern> {};

TEST_P(Patterns, RowsOfASimpleTermTable) {
    const Pattern& k = GetParam();
    Basic_Sfuncs store;
    auto o = make_unique(k.name, &store);
    ASSERT_TRUE(o);
    std::vector<Complex> c = random_couplings(1);
    o->SetCouplFlav(c);
    const ObjectView v(o.get());
    for (int e = 0; e < size_of(k.name); ++e) v.terms[e] = k.fill;
    for (int e : k.zeroed) v.terms[e] = 0.;
    const std::vector<Complex> rows = rebuilt_columns(*o);
    int i = 0;
    for (int n = 0; n < 32; ++n) {
        const bool empty = empty_row(n);
        const Complex want0 = empty ? 0. : k.column0[i];
        const Complex want1 = empty ? 0. : k.column1[i];
        EXPECT_EQ(rows[2 * n], want0) << "row " << n << ", column 0";
        EXPECT_EQ(rows[2 * n + 1], want1) << "row " << n << ", column 1";
        if (!empty) ++i;
    }
}

// X-function entries by role: the diagonal ones of the quark-leg terms, and
// those of the gluon terms (the added ones of the variant apart).
const std::vector<int> plain_diagonal = {16, 82, 22, 83};
const std::vector<int> plain_gluon_x = {46, 81, 31, 45, 84, 85};
const std::vector<int> emitter_diagonal = {17, 85, 23, 86};
const std::vector<int> emitter_added = {8, 33, 48, 87, 89, 91};
const std::vector<int> emitter_gluon_x = {8, 49, 84, 91, 32, 47, 33, 48, 87, 89, 88, 90};

INSTANTIATE_TEST_SUITE_P(
    QuarkAntiquark, Patterns,
    testing::Values(
        // Every two-term column cancels, every single-term column shows its sign.
        Pattern{"every entry 1", plain_d, 1., {}, equal_h1_h4, minus_differing_h1_h4},
        Pattern{"every entry 0", plain_d, 0., {}, zeros, zeros},
        // Quark-leg terms alone: + in column 0, − in column 1.
        Pattern{"gluon-term X entries 0", plain_d, 1., plain_gluon_x, ones, minus_ones},
        // Gluon terms alone: − in column 0 where h1 ≠ h4, + in column 1 where h1 = h4.
        Pattern{"diagonal X entries 0", plain_d, 1., plain_diagonal, minus_differing_h1_h4, equal_h1_h4},
        // In the variant every column holds a quark-leg term and a gluon term.
        Pattern{"every entry 1", emitter_d, 1., {}, zeros, zeros},
        Pattern{"every entry 0", emitter_d, 0., {}, zeros, zeros},
        Pattern{"every entry 1 but the added X entries", emitter_d, 1., emitter_added, equal_h1_h4,
                minus_differing_h1_h4},
        Pattern{"gluon-term X entries 0", emitter_d, 1., emitter_gluon_x, ones, minus_ones},
        Pattern{"diagonal X entries 0", emitter_d, 1., emitter_diagonal, minus_ones, ones}));

// ---------------------------------------------------------------- which rows read which entry

const std::vector<int> h4_0 = {0, 1, 2, 3, 12, 13, 14, 15};
const std::vector<int> h4_1 = {16, 17, 18, 19, 28, 29, 30, 31};
const std::vector<int> all_rows = non_empty_rows();

const std::vector<Reach> plain_reads = {
    {21, in_column0, all_rows}, {32, in_column1, all_rows},
    // X-function entries
    {16, in_column0, h4_0}, {82, in_column0, h4_1}, {46, in_column0, {2, 3, 14, 15}},
    {81, in_column0, {16, 17, 28, 29}},
    {22, in_column1, h4_0}, {83, in_column1, h4_1}, {31, in_column1, {0, 12}}, {45, in_column1, {1, 13}},
    {84, in_column1, {18, 30}}, {85, in_column1, {19, 31}},
    // boson sums of the quark-leg terms
    {15, in_both, {0, 16}}, {26, in_both, {1, 17}}, {20, in_both, {2, 18}}, {44, in_both, {3, 19}},
    {59, in_both, {12, 28}}, {65, in_both, {13, 29}}, {62, in_both, {14, 30}}, {77, in_both, {15, 31}},
    // boson sums of the gluon terms
    {11, in_column0, {2}}, {40, in_column0, {3}}, {56, in_column0, {14}}, {74, in_column0, {15}},
    {7, in_column0, {16}}, {36, in_column0, {17}}, {53, in_column0, {28}}, {71, in_column0, {29}},
    {30, in_column1, {0, 1}}, {68, in_column1, {12, 13}}, {50, in_column1, {18, 19}}, {80, in_column1, {30, 31}},
};

const std::vector<Reach> emitter_reads = {
    {22, in_column0, all_rows}, {34, in_column1, all_rows},
    // X-function entries
    {17, in_column0, h4_0}, {85, in_column0, h4_1}, {8, in_column0, {0, 1, 12, 13}}, {49, in_column0, {2, 3, 14, 15}},
    {84, in_column0, {16, 17, 28, 29}}, {91, in_column0, {18, 19, 30, 31}},
    {23, in_column1, h4_0}, {86, in_column1, h4_1}, {32, in_column1, {0, 12}}, {47, in_column1, {1, 13}},
    {33, in_column1, {2, 14}}, {48, in_column1, {3, 15}},
    {87, in_column1, {16, 28}}, {89, in_column1, {17, 29}}, {88, in_column1, {18, 30}}, {90, in_column1, {19, 31}},
    // boson sums of the quark-leg terms
    {16, in_both, {0, 16}}, {27, in_both, {1, 17}}, {21, in_both, {2, 18}}, {46, in_both, {3, 19}},
    {62, in_both, {12, 28}}, {68, in_both, {13, 29}}, {65, in_both, {14, 30}}, {80, in_both, {15, 31}},
    // boson sums of the gluon terms
    {7, in_column0, {0, 16}}, {38, in_column0, {1, 17}}, {12, in_column0, {2, 18}}, {42, in_column0, {3, 19}},
    {56, in_column0, {12, 28}}, {74, in_column0, {13, 29}}, {59, in_column0, {14, 30}}, {77, in_column0, {15, 31}},
    {31, in_column1, {0, 1, 16, 17}}, {53, in_column1, {2, 3, 18, 19}}, {71, in_column1, {12, 13, 28, 29}},
    {83, in_column1, {14, 15, 30, 31}},
};

struct Dependencies : testing::TestWithParam<std::string> {};

// Changing one entry changes exactly the columns that read it; an entry that
// no row reads (members, PZ, PA, unwritten entries) changes no row.
TEST_P(Dependencies, EachEntryReachesExactlyTheRowsThatReadIt) {
    const std::string& name = GetParam();
    const int size = size_of(name);
    Basic_Sfuncs store;
    auto o = make_unique(name, &store);
    ASSERT_TRUE(o);
    const std::vector<ColumnSet> reached = columns_reached(*o, size, 31);
    const std::vector<ColumnSet> reading = columns_reading(size, is_emitter(name) ? emitter_reads : plain_reads);
    for (int e = 0; e < size; ++e) EXPECT_EQ(reached[e], reading[e]) << "T" << e;
}

INSTANTIATE_TEST_SUITE_P(QuarkAntiquark, Dependencies, testing::Values(plain_d, emitter_d));

// ---------------------------------------------------------------- the variant against the plain shape

// Where an entry of the plain table stands in the variant's table: the six
// added X entries 8, 33, 48, 87, 89 and 91 push the later ones up.
const Renumbering emitter_number{plain_size, {{0, 0}, {8, 1}, {32, 2}, {46, 3}, {84, 4}, {85, 5}}};

// The gluon term that the variant adds to the plain shape's single-term
// column of a row, in the variant's numbering.
const std::vector<AddedTerm> added_terms = {
    {0, 0, -1, 7, 8},    {1, 0, -1, 38, 8},   {2, 1, +1, 53, 33},  {3, 1, +1, 53, 48},
    {12, 0, -1, 56, 8},  {13, 0, -1, 74, 8},  {14, 1, +1, 83, 33}, {15, 1, +1, 83, 48},
    {16, 1, +1, 31, 87}, {17, 1, +1, 31, 89}, {18, 0, -1, 12, 91}, {19, 0, -1, 42, 91},
    {28, 1, +1, 71, 87}, {29, 1, +1, 71, 89}, {30, 0, -1, 59, 91}, {31, 0, -1, 77, 91},
};

struct Twins : testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(Twins, VariantHoldsThePlainTableAndAddsOneGluonTermToEverySingleTermColumn) {
    const auto& [plain_name, emitter_name] = GetParam();
    for (unsigned seed : {7u, 8u}) {
        Point p(seed);
        auto plain = p.object(plain_name);
        auto emitter = p.object(emitter_name);
        ASSERT_TRUE(plain && emitter);
        const std::vector<Complex> tp = p.table(*plain, plain_size);
        const std::vector<Complex> te = p.table(*emitter, emitter_size);

        // Every plain entry, never-written ones included, under its new number.
        std::vector<bool> matched(emitter_size, false);
        for (int e = 0; e < plain_size; ++e) {
            EXPECT_TRUE(agrees(te[emitter_number(e)], tp[e])) << "plain T" << e << ", variant T" << emitter_number(e);
            matched[emitter_number(e)] = true;
        }
        for (int e : emitter_added) {
            EXPECT_FALSE(matched[e]) << "T" << e;
            EXPECT_NE(te[e], Complex(0., 0.)) << "T" << e;
        }

        expect_plain_columns_plus_added_terms(*plain, *emitter, 22, 34, added_terms);
    }
}

INSTANTIATE_TEST_SUITE_P(QuarkAntiquark, Twins,
                         testing::Values(std::make_pair(plain_d, emitter_d), std::make_pair(plain_u, emitter_u)));

// ---------------------------------------------------------------- the variant's X triples

struct EmitterX : testing::Test {
    Point p{29};
    std::unique_ptr<Values> o = p.object(emitter_d);
};

// With equal pair tables both table choices of an X triple agree.
TEST_F(EmitterX, AddedEntriesEqualTheirOtherTableChoiceWhenCEqualsD) {
    ASSERT_TRUE(o);
    make_d_equal_c(p.store);
    const std::vector<Complex> t = p.table(*o, emitter_size);
    const std::pair<int, int> same[] = {{8, 49}, {33, 47}, {48, 32}, {87, 90}, {89, 88}, {91, 84}};
    for (const auto& [added, other] : same) EXPECT_TRUE(agrees(t[added], t[other])) << "T" << added << ", T" << other;
}

// The entries on polarisation vector 9 (84 to 91) are those on vector 8 at the
// same place in the sequence 8, 17, 23, 32, 33, 47, 48, 49, with 9 for 8.
TEST_F(EmitterX, VectorNineEntriesAreTheVectorEightEntriesWithTheVectorsExchanged) {
    ASSERT_TRUE(o);
    const std::vector<Complex> before = p.table(*o, emitter_size);
    std::swap(p.store.A[8], p.store.A[9]);
    std::swap(p.store.B[8], p.store.B[9]);
    const auto swapped = [](int i) { return i == 8 ? 9 : i == 9 ? 8 : i; };
    Complex C[10][10], D[10][10];
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) C[i][j] = p.C(swapped(i), swapped(j)), D[i][j] = p.D(swapped(i), swapped(j));
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) p.store.C[i][j] = C[i][j], p.store.D[i][j] = D[i][j];
    const std::vector<Complex> after = p.table(*o, emitter_size);

    const int vector8[8] = {8, 17, 23, 32, 33, 47, 48, 49};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(agrees(after[84 + i], before[vector8[i]])) << "T" << 84 + i;
        EXPECT_TRUE(agrees(after[vector8[i]], before[84 + i])) << "T" << vector8[i];
    }
}

// ---------------------------------------------------------------- quark propagator entries

struct Propagators : testing::TestWithParam<std::string> {};

// P0 multiplies every column 0 and nothing else, P1 every column 1.
TEST_P(Propagators, AZeroQuarkPropagatorClearsItsColumnOnly) {
    const std::string& name = GetParam();
    const int P[2] = {is_emitter(name) ? 22 : 21, is_emitter(name) ? 34 : 32};
    Point p(13);
    auto o = p.object(name);
    ASSERT_TRUE(o);
    p.calculate(*o);
    const ObjectView v(o.get());
    const std::vector<Complex> before = rebuilt_columns(*o);
    for (int m = 0; m < 2; ++m) {
        const Complex kept = v.terms[P[m]];
        v.terms[P[m]] = 0.;
        const std::vector<Complex> after = rebuilt_columns(*o);
        v.terms[P[m]] = kept;
        for (int n : non_empty_rows()) {
            EXPECT_NE(before[2 * n + m], Complex(0., 0.)) << "row " << n;
            EXPECT_EQ(after[2 * n + m], Complex(0., 0.)) << "row " << n << ", column " << m;
            EXPECT_EQ(after[2 * n + 1 - m], before[2 * n + 1 - m]) << "row " << n << ", column " << 1 - m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(QuarkAntiquark, Propagators, testing::Values(plain_d, emitter_d));

}  // namespace
