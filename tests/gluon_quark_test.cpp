// g q → μ⁻ μ⁺ q: the plain shape (plain classes and their __E1/__E4 copies)
// and the gluon-emitter variant (__E0).  Entries are compared with formulas
// written out here by hand, rows with columns derived here from the
// helicity labels, independently of the library's forms and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// The d and u classes of the plain shape (with their quark-emitter copies),
// and of the gluon-emitter variant.
const std::vector<std::string> channels = {"V2_3__G__d__mum__mup__d", "V2_3__G__u__mum__mup__u"};
const std::vector<std::string> plain_classes = with_suffixes(channels, {"", "__E1", "__E4"});
const std::vector<std::string> emitter_classes = with_suffixes(channels, {"__E0"});
constexpr int plain_size = 88, emitter_size = 95;

// ------------------------------------------------- term entries

using P = const Point&;
using K = const ZCouplings&;

// Straight entries written out with table B itself, B~[0] = −B[0] folded
// into the signs.  XS(4, 8, 4; D), the diagonal X entry of the outgoing quark:
Complex xs_484(P s) {
    return s.c(6) * (s.A(4) * s.A(4) * s.B(8) * s.B(8) + s.A(8) * s.A(8) * s.B(4) * s.B(4) + s.D(4, 8) * s.C(8, 4));
}

// The entries at the same places in both tables.
const std::vector<EntryCase> shared_examples = joined({
    z_group(3, [](P s, K k) { return -2.0 * s.C(3, 0) * s.D(2, 4) * k.c1 * k.c3; }),  // ZS(0, 4; 0, 0)
    {
        // XS(0, 8, 1; D)
        {8, [](P s) {
             return s.c(6) * (s.A(0) * s.A(1) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(0) * s.B(1) +
                              s.D(0, 8) * s.C(8, 1));
         }},
    },
});

// Every flip Z-function group and every flip X-function entry, written with
// B~.  A physical host has B = 0, so these entries vanish at its points and
// only random tables hold them to their formulas.
const std::vector<EntryCase> plain_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(3, 0, 4; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 4) * k.c1 - p.Bt(4) * p.D(2, 0) * k.c0);
    }),
    z_group(24, [](P p, K k) {  // ZF(2, 0, 1; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(1, 3) * k.c1 - p.Bt(1) * p.C(0, 3) * k.c0);
    }),
    z_group(34, [](P p, K k) {  // ZF(3, 1, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(1) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 1) * k.c0);
    }),
    z_group(50, [](P p, K k) {  // ZF(2, 0, 4; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(4, 3) * k.c1 - p.Bt(4) * p.D(0, 3) * k.c0);
    }),
    z_group(59, [](P p, K k) {  // ZF(3, 0, 1; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 1) * k.c1 - p.Bt(1) * p.C(2, 0) * k.c0);
    }),
    z_group(62, [](P p, K k) {  // ZF(2, 1, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(1) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(1, 3) * k.c0);
    }),
    z_group(72, [](P p, K k) {  // ZF(2, 4, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(4) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(4, 3) * k.c0);
    }),
    z_group(82, [](P p, K k) {  // ZF(3, 4, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(4) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 4) * k.c0);
    }),
    {
        {13, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.C(8, 1) + p.Bt(1) * p.C(0, 8)); }},  // XF(0, 8, 1; C)
        {27, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.D(8, 0) + p.Bt(0) * p.D(4, 8)); }},  // XF(4, 8, 0; D)
        {31, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.D(9, 0) + p.Bt(0) * p.D(4, 9)); }},  // XF(4, 9, 0; D)
        {45, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.D(9, 1) + p.Bt(1) * p.D(0, 9)); }},  // XF(0, 9, 1; D)
        {79, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.C(8, 0) + p.Bt(0) * p.C(4, 8)); }},  // XF(4, 8, 0; C)
        {81, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.C(9, 0) + p.Bt(0) * p.C(4, 9)); }},  // XF(4, 9, 0; C)
    },
});

const std::vector<EntryCase> emitter_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(3, 0, 4; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 4) * k.c1 - p.Bt(4) * p.D(2, 0) * k.c0);
    }),
    z_group(26, [](P p, K k) {  // ZF(2, 0, 1; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(1, 3) * k.c1 - p.Bt(1) * p.C(0, 3) * k.c0);
    }),
    z_group(40, [](P p, K k) {  // ZF(3, 1, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(1) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 1) * k.c0);
    }),
    z_group(56, [](P p, K k) {  // ZF(2, 0, 4; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(4, 3) * k.c1 - p.Bt(4) * p.D(0, 3) * k.c0);
    }),
    z_group(65, [](P p, K k) {  // ZF(3, 0, 1; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 1) * k.c1 - p.Bt(1) * p.C(2, 0) * k.c0);
    }),
    z_group(68, [](P p, K k) {  // ZF(2, 1, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(1) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(1, 3) * k.c0);
    }),
    z_group(78, [](P p, K k) {  // ZF(2, 4, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(4) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(4, 3) * k.c0);
    }),
    z_group(89, [](P p, K k) {  // ZF(3, 4, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(4) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 4) * k.c0);
    }),
    {
        {13, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.C(8, 1) + p.Bt(1) * p.C(0, 8)); }},  // XF(0, 8, 1; C)
        {29, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.D(8, 0) + p.Bt(0) * p.D(4, 8)); }},  // XF(4, 8, 0; D)
        {33, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.C(9, 1) + p.Bt(1) * p.C(0, 9)); }},  // XF(0, 9, 1; C)
        {35, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.D(9, 0) + p.Bt(0) * p.D(4, 9)); }},  // XF(4, 9, 0; D)
        {37, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.D(8, 1) + p.Bt(1) * p.D(0, 8)); }},  // XF(0, 8, 1; D)
        {51, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.D(9, 1) + p.Bt(1) * p.D(0, 9)); }},  // XF(0, 9, 1; D)
        {85, [](P p) { return p.c(6) * p.A(8) * (p.Bt(4) * p.C(8, 0) + p.Bt(0) * p.C(4, 8)); }},  // XF(4, 8, 0; C)
        {87, [](P p) { return p.c(6) * p.A(9) * (p.Bt(4) * p.C(9, 0) + p.Bt(0) * p.C(4, 9)); }},  // XF(4, 9, 0; C)
    },
});

const std::vector<EntryCase> plain_entries = joined({
    shared_examples,
    plain_flips,
    {{28, xs_484}},
    propagator_entries(18, 29),
});

const std::vector<EntryCase> emitter_entries = joined({
    shared_examples,
    emitter_flips,
    {
        {30, xs_484},
        // An added X entry, XS(0, 8, 1; C).
        {38, [](P s) {
             return s.c(6) * (s.A(0) * s.A(1) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(0) * s.B(1) +
                              s.C(0, 8) * s.D(8, 1));
         }},
    },
    propagator_entries(19, 31),
});

TEST(GluonQuark, EntriesMatchTheirFormulasAtRandomTables) {
    struct ShapeCase {
        const std::vector<std::string>* classes;
        const std::vector<EntryCase>* entries;
    };
    for (const ShapeCase& shape :
         {ShapeCase{&plain_classes, &plain_entries}, ShapeCase{&emitter_classes, &emitter_entries}}) {
        for (const std::string& name : *shape.classes) {
            for (unsigned seed : {3u, 4u, 5u}) {
                SCOPED_TRACE(name + " seed " + std::to_string(seed));
                Point point(seed);
                auto object = calculated(name, point);
                ASSERT_TRUE(object) << "no factory";
                expect_entries(*object, point, *shape.entries);
            }
        }
    }
}

// The variant's table is the plain table with seven numbers inserted (18,
// never written, and the six added X entries): plain entry n moves up by the
// number of insertions below it.
const Renumbering emitter_number{plain_size, {{0, 0}, {18, 1}, {23, 2}, {30, 4}, {33, 6}, {82, 7}}};

// For each flavour and seed: the plain class and the variant of the flavour,
// both calculated at the point of the seed.
void for_each_flavour(std::initializer_list<unsigned> seeds,
                      const std::function<void(const Point&, Values& plain, Values& emitter)>& check) {
    for (int q : {0, 1}) {
        for (unsigned seed : seeds) {
            SCOPED_TRACE(emitter_classes[q] + " seed " + std::to_string(seed));
            Point point(seed);
            auto plain = calculated(plain_classes[3 * q], point);
            auto emitter = calculated(emitter_classes[q], point);
            ASSERT_TRUE(plain && emitter) << "no factory";
            check(point, *plain, *emitter);
        }
    }
}

TEST(GluonQuark, EmitterTableHoldsThePlainTableRenumbered) {
    const std::set<int> plain_never_written = {0, 1, 2, 9, 14, 19, 23, 33, 37, 41, 71, 75};
    for_each_flavour({7u, 8u}, [&](const Point&, Values& plain, Values& emitter) {
        const Complex* P = ObjectView(&plain).terms;
        const Complex* E = ObjectView(&emitter).terms;
        for (int n = 0; n < plain_size; ++n) {
            if (plain_never_written.count(n)) continue;
            ASSERT_NE(P[n], Complex(0)) << "plain T" << n << " not written";
            EXPECT_TRUE(agrees(E[emitter_number(n)], P[n])) << "plain T" << n;
        }
    });
}

// Each added X entry is the plain table's X triple and form with the other
// pair-table choice: equal to its partner when C and D agree, not otherwise.
TEST(GluonQuark, AddedXEntriesTakeTheOtherTableChoice) {
    const std::pair<int, int> partners[] = {{24, 86}, {32, 52}, {33, 51}, {37, 13}, {38, 8}, {88, 34}};
    for (bool same_tables : {true, false}) {
        SCOPED_TRACE(same_tables ? "C = D" : "C != D");
        Point point(9);
        if (same_tables) make_d_equal_c(point.store);
        auto object = calculated(emitter_classes[0], point);
        ASSERT_TRUE(object) << "no factory";
        const Complex* E = ObjectView(object.get()).terms;
        for (const auto& [added, partner] : partners) {
            ASSERT_NE(E[added], Complex(0)) << "T" << added;
            EXPECT_EQ(bool(agrees(E[added], E[partner])), same_tables) << "T" << added << " against T" << partner;
        }
    }
}

// ------------------------------------------------- rows

// Entry numbers of each shape by form: the boson sum of a Z-function group
// under its form, and every X-function entry.
using Numbers = std::map<std::string, int>;
const Numbers plain_numbers = {
    {"ZS(0,4;0,0)", 7},  {"ZF(3,0,4;0)", 12}, {"ZS(1,4;0,0)", 17}, {"ZS(1,0;0,0)", 22}, {"ZF(2,0,1;0)", 26},
    {"ZF(3,1,0;0)", 36}, {"ZS(0,1;1,0)", 40}, {"ZS(4,1;1,0)", 44}, {"ZS(0,4;0,1)", 49}, {"ZF(2,0,4;1)", 52},
    {"ZS(1,4;0,1)", 55}, {"ZS(1,0;0,1)", 58}, {"ZF(3,0,1;1)", 61}, {"ZF(2,1,0;1)", 64}, {"ZS(0,1;1,1)", 67},
    {"ZS(4,1;1,1)", 70}, {"ZF(2,4,0;0)", 74}, {"ZS(4,0;1,0)", 78}, {"ZF(3,4,0;1)", 84}, {"ZS(4,0;1,1)", 87},
    {"XS(0,8,1;D)", 8},  {"XF(0,8,1;C)", 13}, {"XF(4,8,0;D)", 27}, {"XS(4,8,4;D)", 28}, {"XS(4,9,0;D)", 30},
    {"XF(4,9,0;D)", 31}, {"XS(4,9,4;D)", 32}, {"XF(0,9,1;D)", 45}, {"XS(0,9,1;C)", 46}, {"XF(4,8,0;C)", 79},
    {"XS(4,8,0;C)", 80}, {"XF(4,9,0;C)", 81}, {"P0", 18},          {"P1", 29},
};
const Numbers emitter_numbers = {
    {"ZS(0,4;0,0)", 7},  {"ZF(3,0,4;0)", 12}, {"ZS(1,4;0,0)", 17}, {"ZS(1,0;0,0)", 23}, {"ZF(2,0,1;0)", 28},
    {"ZF(3,1,0;0)", 42}, {"ZS(0,1;1,0)", 46}, {"ZS(4,1;1,0)", 50}, {"ZS(0,4;0,1)", 55}, {"ZF(2,0,4;1)", 58},
    {"ZS(1,4;0,1)", 61}, {"ZS(1,0;0,1)", 64}, {"ZF(3,0,1;1)", 67}, {"ZF(2,1,0;1)", 70}, {"ZS(0,1;1,1)", 73},
    {"ZS(4,1;1,1)", 76}, {"ZF(2,4,0;0)", 80}, {"ZS(4,0;1,0)", 84}, {"ZF(3,4,0;1)", 91}, {"ZS(4,0;1,1)", 94},
    // every non-diagonal X triple in both forms and both table choices
    {"XS(0,8,1;D)", 8},  {"XS(0,8,1;C)", 38}, {"XF(0,8,1;D)", 37}, {"XF(0,8,1;C)", 13},
    {"XS(0,9,1;D)", 32}, {"XS(0,9,1;C)", 52}, {"XF(0,9,1;D)", 51}, {"XF(0,9,1;C)", 33},
    {"XS(4,8,0;D)", 24}, {"XS(4,8,0;C)", 86}, {"XF(4,8,0;D)", 29}, {"XF(4,8,0;C)", 85},
    {"XS(4,9,0;D)", 34}, {"XS(4,9,0;C)", 88}, {"XF(4,9,0;D)", 35}, {"XF(4,9,0;C)", 87},
    {"XS(4,8,4;D)", 30}, {"XS(4,9,4;D)", 36}, {"P0", 19},          {"P1", 31},
};

struct FormTerm {
    int sign;
    std::string boson, x;
};

// The row terms of column c of row n in the gluon-emitter variant, from the
// helicity labels alone.  v = 8 + h0, hl = h2.  Column 0 (quark leg 1):
// gluon terms on (0, v, 1), sign −, with the boson sums on vectors 0 and 4;
// straight X forms take D when h1 = 0, flip X forms C.  Column 1 (quark
// leg 4): where h1 = h4 the quark-leg term on the diagonal entry (4, v, 4),
// sign −; gluon terms on (4, v, 0), sign +, with the boson sums on vectors
// 0 and 1, table D when h4 = 0.  Where h1 ≠ h4 each term holds one flip form.
std::vector<FormTerm> emitter_terms(int n, int c) {
    const int h0 = n & 1, h1 = (n >> 1) & 1, hl = (n >> 2) & 1, h4 = (n >> 4) & 1;
    const std::string v = std::to_string(8 + h0), L = std::to_string(hl);
    const auto x = [&](const char* form, const char* triple, bool d) {
        return std::string(form) + "(" + triple + ";" + (d ? "D" : "C") + ")";
    };
    if (c == 0) {
        const std::string triple = "0," + v + ",1";
        const std::string straight_z = h4 == 0 ? "ZS(0,4;0," + L + ")" : "ZS(4,0;1," + L + ")";
        if (h1 == h4) return {{-1, straight_z, x("XS", triple.c_str(), h1 == 0)}};
        // the flip Z form on 0 and 4: its muon is 3 for (h4, hl) = (0, 0) and (1, 1)
        const std::string flip_z = (h4 == 0 ? "ZF(" + std::string(hl == 0 ? "3" : "2") + ",0,4;"
                                            : "ZF(" + std::string(hl == 0 ? "2" : "3") + ",4,0;") +
                                   L + ")";
        return {{-1, straight_z, x("XF", triple.c_str(), h1 == 1)}, {-1, flip_z, x("XS", triple.c_str(), h1 == 0)}};
    }
    const std::string triple = "4," + v + ",0";
    const std::string gluon_z = h1 == 0 ? "ZS(1,0;0," + L + ")" : "ZS(0,1;1," + L + ")";
    if (h1 == h4) {
        const std::string leg_z = h1 == 0 ? "ZS(1,4;0," + L + ")" : "ZS(4,1;1," + L + ")";
        return {{-1, leg_z, "XS(4," + v + ",4;D)"}, {+1, gluon_z, x("XS", triple.c_str(), h4 == 0)}};
    }
    // the flip Z form on 0 and 1: its muon is 3 for (h4, hl) = (0, 0) and (1, 1)
    const std::string flip_z = (h4 == 0 ? "ZF(" + std::string(hl == 0 ? "3" : "2") + ",1,0;"
                                        : "ZF(" + std::string(hl == 0 ? "2" : "3") + ",0,1;") +
                               L + ")";
    return {{+1, flip_z, x("XS", triple.c_str(), h4 == 0)}, {+1, gluon_z, x("XF", triple.c_str(), h4 == 0)}};
}

// The plain shape holds the same terms less those on X entries its table
// lacks; a column left without terms is unwritten.
std::vector<FormTerm> shape_terms(const Numbers& numbers, int n, int c) {
    std::vector<FormTerm> out;
    for (const FormTerm& t : emitter_terms(n, c))
        if (numbers.count(t.x)) out.push_back(t);
    return out;
}

// Column c of row n of the shape from a term table: P_c times its signed terms.
Complex shape_column(const Numbers& numbers, int n, int c, const std::vector<Complex>& T) {
    if (empty_row(n)) return 0;
    Complex sum = 0;
    for (const FormTerm& t : shape_terms(numbers, n, c)) {
        EXPECT_TRUE(numbers.count(t.boson)) << t.boson;
        sum += double(t.sign) * T[numbers.at(t.boson)] * T[numbers.at(t.x)];
    }
    return T[numbers.at(c == 0 ? "P0" : "P1")] * sum;
}

struct RowShape {
    const std::vector<std::string>* classes;
    int size;
    const Numbers* numbers;
};
const RowShape row_shapes[] = {
    {&plain_classes, plain_size, &plain_numbers},
    {&emitter_classes, emitter_size, &emitter_numbers},
};

TEST(GluonQuark, RowsFollowTheHelicityLabels) {
    // The derivation above leaves exactly these plain columns unwritten.
    std::set<int> unwritten;
    for (int n = 0; n < 32; ++n)
        for (int c : {0, 1})
            if (!empty_row(n) && shape_terms(plain_numbers, n, c).empty()) unwritten.insert(32 * c + n);
    EXPECT_EQ(unwritten, (std::set<int>{1, 2, 13, 14, 17, 18, 29, 30}));

    for (const RowShape& shape : row_shapes) {
        for (const std::string& name : *shape.classes) {
            SCOPED_TRACE(name);
            Point point(13);
            auto object = calculated(name, point);
            ASSERT_TRUE(object) << "no factory";
            const std::vector<Complex> table = random_table(shape.size, 17);
            set_table(*object, table);
            for (int n = 0; n < 32; ++n)
                for (int c : {0, 1})
                    EXPECT_TRUE(agrees(object->Evaluate(c, n), shape_column(*shape.numbers, n, c, table)))
                        << "row " << n << " column " << c;
        }
    }
}

// Every term entry 1 except P0 = 2 and P1 = 3: each column is its quark
// propagator entry times the sum of its signs.
TEST(GluonQuark, RowsOfUnitTables) {
    struct Expected {
        int row;
        double column0, column1;
    };
    // Plain: single-term columns 0 read −2, two-term −4, unwritten 0; in
    // column 1 a quark-leg and a gluon term cancel, gluon terms add.
    const std::vector<Expected> plain = {
        {0, -2, -3},  {1, 0, 0},   {2, 0, 3},   {3, -4, 6},   {12, -2, -3}, {13, 0, 0},  {14, 0, 3},  {15, -4, 6},
        {16, -4, 6},  {17, 0, 3},  {18, 0, 0},  {19, -2, -3}, {28, -4, 6},  {29, 0, 3},  {30, 0, 0},  {31, -2, -3},
    };
    // Variant: column 0 holds one term where h1 = h4 and two otherwise;
    // column 1 always two, cancelling where h1 = h4.
    const std::vector<Expected> emitter = {
        {0, -2, 0},  {1, -2, 0},  {2, -4, 6},  {3, -4, 6},  {12, -2, 0}, {13, -2, 0}, {14, -4, 6}, {15, -4, 6},
        {16, -4, 6}, {17, -4, 6}, {18, -2, 0}, {19, -2, 0}, {28, -4, 6}, {29, -4, 6}, {30, -2, 0}, {31, -2, 0},
    };
    struct Case {
        const std::string& name;
        int size, p0, p1;
        const std::vector<Expected>& rows;
    };
    const Case cases[] = {
        {plain_classes[0], plain_size, 18, 29, plain},
        {plain_classes[5], plain_size, 18, 29, plain},
        {emitter_classes[0], emitter_size, 19, 31, emitter},
        {emitter_classes[1], emitter_size, 19, 31, emitter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point point(19);
        auto object = calculated(c.name, point);
        ASSERT_TRUE(object) << "no factory";
        set_table(*object, c.size, [&](int k) { return k == c.p0 ? 2.0 : k == c.p1 ? 3.0 : 1.0; });
        std::set<int> listed;
        for (const Expected& e : c.rows) {
            listed.insert(e.row);
            EXPECT_EQ(object->Evaluate(0, e.row), Complex(e.column0)) << "row " << e.row;
            EXPECT_EQ(object->Evaluate(1, e.row), Complex(e.column1)) << "row " << e.row;
        }
        for (int n = 0; n < 32; ++n)
            if (!listed.count(n)) {
                EXPECT_TRUE(empty_row(n)) << "row " << n << " not listed";
                EXPECT_EQ(object->Evaluate(0, n), Complex(0)) << "row " << n;
                EXPECT_EQ(object->Evaluate(1, n), Complex(0)) << "row " << n;
            }
    }
}

// The plain builders of rows 1, 2, 13, 14, 17, 18, 29 and 30 write column 1
// only: column 0 keeps what it holds, 0 from construction and every
// SetCouplFlav, however many points are calculated.
TEST(GluonQuark, PlainUnwrittenColumnsAreLeftAlone) {
    const int rows[] = {1, 2, 13, 14, 17, 18, 29, 30};
    for (const std::string& name : plain_classes) {
        SCOPED_TRACE(name);
        Point point(23);
        auto object = calculated(name, point);
        ASSERT_TRUE(object) << "no factory";
        for (unsigned round = 0; round < 3; ++round) {
            fill_random(point.store, 100 + round);
            object->Calculate();
            for (int n : rows) {
                EXPECT_EQ(object->Evaluate(0, n), Complex(0)) << "row " << n << " round " << round;
                EXPECT_NE(object->Evaluate(1, n), Complex(0)) << "row " << n << " round " << round;
            }
        }
        // A builder run does not touch column 0 even when it holds something.
        ObjectView view(object.get());
        const Complex marker(7.5, -1.25);
        for (int n : rows) view.rows[n][0] = marker;
        object->Calculate();
        for (int n : rows) {
            EXPECT_NE(object->Evaluate(1, n), Complex(0)) << "row " << n;
            EXPECT_EQ(object->Evaluate(0, n), marker) << "row " << n;
        }
        object->SetCouplFlav(point.couplings);
        for (int n : rows) EXPECT_EQ(object->Evaluate(0, n), Complex(0)) << "row " << n;
    }
}

// ------------------------------------------------- variant against plain

// At one point, sixteen columns of the variant hold the plain terms alone and
// agree with the plain class; each of the other sixteen is the plain column
// (0 where unwritten) plus P_c times the terms the variant adds, and no
// column of the variant is 0.  Entry numbers are the variant's.
TEST(GluonQuark, GluonEmitterAddsTermsToThePlainColumns) {
    const std::vector<AddedTerm> added = {
        {0, 1, +1, 23, 24},
        {1, 0, -1, 7, 32},
        {2, 0, -1, 7, 37},  {2, 0, -1, 12, 38},
        {2, 1, +1, 42, 24},
        {12, 1, +1, 64, 24},
        {13, 0, -1, 55, 32},
        {14, 0, -1, 55, 37}, {14, 0, -1, 58, 38},
        {14, 1, +1, 70, 24},
        {17, 0, -1, 80, 32}, {17, 0, -1, 84, 33},
        {17, 1, +1, 28, 88},
        {18, 0, -1, 84, 38},
        {19, 1, +1, 46, 88},
        {29, 0, -1, 91, 32}, {29, 0, -1, 94, 33},
        {29, 1, +1, 67, 88},
        {30, 0, -1, 94, 38},
        {31, 1, +1, 73, 88},
    };
    ColumnSet changed;
    for (const AddedTerm& a : added) changed.insert({a.row, a.column});
    EXPECT_EQ(changed.size(), 16u);
    for_each_flavour({29u, 30u}, [&](const Point&, Values& plain, Values& emitter) {
        expect_plain_columns_plus_added_terms(plain, emitter, 19, 31, added);
        for (int n : non_empty_rows())
            for (int c : {0, 1}) EXPECT_NE(emitter.Evaluate(c, n), Complex(0)) << "row " << n << " column " << c;
    });
}

}  // namespace
