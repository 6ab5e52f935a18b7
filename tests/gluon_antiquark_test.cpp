// g q̄ → μ⁻ μ⁺ q̄: the plain shape (plain classes and their __E1/__E4 copies)
// and the gluon-emitter variant (__E0).  Entries are compared with formulas
// written out here by hand, rows with the label patterns of the two shapes
// and with the row terms the variant adds to the plain shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// The d and u classes of the plain shape (with their quark-emitter copies),
// and of the gluon-emitter variant.
const std::vector<std::string> channels = {"V2_3__G__db__mum__mup__db", "V2_3__G__ub__mum__mup__ub"};
const std::vector<std::string> plain_classes = with_suffixes(channels, {"", "__E1", "__E4"});
const std::vector<std::string> emitter_classes = with_suffixes(channels, {"__E0"});
constexpr int plain_size = 88, emitter_size = 95;

// ---------------------------------------------------------------- entries

using P = const Point&;
using K = const ZCouplings&;

// Straight entries written out with table B itself, B~[0] = −B[0] folded
// into the signs.  XS(0,8,4;D), the same entry in both tables:
Complex t8(P s) {
    return s.c(6) * s.A(0) * s.A(4) * s.B(8) * s.B(8) - s.c(6) * s.A(8) * s.A(8) * s.B(0) * s.B(4) +
           s.c(6) * s.D(0, 8) * s.C(8, 4);
}
Complex zs0411(P s) { return -2.0 * s.C(2, 0) * s.D(3, 4) * s.c(0) * s.c(2); }
Complex zs0411_photon(P s) { return -2.0 * s.C(2, 0) * s.D(3, 4) * s.c(4) * s.c(5); }

// The entries at the same places in both tables.
const std::vector<EntryCase> shared_examples = joined({
    z_group(3, [](P s, K k) { return -2.0 * s.C(3, 0) * s.D(2, 1) * k.c1 * k.c3; }),  // ZS(0,1;0,0)
    {{8, t8}},
});

// Every flip Z-function group and every flip X-function entry, written with
// B~.  A physical host has B = 0, so these entries vanish at its points and
// only random tables hold them to their formulas.
const std::vector<EntryCase> plain_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(3, 0, 1; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 1) * k.c1 - p.Bt(1) * p.D(2, 0) * k.c0);
    }),
    z_group(25, [](P p, K k) {  // ZF(2, 0, 4; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(4, 3) * k.c1 - p.Bt(4) * p.C(0, 3) * k.c0);
    }),
    z_group(34, [](P p, K k) {  // ZF(2, 1, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(1) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(1, 3) * k.c0);
    }),
    z_group(50, [](P p, K k) {  // ZF(2, 0, 1; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(1, 3) * k.c1 - p.Bt(1) * p.D(0, 3) * k.c0);
    }),
    z_group(59, [](P p, K k) {  // ZF(3, 0, 4; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 4) * k.c1 - p.Bt(4) * p.C(2, 0) * k.c0);
    }),
    z_group(62, [](P p, K k) {  // ZF(3, 1, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(1) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 1) * k.c0);
    }),
    z_group(73, [](P p, K k) {  // ZF(3, 4, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(4) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 4) * k.c0);
    }),
    z_group(82, [](P p, K k) {  // ZF(2, 4, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(4) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(4, 3) * k.c0);
    }),
    {
        {13, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.C(8, 4) + p.Bt(4) * p.C(0, 8)); }},  // XF(0, 8, 4; C)
        {29, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.C(9, 4) + p.Bt(4) * p.C(0, 9)); }},  // XF(0, 9, 4; C)
        {32, [](P p) { return p.c(6) * p.A(9) * (p.Bt(1) * p.D(9, 0) + p.Bt(0) * p.D(1, 9)); }},  // XF(1, 9, 0; D)
        {45, [](P p) { return p.c(6) * p.A(8) * (p.Bt(1) * p.C(8, 0) + p.Bt(0) * p.C(1, 8)); }},  // XF(1, 8, 0; C)
        {71, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.D(8, 4) + p.Bt(4) * p.D(0, 8)); }},  // XF(0, 8, 4; D)
        {80, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.D(9, 4) + p.Bt(4) * p.D(0, 9)); }},  // XF(0, 9, 4; D)
    },
});

const std::vector<EntryCase> emitter_flips = joined({
    z_group(10, [](P p, K k) {  // ZF(3, 0, 1; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(0) * p.D(2, 1) * k.c1 - p.Bt(1) * p.D(2, 0) * k.c0);
    }),
    z_group(26, [](P p, K k) {  // ZF(2, 0, 4; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(0) * p.C(4, 3) * k.c1 - p.Bt(4) * p.C(0, 3) * k.c0);
    }),
    z_group(38, [](P p, K k) {  // ZF(2, 1, 0; 0)
        return -2. * p.A(2) * k.c3 * (p.Bt(1) * p.C(0, 3) * k.c1 - p.Bt(0) * p.C(1, 3) * k.c0);
    }),
    z_group(56, [](P p, K k) {  // ZF(2, 0, 1; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(0) * p.D(1, 3) * k.c1 - p.Bt(1) * p.D(0, 3) * k.c0);
    }),
    z_group(65, [](P p, K k) {  // ZF(3, 0, 4; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(0) * p.C(2, 4) * k.c1 - p.Bt(4) * p.C(2, 0) * k.c0);
    }),
    z_group(68, [](P p, K k) {  // ZF(3, 1, 0; 1)
        return 2. * p.A(3) * k.c2 * (p.Bt(1) * p.C(2, 0) * k.c1 - p.Bt(0) * p.C(2, 1) * k.c0);
    }),
    z_group(80, [](P p, K k) {  // ZF(3, 4, 0; 0)
        return -2. * p.A(3) * k.c3 * (p.Bt(4) * p.D(2, 0) * k.c1 - p.Bt(0) * p.D(2, 4) * k.c0);
    }),
    z_group(89, [](P p, K k) {  // ZF(2, 4, 0; 1)
        return 2. * p.A(2) * k.c2 * (p.Bt(4) * p.D(0, 3) * k.c1 - p.Bt(0) * p.D(4, 3) * k.c0);
    }),
    {
        {13, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.C(8, 4) + p.Bt(4) * p.C(0, 8)); }},  // XF(0, 8, 4; C)
        {29, [](P p) { return p.c(6) * p.A(8) * (p.Bt(1) * p.D(8, 0) + p.Bt(0) * p.D(1, 8)); }},  // XF(1, 8, 0; D)
        {33, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.C(9, 4) + p.Bt(4) * p.C(0, 9)); }},  // XF(0, 9, 4; C)
        {36, [](P p) { return p.c(6) * p.A(9) * (p.Bt(1) * p.D(9, 0) + p.Bt(0) * p.D(1, 9)); }},  // XF(1, 9, 0; D)
        {49, [](P p) { return p.c(6) * p.A(8) * (p.Bt(1) * p.C(8, 0) + p.Bt(0) * p.C(1, 8)); }},  // XF(1, 8, 0; C)
        {51, [](P p) { return p.c(6) * p.A(9) * (p.Bt(1) * p.C(9, 0) + p.Bt(0) * p.C(1, 9)); }},  // XF(1, 9, 0; C)
        {77, [](P p) { return p.c(6) * p.A(8) * (p.Bt(0) * p.D(8, 4) + p.Bt(4) * p.D(0, 8)); }},  // XF(0, 8, 4; D)
        {87, [](P p) { return p.c(6) * p.A(9) * (p.Bt(0) * p.D(9, 4) + p.Bt(4) * p.D(0, 9)); }},  // XF(0, 9, 4; D)
    },
});

const std::vector<EntryCase> plain_examples = joined({
    shared_examples,
    plain_flips,
    {
        {18, [](P s) {
             return s.c(6) * (s.A(4) * s.A(4) * s.B(8) * s.B(8) + s.A(8) * s.A(8) * s.B(4) * s.B(4) +
                              s.D(4, 8) * s.C(8, 4));
         }},
    },
    propagator_entries(19, 28),
});

const std::vector<EntryCase> emitter_examples = joined({
    shared_examples,
    emitter_flips,
    {
        {78, [](P s) {
             return s.c(6) * (s.A(0) * s.A(4) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(0) * s.B(4) +
                              s.C(0, 8) * s.D(8, 4));
         }},
        {24, [](P s) {
             return s.c(6) * (s.A(1) * s.A(0) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(1) * s.B(0) +
                              s.D(1, 8) * s.C(8, 0));
         }},
        {50, [](P s) {
             return s.c(6) * (s.A(1) * s.A(0) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(1) * s.B(0) +
                              s.C(1, 8) * s.D(8, 0));
         }},
        {92, zs0411},
        {93, zs0411_photon},
        {94, [](P s) { return zs0411(s) * s.answers[0] + zs0411_photon(s) * s.answers[1]; }},
        // Two more added X entries, XS(0,9,4;D) and XS(1,9,0;C).
        {32, [](P s) {
             return s.c(6) * (s.A(0) * s.A(4) * s.B(9) * s.B(9) - s.A(9) * s.A(9) * s.B(0) * s.B(4) +
                              s.D(0, 9) * s.C(9, 4));
         }},
        {52, [](P s) {
             return s.c(6) * (s.A(1) * s.A(0) * s.B(9) * s.B(9) - s.A(9) * s.A(9) * s.B(1) * s.B(0) +
                              s.C(1, 9) * s.D(9, 0));
         }},
    },
    propagator_entries(19, 31),
});

struct ShapeCase {
    const char* shape;
    const std::vector<std::string>* classes;
    const std::vector<EntryCase>* examples;
    int xf_c, xf_d;  // the entries of XF(0,8,4;C) and XF(0,8,4;D)
};
const ShapeCase shape_cases[] = {
    {"plain", &plain_classes, &plain_examples, 13, 71},
    {"gluon emitter", &emitter_classes, &emitter_examples, 13, 77},
};

TEST(GluonAntiquark, EntriesMatchTheirFormulasAndPcalcIsCalledInOrder) {
    for (const ShapeCase& shape : shape_cases) {
        for (const std::string& name : *shape.classes) {
            for (unsigned seed : {3u, 4u, 5u}) {
                SCOPED_TRACE(name + " seed " + std::to_string(seed));
                Point point(seed);
                auto object = calculated(name, point);
                ASSERT_TRUE(object) << "no factory";
                EXPECT_EQ(point.log.calls, pcalc_calls(quark_code(name), 6, 5));
                expect_entries(*object, point, *shape.examples);
            }
        }
    }
}

// The sign of B[0]: with c6 = 1, A[8] = B[0] = C[8][4] = 1 and every other
// table element 0, XF(0,8,4;C) = −1 and XF(0,8,4;D) = 0.
TEST(GluonAntiquark, FlipXEntryOnTheGluonTakesMinusB0) {
    for (const ShapeCase& shape : shape_cases) {
        const std::string& name = shape.classes->front();
        SCOPED_TRACE(name);
        Point point(6);
        point.store.clear();
        point.store.A[8] = point.store.B[0] = point.store.C[8][4] = Complex(1, 0);
        point.couplings[6] = Complex(1, 0);
        auto object = calculated(name, point);
        ASSERT_TRUE(object) << "no factory";
        ObjectView view(object.get());
        EXPECT_EQ(view.terms[shape.xf_c], Complex(-1, 0));
        EXPECT_EQ(view.terms[shape.xf_d], Complex(0, 0));
    }
}

// With D equal to C element for element each added X entry of the variant
// equals its partner of the other table choice.
TEST(GluonAntiquark, AddedXEntriesEqualTheirPartnersWhenDEqualsC) {
    const std::pair<int, int> partners[] = {{24, 50}, {29, 49}, {32, 88}, {51, 36}, {52, 35}, {78, 8}};
    for (const std::string& name : emitter_classes) {
        SCOPED_TRACE(name);
        Point point(7);
        make_d_equal_c(point.store);
        auto object = calculated(name, point);
        ASSERT_TRUE(object) << "no factory";
        ObjectView view(object.get());
        for (auto [added, partner] : partners) {
            SCOPED_TRACE(testing::Message() << "T" << added << " and T" << partner);
            EXPECT_NE(view.terms[added], Complex(0, 0));
            EXPECT_TRUE(agrees(view.terms[added], view.terms[partner]));
        }
    }
}

// Entry k of the plain table is entry emitter_number(k) of the variant's.
const Renumbering emitter_number{plain_size, {{0, 0}, {24, 1}, {28, 3}, {29, 4}, {47, 6}, {72, 7}}};

TEST(GluonAntiquark, VariantTableHoldsThePlainTableRenumbered) {
    for (int flavour = 0; flavour < 2; ++flavour) {
        const std::string& plain_name = plain_classes[3 * flavour];
        const std::string& emitter_name = emitter_classes[flavour];
        SCOPED_TRACE(emitter_name);
        Point point(8);
        auto plain = calculated(plain_name, point);
        auto emitter = calculated(emitter_name, point);
        ASSERT_TRUE(plain && emitter) << "no factory";
        ObjectView p(plain.get()), e(emitter.get());
        for (int k = 0; k < plain_size; ++k)
            EXPECT_TRUE(agrees(e.terms[emitter_number(k)], p.terms[k]))
                << "plain T" << k << ", variant T" << emitter_number(k);
    }
}

// A Pcalc that throws at its third or fourth call: Calculate() passes the
// exception on; the flags are cleared, the entries below the failing
// propagator entry hold the new point's values and the rest the old ones.
TEST(GluonAntiquark, ThrowingPcalcLeavesTheOldEntriesFromItsEntryOn) {
    struct Case {
        const std::string* name;
        int size;
        int failing_call;  // 1-based
        int first_old;     // the failing call's own entry
    };
    const Case cases[] = {
        {&plain_classes[0], plain_size, 3, 19},
        {&plain_classes[3], plain_size, 4, 28},
        {&emitter_classes[0], emitter_size, 3, 19},
        {&emitter_classes[1], emitter_size, 4, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.name + " failing call " + std::to_string(c.failing_call));
        Point old_point(9), new_point(10);
        auto reference = calculated(*c.name, new_point);  // the new point, computed in full
        auto object = calculated(*c.name, old_point);
        ASSERT_TRUE(reference && object) << "no factory";
        ObjectView view(object.get()), full(reference.get());
        for (int n = 0; n < 32; ++n) object->Evaluate(0, n);
        const std::vector<Complex> old_table(view.terms, view.terms + c.size);

        fill_random(old_point.store, 10);
        object->SetCouplFlav(new_point.couplings);
        int call = 0;
        const std::vector<Complex> answers = new_point.answers;
        old_point.store.propagator = [&call, &c, answers](int, int) -> Complex {
            if (++call == c.failing_call) throw std::runtime_error("Pcalc failed");
            return answers[call - 1];
        };
        EXPECT_THROW(object->Calculate(), std::runtime_error);
        for (int n = 0; n < 32; ++n) EXPECT_EQ(view.row_flags[n], 0) << "flag " << n;
        for (int k = 3; k < c.size; ++k) {
            if (k < c.first_old)
                EXPECT_EQ(view.terms[k], full.terms[k]) << "T" << k;
            else
                EXPECT_EQ(view.terms[k], old_table[k]) << "T" << k;
        }
    }
}

// ---------------------------------------------------------------- rows

// Every term entry 1 (P0 = P1 = 1, every boson sum and X entry 1): a column
// reads the sum of its terms' signs, and a column that its builder leaves
// alone reads 0.  Column 0 carries its quark-leg term with − and its gluon
// terms with +, column 1 every term with −.  The plain columns hold one or
// two terms or none; in the variant column 0 holds a quark-leg term and a
// gluon term where h1 = h4 and two gluon terms otherwise, and column 1 one
// term where h1 = h4 and two otherwise.
TEST(GluonAntiquark, RowsOfConstantTables) {
    const int rows[16] = {0, 1, 2, 3, 12, 13, 14, 15, 16, 17, 18, 19, 28, 29, 30, 31};
    //                             rows: 0   1  2  3 12  13 14 15 16 17  18  19 28 29  30  31
    const double plain_column0[16] = {0, -1, 2, 1, 0, -1, 2, 1, 1, 2, -1, 0, 1, 2, -1, 0};
    const double plain_column1[16] = {0, -1, -2, 0, 0, -1, -2, 0, 0, -2, -1, 0, 0, -2, -1, 0};
    const double emitter_column0[16] = {0, 0, 2, 2, 0, 0, 2, 2, 2, 2, 0, 0, 2, 2, 0, 0};
    const double emitter_column1[16] = {-1, -1, -2, -2, -1, -1, -2, -2, -2, -2, -1, -1, -2, -2, -1, -1};
    struct Case {
        const std::vector<std::string>* classes;
        int size;
        const double* column0;
        const double* column1;
    };
    const Case cases[] = {
        {&plain_classes, plain_size, plain_column0, plain_column1},
        {&emitter_classes, emitter_size, emitter_column0, emitter_column1},
    };
    for (const Case& c : cases) {
        for (const std::string& name : *c.classes) {
            SCOPED_TRACE(name);
            Point point(11);
            auto object = calculated(name, point);
            ASSERT_TRUE(object) << "no factory";
            set_table(*object, c.size, [](int) { return Complex(1, 0); });
            for (int i = 0; i < 16; ++i) {
                EXPECT_EQ(object->Evaluate(0, rows[i]), Complex(c.column0[i], 0)) << "row " << rows[i];
                EXPECT_EQ(object->Evaluate(1, rows[i]), Complex(c.column1[i], 0)) << "row " << rows[i];
            }
            set_table(*object, c.size, [](int) { return Complex(0, 0); });
            for (int n = 0; n < 32; ++n) {
                EXPECT_EQ(object->Evaluate(0, n), Complex(0, 0)) << "row " << n;
                EXPECT_EQ(object->Evaluate(1, n), Complex(0, 0)) << "row " << n;
            }
        }
    }
}

// The variant's row terms by the antiquark labels h1 h4: in the four
// non-empty rows with those labels the term reads boson[h2] and x[h0]
// (variant entry numbers).
struct Pattern {
    int column, h1, h4, sign;
    int boson[2];  // lepton label 0, 1
    int x[2];      // gluon label 0, 1
};
const Pattern patterns[] = {
    // column 0, times P0
    {0, 0, 0, -1, {17, 61}, {18, 34}},
    {0, 0, 0, +1, {7, 55}, {8, 32}},
    {0, 1, 1, -1, {48, 76}, {18, 34}},
    {0, 1, 1, +1, {44, 73}, {78, 88}},
    {0, 1, 0, +1, {40, 70}, {8, 32}},
    {0, 1, 0, +1, {44, 73}, {13, 33}},
    {0, 0, 1, +1, {7, 55}, {77, 87}},
    {0, 0, 1, +1, {12, 58}, {78, 88}},
    // column 1, times P1
    {1, 0, 0, -1, {23, 64}, {24, 35}},
    {1, 1, 1, -1, {86, 94}, {50, 52}},
    {1, 1, 0, -1, {23, 64}, {49, 51}},
    {1, 1, 0, -1, {28, 67}, {50, 52}},
    {1, 0, 1, -1, {82, 91}, {24, 35}},
    {1, 0, 1, -1, {86, 94}, {29, 36}},
};

// Columns 0 and 1 of row n from the patterns.  The plain shape's rows are the
// variant's without the terms on added X entries, renumbered; a column left
// without terms is unwritten and reads 0.  `scale` gets the size of the
// largest column's terms, for the tolerance.
std::pair<Complex, Complex> pattern_row(int n, bool plain, const std::vector<Complex>& T, double& scale) {
    const int h0 = label(n, 0), h1 = label(n, 1), hl = label(n, 2), h4 = label(n, 4);
    const auto entry = [plain](int j) { return plain ? emitter_number.plain_of(j) : j; };
    Complex sum[2];
    double size[2] = {0, 0};
    for (const Pattern& p : patterns) {
        if (p.h1 != h1 || p.h4 != h4) continue;
        const int b = entry(p.boson[hl]), x = entry(p.x[h0]);
        if (x < 0) continue;
        sum[p.column] += double(p.sign) * T[b] * T[x];
        size[p.column] += std::abs(T[b] * T[x]);
    }
    const Complex P0 = T[19], P1 = T[plain ? 28 : 31];
    scale = std::max(std::abs(P0) * size[0], std::abs(P1) * size[1]);
    return {P0 * sum[0], P1 * sum[1]};
}

TEST(GluonAntiquark, RowsFollowTheLabelPatterns) {
    struct Case {
        const std::vector<std::string>* classes;
        int size;
        bool plain;
    };
    const Case cases[] = {{&plain_classes, plain_size, true}, {&emitter_classes, emitter_size, false}};
    for (const Case& c : cases) {
        for (const std::string& name : *c.classes) {
            SCOPED_TRACE(name);
            Point point(12);
            auto object = calculated(name, point);
            ASSERT_TRUE(object) << "no factory";
            const std::vector<Complex> T = random_table(c.size, 13);
            set_table(*object, T);
            for (int n = 0; n < 32; ++n) {
                SCOPED_TRACE(testing::Message() << "row " << n);
                double scale = 0;
                const auto want = empty_row(n) ? std::pair<Complex, Complex>{} : pattern_row(n, c.plain, T, scale);
                EXPECT_TRUE(agrees(object->Evaluate(0, n), want.first, scale));
                EXPECT_TRUE(agrees(object->Evaluate(1, n), want.second, scale));
            }
        }
    }
}

// The rows of the variant against those of the plain class of its flavour at
// the same point: a column listed here differs by P_c times the added terms,
// every other column agrees; the plain columns with nothing before the
// additions are its unwritten columns and read +0.0 in both parts.  In
// column 0 the added terms carry +, in column 1 −.
const std::vector<AddedTerm> added_terms = {
    {0, 1, -1, 23, 24},
    {1, 0, +1, 7, 32},
    {3, 0, +1, 40, 32},
    {3, 1, -1, 23, 51}, {3, 1, -1, 28, 52},
    {12, 1, -1, 64, 24},
    {13, 0, +1, 55, 32},
    {15, 0, +1, 70, 32},
    {15, 1, -1, 64, 51}, {15, 1, -1, 67, 52},
    {16, 0, +1, 12, 78},
    {16, 1, -1, 82, 24}, {16, 1, -1, 86, 29},
    {18, 0, +1, 44, 78},
    {19, 1, -1, 86, 52},
    {28, 0, +1, 58, 78},
    {28, 1, -1, 91, 24}, {28, 1, -1, 94, 29},
    {30, 0, +1, 73, 78},
    {31, 1, -1, 94, 52},
};

TEST(GluonAntiquark, VariantRowsArePlainRowsPlusTheAddedTerms) {
    for (int flavour = 0; flavour < 2; ++flavour) {
        for (unsigned seed : {14u, 15u}) {
            const std::string& emitter_name = emitter_classes[flavour];
            SCOPED_TRACE(emitter_name + " seed " + std::to_string(seed));
            Point point(seed);
            auto emitter = calculated(emitter_name, point);
            ASSERT_TRUE(emitter) << "no factory";
            for (const std::string& plain_name : plain_classes) {
                if (quark_code(plain_name) != quark_code(emitter_name)) continue;
                SCOPED_TRACE(plain_name);
                auto plain = calculated(plain_name, point);
                ASSERT_TRUE(plain) << "no factory";
                // another point and its rows first, so that every column is built twice
                fill_random(point.store, seed + 100);
                point.calculate(*plain);
                all_columns(*plain);
                fill_random(point.store, seed);
                point.calculate(*plain);
                expect_plain_columns_plus_added_terms(*plain, *emitter, 19, 31, added_terms);
                for (int n = 0; n < 32; ++n)
                    for (int m = 0; m < 2; ++m)
                        if (gqbar.unwritten(n, m)) {
                            const Complex p = plain->Evaluate(m, n);
                            EXPECT_TRUE(same_bits(p, Complex(0, 0))) << "row " << n << " column " << m << ": " << p;
                        }
            }
        }
    }
}

}  // namespace
