// q̄ g → μ⁻ μ⁺ q̄: the plain shape (plain classes and their __E0/__E4 copies)
// and the gluon-emitter variant (__E1).  Entries and rows are compared with
// values written out here by hand, independently of the library's forms.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// The d and u classes of the plain shape (with their quark-emitter copies),
// and of the gluon-emitter variant.
const std::vector<std::string> channels = {"V2_3__db__G__mum__mup__db", "V2_3__ub__G__mum__mup__ub"};
const std::vector<std::string> plain_classes = with_suffixes(channels, {"", "__E0", "__E4"});
const std::vector<std::string> emitter_classes = with_suffixes(channels, {"__E1"});

// The X forms at a point, for the row terms that the two shapes do not
// share: F the pair table of the first pair, M that of both.
Complex pair(const Point& s, char table, int i, int j) { return table == 'C' ? s.C(i, j) : s.D(i, j); }
Complex xs_value(const Point& s, int p, int v, int r, char F) {
    const char G = F == 'C' ? 'D' : 'C';
    return s.c(6) * (s.A(p) * s.A(r) * s.B(v) * s.B(v) + s.A(v) * s.A(v) * s.Bt(p) * s.Bt(r) +
                     pair(s, F, p, v) * pair(s, G, v, r));
}
Complex xf_value(const Point& s, int p, int v, int r, char M) {
    return s.c(6) * s.A(v) * (s.Bt(p) * pair(s, M, v, r) + s.Bt(r) * pair(s, M, p, v));
}

// Entries written out with table B itself, B~[0] = −B[0] folded into the signs.
// ZF(3,4,0;0), at T10 to T12 in both tables:
const std::vector<EntryCase> zf_3400 = z_group(10, [](const Point& s, const ZCouplings& k) {
    return -2.0 * s.A(3) * s.B(4) * s.D(2, 0) * k.c1 * k.c3 - 2.0 * s.A(3) * s.B(0) * s.D(2, 4) * k.c0 * k.c3;
});
const std::vector<EntryCase> plain_examples = joined({
    zf_3400,
    z_group(3, [](const Point& s, const ZCouplings& k) { return -2.0 * s.C(3, 4) * s.D(2, 0) * k.c1 * k.c3; }),
    {
        {17, [](const Point& s) {
             return s.c(6) * (s.A(1) * s.A(4) * s.B(8) * s.B(8) + s.A(8) * s.A(8) * s.B(1) * s.B(4) +
                              s.D(1, 8) * s.C(8, 4));
         }},
        {32, [](const Point& s) {
             return s.c(6) * s.A(8) * s.B(1) * s.D(0, 8) - s.c(6) * s.A(8) * s.B(0) * s.D(8, 1);
         }},
    },
});

const std::vector<EntryCase> emitter_examples = joined({zf_3400, {
    {25, [](const Point& s) {
         return 2.0 * s.A(2) * s.B(0) * s.C(4, 3) * s.c(1) * s.c(3) +
                2.0 * s.A(2) * s.B(4) * s.C(0, 3) * s.c(0) * s.c(3);
     }},
    {8, [](const Point& s) {
         return s.c(6) * (s.A(4) * s.A(4) * s.B(8) * s.B(8) + s.A(8) * s.A(8) * s.B(4) * s.B(4) +
                          s.D(4, 8) * s.C(8, 4));
     }},
    {32, [](const Point& s) {
         return s.c(6) * (s.A(0) * s.A(1) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(0) * s.B(1) +
                          s.D(0, 8) * s.C(8, 1));
     }},
    {48, [](const Point& s) {
         return s.c(6) * (s.A(0) * s.A(1) * s.B(8) * s.B(8) - s.A(8) * s.A(8) * s.B(0) * s.B(1) +
                          s.C(0, 8) * s.D(8, 1));
     }},
    {33, [](const Point& s) { return s.c(6) * s.A(8) * (s.B(1) * s.D(0, 8) - s.B(0) * s.D(8, 1)); }},
    {47, [](const Point& s) { return s.c(6) * s.A(8) * (s.B(1) * s.C(0, 8) - s.B(0) * s.C(8, 1)); }},
}});

struct ShapeCase {
    const char* shape;
    const std::vector<std::string>* classes;
    std::vector<EntryCase> examples;
};
const ShapeCase shape_cases[] = {
    {"plain", &plain_classes, joined({plain_examples, propagator_entries(22, 33)})},
    {"gluon emitter", &emitter_classes, joined({emitter_examples, propagator_entries(22, 34)})},
};

TEST(AntiquarkGluon, EntriesMatchTheirFormulasAndPcalcIsCalledInOrder) {
    for (const ShapeCase& shape : shape_cases) {
        for (const std::string& name : *shape.classes) {
            for (unsigned seed : {11u, 12u, 13u}) {
                SCOPED_TRACE(name + " seed " + std::to_string(seed));
                Point point(seed);
                auto object = calculated(name, point);
                ASSERT_TRUE(object) << "no factory";
                EXPECT_EQ(point.log.calls, pcalc_calls(quark_code(name), 5, 6));
                expect_entries(*object, point, shape.examples);
            }
        }
    }
}

// ------------------------------------------------- every input equal to 1

// Entries in groups with the value each holds when every table element,
// coupling and Pcalc answer is 1; every other entry is never written and 0.
struct Valued {
    double value;
    std::vector<int> entries;
};

// The entries of the Z-function pairs that start at the given Z-boson
// members: member, photon member, boson sum.
std::vector<int> pairs(std::initializer_list<int> members) {
    std::vector<int> out;
    for (int z : members) {
        const GroupEntries g = group_entries(z);
        out.insert(out.end(), {g.zboson, g.photon, g.sum});
    }
    return out;
}

// Both members of a pair hold `member`, its boson sum (PZ = PA = 1) twice that.
void add_pairs(std::vector<Valued>& out, const std::vector<int>& entries, double member) {
    Valued members{member, {}}, sums{2 * member, {}};
    for (std::size_t i = 0; i < entries.size(); ++i) (i % 3 == 2 ? sums : members).entries.push_back(entries[i]);
    out.push_back(members);
    out.push_back(sums);
}

struct OnesCase {
    const char* shape;
    const std::string name;
    int size;
    std::vector<Valued> values;
};

std::vector<OnesCase> ones_cases() {
    std::vector<OnesCase> cases;
    {
        std::vector<Valued> v;
        add_pairs(v, pairs({3, 14, 29, 35, 43, 51, 57, 66, 69, 75, 79, 83}), -2);  // straight Z forms
        add_pairs(v, pairs({10, 19, 63, 72}), -4);  // ZF(3,4,0;0) ZF(3,1,0;0) ZF(3,0,4;1) ZF(3,0,1;1)
        add_pairs(v, pairs({25, 39, 54, 60}), +4);  // ZF(2,0,4;0) ZF(2,0,1;0) ZF(2,4,0;1) ZF(2,1,0;1)
        v.push_back({1, {4, 6, 22, 33}});
        v.push_back({3, {8, 17, 47, 82, 23, 48}});  // no vector 0, or diagonal on vector 0
        v.push_back({1, {46, 49}});                 // straight with vector 0
        v.push_back({0, {32, 50}});                 // flip
        cases.push_back({"plain", plain_classes[0], 86, v});
    }
    {
        std::vector<Valued> v;
        add_pairs(v, pairs({3, 14, 29, 36, 44, 56, 62, 71, 74, 80, 85, 89}), -2);
        add_pairs(v, pairs({10, 19, 68, 77}), -4);
        add_pairs(v, pairs({25, 40, 59, 65}), +4);
        v.push_back({1, {4, 6, 22, 34}});
        v.push_back({3, {8, 17, 49, 50, 83, 88}});
        v.push_back({1, {32, 48, 52, 55}});
        v.push_back({0, {33, 47, 53, 54}});
        cases.push_back({"gluon emitter", emitter_classes[1], 92, v});
    }
    return cases;
}

TEST(AntiquarkGluon, EntriesWhenEveryInputIsOne) {
    for (const OnesCase& c : ones_cases()) {
        SCOPED_TRACE(c.name);
        Point point(1);
        point.every_input_one();
        auto object = calculated(c.name, point);
        ASSERT_TRUE(object) << "no factory";
        std::vector<Complex> want(c.size, Complex(0, 0));
        std::set<int> named;
        for (const Valued& group : c.values)
            for (int k : group.entries) {
                EXPECT_TRUE(named.insert(k).second) << "T" << k << " listed twice";
                want[k] = Complex(group.value, 0);
            }
        EXPECT_EQ(named.size(), c.size == 86 ? 74u : 78u);
        ObjectView view(object.get());
        for (int k = 0; k < c.size; ++k) EXPECT_EQ(view.terms[k], want[k]) << "T" << k;
    }
}

// ------------------------------------------------- negating B[0]

// Straight Z forms and diagonal X entries do not see the sign of B[0]; the
// flip Z forms, their boson sums and the X entries on vector 0 off the
// diagonal do.
TEST(AntiquarkGluon, NegatingB0ChangesExactlyTheEntriesThatHoldIt) {
    struct Case {
        std::string name;
        int size;
        std::set<int> changed;
    };
    const Case cases[] = {
        {plain_classes[3], 86,
         {10, 11, 12, 19, 20, 21, 25, 26, 27, 39, 40, 41, 54, 55, 56, 60, 61, 62, 63, 64, 65, 72, 73, 74,  //
          32, 46, 49, 50}},
        {emitter_classes[0], 92,
         {10, 11, 12, 19, 20, 21, 25, 26, 27, 40, 41, 42, 59, 60, 61, 65, 66, 67, 68, 69, 70, 77, 78, 79,  //
          32, 33, 47, 48, 52, 53, 54, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point point(21);
        auto object = calculated(c.name, point);
        ASSERT_TRUE(object) << "no factory";
        const std::vector<Complex> before = entries(*object, c.size);
        point.store.B[0] = -point.store.B[0];
        const std::vector<Complex> after = point.table(*object, c.size);
        for (int k = 0; k < c.size; ++k) {
            if (c.changed.count(k))
                EXPECT_NE(after[k], before[k]) << "T" << k;
            else
                EXPECT_EQ(after[k], before[k]) << "T" << k;
        }
    }
}

// ------------------------------------------------- rows

// Row n of the plain shape from the helicity labels: column 0 has quark leg 4,
// column 1 quark leg 0.  hl = h2, v = 8 + h1; both columns' leg terms share
// one boson sum; column 0 has a gluon term only when h1 = h4, column 1's one
// term is the leg term when h1 = h4 and a gluon term otherwise.
std::array<Complex, 2> plain_row(int n, const std::vector<Complex>& T) {
    const int h0 = n & 1, h1 = (n >> 1) & 1, hl = (n >> 2) & 1, h4 = (n >> 4) & 1;
    // boson sums [h0][h4][hl]
    static const int leg[2][2][2] = {{{7, 53}, {12, 56}}, {{27, 65}, {37, 71}}};
    static const int gluon0[2][2][2] = {{{16, 59}, {21, 62}}, {{41, 74}, {45, 77}}};
    static const int gluon1[2][2] = {{31, 68}, {81, 85}};  // [h4][hl]
    // X entries: leg terms [h1]; gluon term of column 0 [h4] (then h1 = h4);
    // gluon term of column 1 [h0][h4] (then h1 = 1 − h4)
    static const int leg0_x[2] = {8, 47}, leg1_x[2] = {23, 48};
    static const int gluon0_x[2] = {17, 82};
    static const int gluon1_x[2][2] = {{49, 32}, {50, 46}};
    const Complex S = T[leg[h0][h4][hl]];
    Complex column0 = -S * T[leg0_x[h1]];
    Complex column1;
    if (h1 == h4) {
        column0 += T[gluon0[h0][h4][hl]] * T[gluon0_x[h4]];
        column1 = -S * T[leg1_x[h1]];
    } else {
        column1 = -T[gluon1[h4][hl]] * T[gluon1_x[h0][h4]];
    }
    return {T[22] * column0, T[33] * column1};
}

// Row n of the gluon-emitter variant: column 0 a leg term (−) and a gluon
// term (+), column 1 one gluon term (−), in every non-empty row.
std::array<Complex, 2> emitter_row(int n, const std::vector<Complex>& T) {
    const int h0 = n & 1, h1 = (n >> 1) & 1, hl = (n >> 2) & 1, h4 = (n >> 4) & 1;
    static const int leg[2][2][2] = {{{7, 58}, {12, 61}}, {{27, 70}, {38, 76}}};      // [h0][h4][hl]
    static const int gluon0[2][2][2] = {{{16, 64}, {21, 67}}, {{42, 79}, {46, 82}}};  // [h0][h4][hl]
    static const int gluon1[2][2] = {{31, 73}, {87, 91}};                             // [h4][hl]
    static const int leg_x[2] = {8, 49};                                              // [h1]
    static const int gluon0_x[2][2] = {{17, 50}, {83, 88}};                           // [h4][h1]
    static const int gluon1_x[2][2][2] = {{{32, 52}, {33, 53}}, {{47, 54}, {48, 55}}};  // [h0][h4][h1]
    const Complex column0 = -T[leg[h0][h4][hl]] * T[leg_x[h1]] + T[gluon0[h0][h4][hl]] * T[gluon0_x[h4][h1]];
    const Complex column1 = -T[gluon1[h4][hl]] * T[gluon1_x[h0][h4][h1]];
    return {T[22] * column0, T[34] * column1};
}

struct RowShape {
    const char* shape;
    const std::vector<std::string>* classes;
    int size;
    std::function<std::array<Complex, 2>(int, const std::vector<Complex>&)> row;
};
const RowShape row_shapes[] = {
    {"plain", &plain_classes, 86, plain_row},
    {"gluon emitter", &emitter_classes, 92, emitter_row},
};

TEST(AntiquarkGluon, RowsFollowTheHelicityLabels) {
    for (const RowShape& shape : row_shapes) {
        for (const std::string& name : *shape.classes) {
            SCOPED_TRACE(name);
            Point point(31);
            auto object = calculated(name, point);
            ASSERT_TRUE(object) << "no factory";
            const std::vector<Complex> table = random_table(shape.size, 7);
            set_table(*object, table);
            for (int n = 0; n < 32; ++n) {
                SCOPED_TRACE("row " + std::to_string(n));
                const std::array<Complex, 2> want =
                    empty_row(n) ? std::array<Complex, 2>{} : shape.row(n, table);
                EXPECT_TRUE(agrees(object->Evaluate(0, n), want[0]));
                EXPECT_TRUE(agrees(object->Evaluate(1, n), want[1]));
            }
        }
    }
}

// Every term entry 1: a column reads −1 where it holds one term and 0 where
// its two terms cancel; a zero table gives zero rows.
TEST(AntiquarkGluon, RowsOfConstantTables) {
    const std::set<int> plain_column0_zero = {0, 1, 12, 13, 18, 19, 30, 31};
    struct Case {
        std::string name;
        int size;
        Complex entry;
        std::function<Complex(int n, int m)> want;
    };
    const Case cases[] = {
        {plain_classes[0], 86, 1.0,
         [&](int n, int m) { return m == 0 && plain_column0_zero.count(n) ? Complex(0) : Complex(-1); }},
        {emitter_classes[0], 92, 1.0, [](int, int m) { return m == 0 ? Complex(0) : Complex(-1); }},
        {plain_classes[3], 86, 0.0, [](int, int) { return Complex(0); }},
        {emitter_classes[1], 92, 0.0, [](int, int) { return Complex(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " entries " + std::to_string(c.entry.real()));
        Point point(41);
        auto object = calculated(c.name, point);
        ASSERT_TRUE(object) << "no factory";
        set_table(*object, c.size, [&](int) { return c.entry; });
        for (int n = 0; n < 32; ++n)
            for (int m = 0; m < 2; ++m)
                EXPECT_EQ(object->Evaluate(m, n), empty_row(n) ? Complex(0) : c.want(n, m))
                    << "row " << n << " column " << m;
    }
}

// ------------------------------------------------- variant against plain

// At one point, a gluon-emitter column equals the plain column plus P_c times
// the terms the variant adds, less the plain term it drops.  Where h1 = h4 the
// variant replaces column 1's leg term on XS(0, v, 0; D) by a gluon term on
// the triple (0, v, 1); where h1 ≠ h4 it adds a gluon term on (1, v, 4) to
// column 0.  Boson sums are named by their plain entry numbers.
TEST(AntiquarkGluon, GluonEmitterDiffersFromPlainByTheMovedGluonTerms) {
    using X = Formula;
    auto xs = [](int p, int v, int r, char F) -> X { return [=](const Point& s) { return xs_value(s, p, v, r, F); }; };
    auto xf = [](int p, int v, int r, char M) -> X { return [=](const Point& s) { return xf_value(s, p, v, r, M); }; };
    struct Term {
        int sign, boson;
        X x;
    };
    struct Case {
        int row, column;
        Term dropped;  // boson 0: nothing dropped
        Term added;
    };
    const Case cases[] = {
        {0, 1, {-1, 7, xs(0, 8, 0, 'D')}, {-1, 31, xs(0, 8, 1, 'D')}},
        {1, 1, {-1, 27, xs(0, 8, 0, 'D')}, {-1, 31, xf(0, 8, 1, 'C')}},
        {12, 1, {-1, 53, xs(0, 8, 0, 'D')}, {-1, 68, xs(0, 8, 1, 'D')}},
        {13, 1, {-1, 65, xs(0, 8, 0, 'D')}, {-1, 68, xf(0, 8, 1, 'C')}},
        {18, 1, {-1, 12, xs(0, 9, 0, 'D')}, {-1, 81, xf(0, 9, 1, 'D')}},
        {19, 1, {-1, 37, xs(0, 9, 0, 'D')}, {-1, 81, xs(0, 9, 1, 'C')}},
        {30, 1, {-1, 56, xs(0, 9, 0, 'D')}, {-1, 85, xf(0, 9, 1, 'D')}},
        {31, 1, {-1, 71, xs(0, 9, 0, 'D')}, {-1, 85, xs(0, 9, 1, 'C')}},
        {2, 0, {0, 0, {}}, {+1, 16, xs(1, 9, 4, 'D')}},
        {3, 0, {0, 0, {}}, {+1, 41, xs(1, 9, 4, 'D')}},
        {14, 0, {0, 0, {}}, {+1, 59, xs(1, 9, 4, 'D')}},
        {15, 0, {0, 0, {}}, {+1, 74, xs(1, 9, 4, 'D')}},
        {16, 0, {0, 0, {}}, {+1, 21, xs(1, 8, 4, 'C')}},
        {17, 0, {0, 0, {}}, {+1, 45, xs(1, 8, 4, 'C')}},
        {28, 0, {0, 0, {}}, {+1, 62, xs(1, 8, 4, 'C')}},
        {29, 0, {0, 0, {}}, {+1, 77, xs(1, 8, 4, 'C')}},
    };
    for (const auto& [plain_name, emitter_name] :
         {std::pair{plain_classes[0], emitter_classes[0]}, std::pair{plain_classes[3], emitter_classes[1]}}) {
        for (unsigned seed : {51u, 52u}) {
            SCOPED_TRACE(emitter_name + " seed " + std::to_string(seed));
            Point point(seed);
            auto plain = calculated(plain_name, point);
            auto emitter = calculated(emitter_name, point);
            ASSERT_TRUE(plain && emitter) << "no factory";
            const Complex* T = ObjectView(plain.get()).terms;
            const Complex P[2] = {point.answers[2], point.answers[3]};
            std::set<int> seen;
            for (const Case& c : cases) {
                SCOPED_TRACE("row " + std::to_string(c.row));
                seen.insert(c.row);
                Complex delta = double(c.added.sign) * T[c.added.boson] * c.added.x(point);
                if (c.dropped.boson) delta -= double(c.dropped.sign) * T[c.dropped.boson] * c.dropped.x(point);
                const int other = 1 - c.column;
                EXPECT_TRUE(agrees(emitter->Evaluate(c.column, c.row), plain->Evaluate(c.column, c.row) + P[c.column] * delta));
                EXPECT_TRUE(agrees(emitter->Evaluate(other, c.row), plain->Evaluate(other, c.row)));
            }
            EXPECT_EQ(seen.size(), non_empty_rows().size());
            // The two diagonal X entries on vector 0 are not computed: their
            // places in the variant's entry order stay empty.
            const Complex* E = ObjectView(emitter.get()).terms;
            EXPECT_EQ(E[23], Complex(0));
            EXPECT_EQ(E[51], Complex(0));
        }
    }
}

}  // namespace
