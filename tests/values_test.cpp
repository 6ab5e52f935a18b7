// The defaults of the host's Values interface, as a class that overrides
// nothing sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Values.h"

namespace {

using WEXMIR::Complex;
using WEXMIR::Values;

// Creating a Bare compiles only while Values has no pure virtual methods.
struct Bare : Values {};

TEST(ValuesDefaults, EvaluateIsZeroForAnyArgumentsAndNumberOfCouplingsIsZero) {
    Bare v;
    // The first element fixes the type as a pair of ints, which the plain braces after it rely on.
    // Negative and large arguments are included.
    for (auto [m, n] : {std::pair{0, 0}, {1, 31}, {-1, -7}, {5, 1000}}) {
        const Complex z = v.Evaluate(m, n);
        EXPECT_EQ(z.real(), 0.0);
        EXPECT_EQ(z.imag(), 0.0);
    }
    EXPECT_EQ(v.NumberOfCouplings(), 0);
}

TEST(ValuesDefaults, CalculateWritesItsMessageAndOneNewline) {
    Bare v;
    // Capture starts just before the call, so the exact match also fails on any extra output to
    // stderr.
    testing::internal::CaptureStderr();
    v.Calculate();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong Method in Values::Calculate()\n");
}

TEST(ValuesDefaults, SetCouplFlavWritesItsMessageAndLeavesTheVectorAlone) {
    Bare v;
    // Size 0 covers the empty vector.
    for (std::size_t size : {0u, 3u, 8u, 12u}) {
        std::vector<Complex> couplings(size, Complex(1.5, -2.0));
        const std::vector<Complex> before = couplings;
        // GoogleTest permits one stderr capture at a time, so each pass ends its own before the
        // next begins.
        testing::internal::CaptureStderr();
        v.SetCouplFlav(couplings);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong Method in Values::SetCouplFlav()\n");
        EXPECT_EQ(couplings, before);
    }
}

TEST(ValuesDefaults, DeletionThroughValuesReleasesADerivedObject) {
    // A local class cannot use an automatic variable of the enclosing function, hence static.
    static int destroyed = 0;
    struct Counted : Values {
        ~Counted() override { ++destroyed; }
    };
    Values* v = new Counted;
    // Deleting through the base pointer reaches ~Counted only because the base destructor is
    // virtual.
    delete v;
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
