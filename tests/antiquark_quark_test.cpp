// The q̄ q → μ⁻ μ⁺ g classes: their term entries written out by hand, their
// rows at chosen term tables, which rows each entry reaches, and how the
// gluon-emitter variant relates to the plain shape.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

constexpr int plain_size = 86;
constexpr int emitter_size = 92;

// The d and u classes of the plain shape (with their quark-emitter copies),
// and of the gluon-emitter variant.
const std::vector<std::string> channels = {"V2_3__db__d__mum__mup__G", "V2_3__ub__u__mum__mup__G"};
const std::vector<std::string> plain_classes = with_suffixes(channels, {"", "__E0", "__E1"});
const std::vector<std::string> emitter_classes = with_suffixes(channels, {"__E4"});

// Plain entry number → gluon-emitter entry number: the plain entries keep
// their order and move up past the six added X entries 17, 35, 53, 86, 88, 90.
const Renumbering emitter_number{plain_size, {{0, 0}, {17, 1}, {34, 2}, {51, 3}, {83, 4}, {84, 5}, {85, 6}}};
const std::vector<int> added_entries = {17, 35, 53, 86, 88, 90};

// ------------------------------------------------------------ term entries

using P = const Point&;
using K = const ZCouplings&;

// Straight entries and propagator entries written out with table B itself
// (B~[0] = −B[0] folded into the signs), at their numbers in the plain table;
// the gluon-emitter table holds each at emitter_number of it.
const std::vector<EntryCase> straight_entries = joined({
    propagator_entries(18, 33),
    z_group(3, [](P p, K k) { return -2.0 * p.C(3, 1) * p.D(2, 0) * k.c1 * k.c3; }),  // ZS(1, 0; 0, 0)
    {
        {36, [](P p) { return -2.0 * p.C(0, 3) * p.D(1, 2) * p.c(0) * p.c(3); }},  // ZS(0, 1; 1, 0)
        {51, [](P p) { return -2.0 * p.C(1, 2) * p.D(0, 3) * p.c(1) * p.c(2); }},  // ZS(1, 0; 0, 1)
        {78, [](P p) { return -2.0 * p.C(2, 4) * p.D(3, 1) * p.c(0) * p.c(2); }},  // ZS(4, 1; 1, 1)
        {8, [](P p) {  // XS(0, 8, 0; D)
             return sq(p.A(0)) * sq(p.B(8)) * p.c(6) + sq(p.A(8)) * sq(p.B(0)) * p.c(6) +
                    p.C(8, 0) * p.D(0, 8) * p.c(6);
         }},
        {19, [](P p) {  // XS(1, 8, 1; D)
             return p.c(6) * (sq(p.A(1)) * sq(p.B(8)) + sq(p.A(8)) * sq(p.B(1)) + p.D(1, 8) * p.C(8, 1));
         }},
        {28, [](P p) {  // XS(4, 8, 1; D)
             return p.A(1) * p.A(4) * sq(p.B(8)) * p.c(6) + sq(p.A(8)) * p.B(1) * p.B(4) * p.c(6) +
                    p.C(8, 1) * p.D(4, 8) * p.c(6);
         }},
        {34, [](P p) {  // XS(0, 8, 4; C)
             return p.A(0) * p.A(4) * sq(p.B(8)) * p.c(6) - sq(p.A(8)) * p.B(0) * p.B(4) * p.c(6) +
                    p.C(0, 8) * p.D(8, 4) * p.c(6);
         }},
        {85, [](P p) {  // XS(4, 9, 1; C)
             return p.A(1) * p.A(4) * sq(p.B(9)) * p.c(6) + sq(p.A(9)) * p.B(1) * p.B(4) * p.c(6) +
                    p.C(4, 9) * p.D(9, 1) * p.c(6);
         }},
    },
});

// The four straight X entries that only the gluon-emitter table has.
const std::vector<EntryCase> added_straight_entries = {
    {17, [](P p) {  // XS(0, 8, 4; D)
         return p.c(6) * (p.A(0) * p.A(4) * sq(p.B(8)) - sq(p.A(8)) * p.B(0) * p.B(4) + p.D(0, 8) * p.C(8, 4));
     }},
    {53, [](P p) {  // XS(4, 8, 1; C)
         return p.c(6) * (p.A(4) * p.A(1) * sq(p.B(8)) + sq(p.A(8)) * p.B(4) * p.B(1) + p.C(4, 8) * p.D(8, 1));
     }},
    {88, [](P p) {  // XS(4, 9, 1; D)
         return p.c(6) * (p.A(4) * p.A(1) * sq(p.B(9)) + sq(p.A(9)) * p.B(4) * p.B(1) + p.D(4, 9) * p.C(9, 1));
     }},
    {90, [](P p) {  // XS(0, 9, 4; C)
         return p.c(6) * (p.A(0) * p.A(4) * sq(p.B(9)) - sq(p.A(9)) * p.B(0) * p.B(4) + p.C(0, 9) * p.D(9, 4));
     }},
};

// Every flip Z-function group and every flip X-function entry, written with
// B~.  A physical host has B = 0, so these entries vanish at its points and
// only random tables hold them to their formulas.
const std::vector<EntryCase> plain_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(2, 0, 1; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(1, 3) * k.c1 - p.Bt(1) * p.C(0, 3) * k.c0);
    }),
    z_group(21, [](P p, K k) {  // ZF(3, 1, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(1) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 1) * k.c0);
    }),
    z_group(30, [](P p, K k) {  // ZF(3, 4, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(4) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 4) * k.c0);
    }),
    z_group(40, [](P p, K k) {  // ZF(2, 0, 4; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(4, 3) * k.c1 - p.Bt(4) * p.C(0, 3) * k.c0);
    }),
    z_group(54, [](P p, K k) {  // ZF(3, 0, 1; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 1) * k.c1 - p.Bt(1) * p.C(2, 0) * k.c0);
    }),
    z_group(60, [](P p, K k) {  // ZF(2, 1, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(1) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(1, 3) * k.c0);
    }),
    z_group(66, [](P p, K k) {  // ZF(2, 4, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(4) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(4, 3) * k.c0);
    }),
    z_group(72, [](P p, K k) {  // ZF(3, 0, 4; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 4) * k.c1 - p.Bt(4) * p.C(2, 0) * k.c0);
    }),
    {
        {17, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.D(8, 4) + p.Bt(4) * p.D(0, 8)); }},  // XF(0, 8, 4; D)
        {84, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.C(9, 4) + p.Bt(4) * p.C(0, 9)); }},  // XF(0, 9, 4; C)
    },
});

const std::vector<EntryCase> emitter_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(2, 0, 1; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(1, 3) * k.c1 - p.Bt(1) * p.C(0, 3) * k.c0);
    }),
    z_group(22, [](P p, K k) {  // ZF(3, 1, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(1) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 1) * k.c0);
    }),
    z_group(31, [](P p, K k) {  // ZF(3, 4, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(4) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 4) * k.c0);
    }),
    z_group(42, [](P p, K k) {  // ZF(2, 0, 4; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(4, 3) * k.c1 - p.Bt(4) * p.C(0, 3) * k.c0);
    }),
    z_group(57, [](P p, K k) {  // ZF(3, 0, 1; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 1) * k.c1 - p.Bt(1) * p.C(2, 0) * k.c0);
    }),
    z_group(63, [](P p, K k) {  // ZF(2, 1, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(1) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(1, 3) * k.c0);
    }),
    z_group(69, [](P p, K k) {  // ZF(2, 4, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(4) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(4, 3) * k.c0);
    }),
    z_group(75, [](P p, K k) {  // ZF(3, 0, 4; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 4) * k.c1 - p.Bt(4) * p.C(2, 0) * k.c0);
    }),
    {
        {18, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.D(8, 4) + p.Bt(4) * p.D(0, 8)); }},  // XF(0, 8, 4; D)
        {35, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.C(8, 4) + p.Bt(4) * p.C(0, 8)); }},  // XF(0, 8, 4; C)
        {86, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.D(9, 4) + p.Bt(4) * p.D(0, 9)); }},  // XF(0, 9, 4; D)
        {89, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.C(9, 4) + p.Bt(4) * p.C(0, 9)); }},  // XF(0, 9, 4; C)
    },
});

std::vector<EntryCase> emitter_entries() {
    std::vector<EntryCase> out = joined({added_straight_entries, emitter_flips});
    for (const EntryCase& e : straight_entries) out.push_back({emitter_number(e.entry), e.value});
    return out;
}

TEST(AntiquarkQuarkEntries, EntriesMatchTheirFormulasAtRandomTables) {
    const std::vector<EntryCase> plain = joined({straight_entries, plain_flips}), emitter = emitter_entries();
    for (unsigned seed : {11u, 12u}) {
        Point point(seed);
        for (bool is_emitter : {false, true}) {
            for (const std::string& name : is_emitter ? emitter_classes : plain_classes) {
                SCOPED_TRACE(name + " seed " + std::to_string(seed));
                auto object = calculated(name, point);
                ASSERT_NE(object, nullptr);
                expect_entries(*object, point, is_emitter ? emitter : plain);
            }
        }
    }
}

// ------------------------------------------------------------ rows at chosen tables

struct RowPattern {
    const char* what;
    bool emitter;
    std::function<std::vector<Complex>(int size)> table;
    std::set<int> column0_minus_one;  // column 0 reads −1 here, 0 elsewhere
    std::set<int> column1_plus_one;   // column 1 reads +1 here, 0 elsewhere
};

TEST(AntiquarkQuarkRows, SimpleTermTablesGiveTheirSignPatterns) {
    const auto ones = [](int size) { return std::vector<Complex>(size, 1.0); };
    const auto zeros = [](int size) { return std::vector<Complex>(size, 0.0); };
    const auto ones_but_added = [](int size) {
        std::vector<Complex> t(size, 1.0);
        for (int k : added_entries) t[k] = 0.0;
        return t;
    };
    const std::set<int> single_minus = {0, 1, 12, 13, 18, 19, 30, 31};
    const std::set<int> single_plus = {2, 3, 14, 15, 16, 17, 28, 29};
    const std::vector<RowPattern> cases = {
        {"plain, every entry 1", false, ones, single_minus, single_plus},
        {"plain, every entry 0", false, zeros, {}, {}},
        {"emitter, every entry 1", true, ones, {}, {}},
        {"emitter, every entry 0", true, zeros, {}, {}},
        {"emitter, every entry 1 but the added X entries 0", true, ones_but_added, single_minus, single_plus},
    };
    Basic_Sfuncs store;
    for (const RowPattern& p : cases) {
        SCOPED_TRACE(p.what);
        auto object = make_unique(p.emitter ? emitter_classes[0] : plain_classes[0], &store);
        ASSERT_NE(object, nullptr);
        const int size = p.emitter ? emitter_size : plain_size;
        // Rows built from a random table first, so a builder that fails to
        // store shows up as a stale value.
        set_table(*object, random_table(size, 5));
        rebuilt_columns(*object);
        set_table(*object, p.table(size));
        const std::vector<Complex> rows = rebuilt_columns(*object);
        for (int n = 0; n < 32; ++n) {
            const Complex want0 = p.column0_minus_one.count(n) ? -1.0 : 0.0;
            const Complex want1 = p.column1_plus_one.count(n) ? 1.0 : 0.0;
            EXPECT_EQ(column(rows, n, 0), want0) << "row " << n << " column 0";
            EXPECT_EQ(column(rows, n, 1), want1) << "row " << n << " column 1";
        }
    }
}

// Every non-empty row, and those on polarisation vector 8 and on 9.
const std::vector<int> all_rows = non_empty_rows();
const std::vector<int> v8_rows = {0, 1, 2, 3, 12, 13, 14, 15}, v9_rows = {16, 17, 18, 19, 28, 29, 30, 31};

const std::vector<Reach> plain_reach = {
    {18, in_column0, all_rows}, {33, in_column1, all_rows},
    // X entries
    {8, in_column0, v8_rows}, {81, in_column0, v9_rows}, {82, in_column0, {16, 28}}, {17, in_column0, {2, 14}},
    {84, in_column0, {17, 29}}, {34, in_column0, {3, 15}},
    {19, in_column1, v8_rows}, {83, in_column1, v9_rows}, {28, in_column1, {0, 1, 12, 13}},
    {85, in_column1, {18, 19, 30, 31}},
    // boson sums of the quark-leg terms
    {7, in_both, {0, 16}}, {23, in_both, {2, 18}}, {12, in_both, {1, 17}}, {38, in_both, {3, 19}},
    {53, in_both, {12, 28}}, {62, in_both, {14, 30}}, {56, in_both, {13, 29}}, {71, in_both, {15, 31}},
    // boson sums of the gluon terms
    {16, in_column0, {16, 17}}, {50, in_column0, {2, 3}}, {59, in_column0, {28, 29}}, {80, in_column0, {14, 15}},
    {27, in_column1, {0}}, {32, in_column1, {18}}, {42, in_column1, {1}}, {46, in_column1, {19}},
    {65, in_column1, {12}}, {68, in_column1, {30}}, {74, in_column1, {13}}, {77, in_column1, {31}},
};

const std::vector<Reach> emitter_reach = {
    {19, in_column0, all_rows}, {34, in_column1, all_rows},
    // X entries
    {8, in_column0, v8_rows}, {84, in_column0, v9_rows}, {17, in_column0, {0, 12}}, {85, in_column0, {16, 28}},
    {18, in_column0, {2, 14}}, {86, in_column0, {18, 30}},
    {35, in_column0, {1, 13}}, {89, in_column0, {17, 29}}, {36, in_column0, {3, 15}}, {90, in_column0, {19, 31}},
    {20, in_column1, v8_rows}, {87, in_column1, v9_rows}, {29, in_column1, {0, 1, 12, 13}},
    {88, in_column1, {16, 17, 28, 29}},
    {53, in_column1, {2, 3, 14, 15}}, {91, in_column1, {18, 19, 30, 31}},
    // boson sums of the quark-leg terms
    {7, in_both, {0, 16}}, {24, in_both, {2, 18}}, {12, in_both, {1, 17}}, {40, in_both, {3, 19}},
    {56, in_both, {12, 28}}, {65, in_both, {14, 30}}, {59, in_both, {13, 29}}, {74, in_both, {15, 31}},
    // boson sums of the gluon terms
    {16, in_column0, {0, 1, 16, 17}}, {52, in_column0, {2, 3, 18, 19}}, {62, in_column0, {12, 13, 28, 29}},
    {83, in_column0, {14, 15, 30, 31}},
    {28, in_column1, {0, 16}}, {33, in_column1, {2, 18}}, {44, in_column1, {1, 17}}, {48, in_column1, {3, 19}},
    {68, in_column1, {12, 28}}, {71, in_column1, {14, 30}}, {77, in_column1, {13, 29}}, {80, in_column1, {15, 31}},
};

// Every entry of the table changed in turn: exactly the columns that read it
// change, and an entry no row reads (Z-function members, PZ, PA, entries
// never written) changes nothing.
TEST(AntiquarkQuarkRows, EachEntryReachesExactlyTheColumnsThatReadIt) {
    Basic_Sfuncs store;
    for (bool emitter : {false, true}) {
        const std::string name = emitter ? emitter_classes[1] : plain_classes[3];
        SCOPED_TRACE(name);
        auto object = make_unique(name, &store);
        ASSERT_NE(object, nullptr);
        const int size = emitter ? emitter_size : plain_size;
        const std::vector<ColumnSet> reached = columns_reached(*object, size, 21);
        const std::vector<ColumnSet> reading = columns_reading(size, emitter ? emitter_reach : plain_reach);
        for (int k = 0; k < size; ++k) EXPECT_EQ(reached[k], reading[k]) << "entry " << k;
    }
}

// ------------------------------------------------------------ gluon-emitter variant against plain

// The gluon term the variant adds to each single-term column of the plain
// rows, in the variant's numbers.
const std::vector<AddedTerm> added_terms = {
    {0, 0, +1, 16, 17},  {1, 0, +1, 16, 35},  {2, 1, -1, 33, 53},  {3, 1, -1, 48, 53},
    {12, 0, +1, 62, 17}, {13, 0, +1, 62, 35}, {14, 1, -1, 71, 53}, {15, 1, -1, 80, 53},
    {16, 1, -1, 28, 88}, {17, 1, -1, 44, 88}, {18, 0, +1, 52, 86}, {19, 0, +1, 52, 90},
    {28, 1, -1, 68, 88}, {29, 1, -1, 77, 88}, {30, 0, +1, 83, 86}, {31, 0, +1, 83, 90},
};

TEST(AntiquarkQuarkEmitter, SameInputsGiveThePlainTableRenumbered) {
    Point point(31);
    for (int flavour = 0; flavour < 2; ++flavour) {
        SCOPED_TRACE(emitter_classes[flavour]);
        auto plain = calculated(plain_classes[3 * flavour], point);
        auto emitter = calculated(emitter_classes[flavour], point);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(emitter, nullptr);
        ObjectView p(plain.get()), e(emitter.get());
        for (int k = 0; k < plain_size; ++k)
            EXPECT_TRUE(agrees(e.terms[emitter_number(k)], p.terms[k])) << "plain T" << k;
    }
}

TEST(AntiquarkQuarkEmitter, ColumnsDifferFromPlainByTheAddedGluonTerm) {
    Point point(41);
    auto plain = calculated(plain_classes[0], point);
    auto emitter = calculated(emitter_classes[0], point);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(emitter, nullptr);
    expect_plain_columns_plus_added_terms(*plain, *emitter, 19, 34, added_terms);
    // Every column of the variant holds a term of its own.
    for (int n : non_empty_rows())
        for (int m = 0; m < 2; ++m) EXPECT_NE(emitter->Evaluate(m, n), Complex(0.0)) << "row " << n << " column " << m;
}

// Any plain term table, carried into the variant's numbering with the added
// X entries zero, gives the plain rows.
TEST(AntiquarkQuarkEmitter, WithoutTheAddedEntriesTheRowsAreThePlainRows) {
    Basic_Sfuncs store;
    auto plain = make_unique(plain_classes[1], &store);
    auto emitter = make_unique(emitter_classes[0], &store);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(emitter, nullptr);
    const std::vector<Complex> plain_table = random_table(plain_size, 51);
    std::vector<Complex> emitter_table = random_table(emitter_size, 52);
    for (int k = 0; k < plain_size; ++k) emitter_table[emitter_number(k)] = plain_table[k];
    for (int k : added_entries) emitter_table[k] = 0.0;
    set_table(*plain, plain_table);
    set_table(*emitter, emitter_table);
    const std::vector<Complex> p = rebuilt_columns(*plain), e = rebuilt_columns(*emitter);
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m)
            EXPECT_TRUE(agrees(column(e, n, m), column(p, n, m))) << "row " << n << " column " << m;
}

}  // namespace
