// Every graph column of every class, computed here from the object's own
// term table and held to what Evaluate returns bit for bit.  The order of the
// operations fixes the rounding of a column: a one-term column is
// ((±P_c)·X)·B, a two-term column is P_c·(±B1·X1 ± B2·X2), and every complex
// product is (ac − bd) + i(ad + bc) with each real operation rounded by
// itself (tests/support/plain_product.h).  Which terms a column holds comes
// from the row lists of tests/support/shapes.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/plain_product.h"
#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// Column m of row n of the shape from the term table T.
Complex column_from(const Shape& s, const std::vector<Complex>& T, int n, int m) {
    const ColumnTerms& terms = s.terms(n, m);
    const Complex P = T[s.propagator(m)];
    if (terms.size() == 1) {
        const RowTerm& t = terms[0];
        return times(times(with_sign(t.sign, P), T[t.x]), T[t.boson]);
    }
    if (terms.size() == 2) {
        const RowTerm &a = terms[0], &b = terms[1];
        const Complex first = times(T[a.boson], T[a.x]), second = times(T[b.boson], T[b.x]);
        return times(P, plus(with_sign(a.sign, first), with_sign(b.sign, second)));
    }
    return {0., 0.};
}

void expect_columns(Values& object, const Shape& s, const std::vector<Complex>& T) {
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m) {
            const Complex got = object.Evaluate(m, n), want = column_from(s, T, n, m);
            EXPECT_TRUE(same_bits(got, want)) << "row " << n << ", column " << m << ": got " << got << ", want "
                                              << want << ", off by " << got - want;
        }
}

struct Columns : testing::TestWithParam<Class> {};

TEST_P(Columns, EqualTheirRowTermsInTheFixedOrderToTheBit) {
    const Class& c = GetParam();
    const Shape& s = *c.shape;
    for (unsigned seed : {1u, 2u}) {
        SCOPED_TRACE("Calculate() at point " + std::to_string(seed));
        Point point(seed);
        auto object = calculated(c.name, point);
        ASSERT_TRUE(object) << "no factory";
        expect_columns(*object, s, entries(*object, s.size));
    }
    Basic_Sfuncs store;
    auto object = make_unique(c.name, &store);
    ASSERT_TRUE(object) << "no factory";
    for (unsigned seed : {3u, 4u, 5u}) {
        SCOPED_TRACE("random term table " + std::to_string(seed));
        const std::vector<Complex> table = random_table(s.size, seed);
        set_table(*object, table);
        expect_columns(*object, s, table);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Columns, testing::ValuesIn(classes()),
                         [](const testing::TestParamInfo<Class>& info) { return info.param.name; });

}  // namespace
