// The Z- and X-function forms against their written-out formulas, at random
// spinor tables and couplings, and the plain complex product against values
// worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "framework/forms.h"
#include "tests/support/support.h"

namespace {

using namespace WEXMIR;
using shape::XF;
using shape::XS;
using shape::ZF;
using shape::ZS;

// Inside a TEST_P body, which is a member of a class derived from Fixture, the bare names C and D
// find Fixture's accessor functions. These two aliases keep the shape constants reachable there as
// template arguments.
constexpr auto C_ = shape::C;
constexpr auto D_ = shape::D;

// The test parameter seeds both the tables and the couplings, so a failing seed can be run again
// with the same numbers.
struct Fixture : testing::TestWithParam<unsigned> {
    Basic_Sfuncs host;
    std::vector<Complex> c;
    void SetUp() override {
        wexmir::test::fill_random(host, GetParam());
        c = wexmir::test::random_couplings(GetParam());
    }
    // Passes the addresses of the fixture's own tables and couplings, so a test can change host
    // and call in() again to evaluate a form on the changed values.
    forms::Inputs<Plain> in() const { return {&host, c.data()}; }
    Complex A(int i) const { return host.A[i]; }
    Complex B(int i) const { return host.B[i]; }
    Complex C(int i, int j) const { return host.C[i][j]; }
    Complex D(int i, int j) const { return host.D[i][j]; }
};

// The tolerance is relative for large values and absolute for small ones: an expected 3+4i has
// modulus 5 and allows 5e-13 in each part, while anything of modulus below 1 allows 1e-13. Some
// slack is needed because a form may group its products differently from the written-out formula
// and so round differently.
void expect_near(Complex actual, Complex expected, const std::string& what) {
    const double scale = std::max(1.0, std::abs(expected));
    EXPECT_NEAR(actual.real(), expected.real(), 1e-13 * scale) << what;
    EXPECT_NEAR(actual.imag(), expected.imag(), 1e-13 * scale) << what;
}

struct Case {
    const char* name;
    Complex actual;
    Complex expected;
};

// The boolean picks the couplings. With true, each product takes c4·c5; with false, it takes one
// of c0, c1 and one of c2, c3. The last shape argument chooses the second factor, 0 giving c3 and
// 1 giving c2. A ZF form without the photon flag joins a c1 product and a c0 product, so a swap of
// the two shows up there but not in the photon rows.
TEST_P(Fixture, ZFunctionFormsMatchTheirWrittenOutProducts) {
    const auto& c0 = c[0]; const auto& c1 = c[1]; const auto& c2 = c[2]; const auto& c3 = c[3];
    const auto& c4 = c[4]; const auto& c5 = c[5];
    const Case cases[] = {
        {"ZS(0,4;0,0) Z", store(forms::z_function<ZS(0, 4, 0, 0), false>(in())), -2.0 * C(3, 0) * D(2, 4) * c1 * c3},
        {"ZS(0,4;0,0) photon", store(forms::z_function<ZS(0, 4, 0, 0), true>(in())), -2.0 * C(3, 0) * D(2, 4) * c4 * c5},
        {"ZS(4,0;1,0) Z", store(forms::z_function<ZS(4, 0, 1, 0), false>(in())), -2.0 * C(4, 3) * D(0, 2) * c0 * c3},
        {"ZS(0,1;0,1) Z", store(forms::z_function<ZS(0, 1, 0, 1), false>(in())), -2.0 * C(0, 2) * D(1, 3) * c1 * c2},
        {"ZS(1,4;1,1) Z", store(forms::z_function<ZS(1, 4, 1, 1), false>(in())), -2.0 * C(2, 1) * D(3, 4) * c0 * c2},
        {"ZS(1,4;1,1) photon", store(forms::z_function<ZS(1, 4, 1, 1), true>(in())), -2.0 * C(2, 1) * D(3, 4) * c4 * c5},
        {"ZF(2,4,0;0) Z", store(forms::z_function<ZF(2, 4, 0, 0), false>(in())),
         -2.0 * A(2) * B(4) * C(0, 3) * c1 * c3 - 2.0 * A(2) * B(0) * C(4, 3) * c0 * c3},
        {"ZF(2,4,0;0) photon", store(forms::z_function<ZF(2, 4, 0, 0), true>(in())),
         -2.0 * A(2) * B(4) * C(0, 3) * c4 * c5 - 2.0 * A(2) * B(0) * C(4, 3) * c4 * c5},
        {"ZF(3,0,1;0) Z", store(forms::z_function<ZF(3, 0, 1, 0), false>(in())),
         2.0 * A(3) * B(0) * D(2, 1) * c1 * c3 + 2.0 * A(3) * B(1) * D(2, 0) * c0 * c3},
        {"ZF(3,4,0;1) Z", store(forms::z_function<ZF(3, 4, 0, 1), false>(in())),
         2.0 * A(3) * B(4) * C(2, 0) * c1 * c2 + 2.0 * A(3) * B(0) * C(2, 4) * c0 * c2},
        {"ZF(2,0,1;1) Z", store(forms::z_function<ZF(2, 0, 1, 1), false>(in())),
         -2.0 * A(2) * B(0) * D(1, 3) * c1 * c2 - 2.0 * A(2) * B(1) * D(0, 3) * c0 * c2},
        {"ZF(3,0,4;0) photon", store(forms::z_function<ZF(3, 0, 4, 0), true>(in())),
         2.0 * A(3) * B(0) * D(2, 4) * c4 * c5 + 2.0 * A(3) * B(4) * D(2, 0) * c4 * c5},
    };
    for (const Case& k : cases) expect_near(k.actual, k.expected, k.name);
}

TEST_P(Fixture, XFunctionFormsMatchTheirWrittenOutProducts) {
    const auto& c6 = c[6];
    using wexmir::test::sq;
    // A single factor B(0) brings a minus sign, as in the XS rows joining 4 and 0 and in the XF
    // rows, whereas the squared B(0) of XS(0,8,0;D) keeps its plus. The last argument decides
    // which table comes first in the XS product, and which one table XF reads.
    const Case cases[] = {
        {"XS(1,8,1;D)", store(forms::x_function<XS(1, 8, 1, D_)>(in())),
         c6 * (sq(A(1)) * sq(B(8)) + sq(A(8)) * sq(B(1)) + D(1, 8) * C(8, 1))},
        {"XS(0,8,0;D)", store(forms::x_function<XS(0, 8, 0, D_)>(in())),
         c6 * (sq(A(0)) * sq(B(8)) + sq(A(8)) * sq(B(0)) + D(0, 8) * C(8, 0))},
        {"XS(4,8,0;D)", store(forms::x_function<XS(4, 8, 0, D_)>(in())),
         c6 * (A(4) * A(0) * sq(B(8)) - sq(A(8)) * B(4) * B(0) + D(4, 8) * C(8, 0))},
        {"XS(1,8,4;C)", store(forms::x_function<XS(1, 8, 4, C_)>(in())),
         c6 * (A(1) * A(4) * sq(B(8)) + sq(A(8)) * B(1) * B(4) + C(1, 8) * D(8, 4))},
        {"XS(4,9,0;C)", store(forms::x_function<XS(4, 9, 0, C_)>(in())),
         c6 * (A(0) * A(4) * sq(B(9)) - sq(A(9)) * B(0) * B(4) + C(4, 9) * D(9, 0))},
        {"XF(4,8,0;D)", store(forms::x_function<XF(4, 8, 0, D_)>(in())),
         c6 * A(8) * (B(4) * D(8, 0) - B(0) * D(4, 8))},
        {"XF(4,9,0;C)", store(forms::x_function<XF(4, 9, 0, C_)>(in())),
         c6 * A(9) * (B(4) * C(9, 0) - B(0) * C(4, 9))},
        {"XF(0,8,4;C)", store(forms::x_function<XF(0, 8, 4, C_)>(in())),
         c6 * A(8) * (-B(0) * C(8, 4) + B(4) * C(0, 8))},
    };
    for (const Case& k : cases) expect_near(k.actual, k.expected, k.name);
}

TEST_P(Fixture, NegatingB0FlipsOnlyTheB0ProductsAndLeavesSquaresAlone) {
    const Complex diagonal = store(forms::x_function<XS(0, 9, 0, D_)>(in()));
    const Complex straight_z = store(forms::z_function<ZS(0, 4, 0, 0), false>(in()));
    const Complex flip_before = store(forms::z_function<ZF(2, 4, 0, 0), false>(in()));
    host.B[0] = -host.B[0];
    // Exact equality is right here: the diagonal form holds B(0) only squared, and the ZS form
    // holds no B at all, so neither may change by a single rounding.
    EXPECT_EQ(store(forms::x_function<XS(0, 9, 0, D_)>(in())), diagonal);
    EXPECT_EQ(store(forms::z_function<ZS(0, 4, 0, 0), false>(in())), straight_z);
    // ZF(2,4,0;0): the c0 product holds B~[0]; the c1 product does not.
    const Complex c1_product = -2.0 * A(2) * B(4) * C(0, 3) * c[1] * c[3];
    const Complex flip_after = store(forms::z_function<ZF(2, 4, 0, 0), false>(in()));
    // Taking away the c1 product leaves the c0 product, which must change sign. With a c1 product
    // of 5 and a c0 product of 2, the form goes from 7 to 3, and 3-5 equals -(7-5). The
    // subtraction rounds, hence the tolerance.
    expect_near(flip_after - c1_product, -(flip_before - c1_product), "c0 product of ZF(2,4,0;0)");
}

INSTANTIATE_TEST_SUITE_P(RandomTables, Fixture, testing::Values(1u, 2u, 3u, 20240u));

// The plain product against values worked out by hand.  The second case
// tells a product whose real operations are each rounded apart from one that
// fuses a multiply-add: (1 + 2⁻²⁷)² rounds to 1 + 2⁻²⁶ and cancels the other
// product to +0, where a fused multiply-add would keep 2⁻⁵⁴.  The last two
// recover no infinity: inf·0 gives NaN.
TEST(PlainProduct, RoundsEachPartOnItsOwnAndRecoversNoInfinity) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // A power of two, so 1+e and 1+2e are exact doubles and the only rounding happens inside the
    // product under test.
    const double e = std::ldexp(1.0, -27);
    struct Case {
        Plain a, b, want;
    };
    // First row: 1.25·(-0.75) - (-3.5)·2 = 6.0625 and 1.25·2 + (-3.5)·(-0.75) = 5.125. In the
    // second, (1+e)(1+2e) is a tie that rounds to the even 1+3e, and adding 1+e gives 2+4e.
    const Case cases[] = {
        {{1.25, -3.5}, {-0.75, 2.0}, {6.0625, 5.125}},
        {{1 + e, 1}, {1 + e, 1 + 2 * e}, {0.0, 2 + 4 * e}},
        {{inf, inf}, {1, 0}, {nan, nan}},
        {{inf, 0}, {0, 1}, {nan, inf}},
    };
    // Any NaN matches a wanted NaN. Other values are compared by their bytes, because == would
    // accept -0 where the second row wants +0.
    const auto same = [](double got, double want) {
        return std::isnan(want) ? std::isnan(got) : std::memcmp(&got, &want, sizeof got) == 0;
    };
    for (const Case& k : cases) {
        const Plain p = k.a * k.b;
        EXPECT_TRUE(same(p.re, k.want.re) && same(p.im, k.want.im))
            << "(" << k.a.re << ", " << k.a.im << ")·(" << k.b.re << ", " << k.b.im << ") = (" << p.re << ", " << p.im
            << "), want (" << k.want.re << ", " << k.want.im << ")";
    }
    const Plain s = -2.0 * Plain{1.25, -3.5};
    EXPECT_EQ(s.re, -2.5);
    EXPECT_EQ(s.im, 7.0);
}

}  // namespace
