// Every process class of the library against physics: the physical host fills
// the store from random phase-space points, and the library's helicity rows
// must give the Standard-Model spin- and colour-averaged |M|² of the closed
// formula, row magnitudes equal to the Feynman-rule amplitudes, and (in the
// annihilation orderings) gauge invariance row by row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/Basic_Sfuncs.h"
#include "host/standin/dirac.h"
#include "host/standin/physics.h"
#include "host/standin/physics_tables.h"
#include "tests/support/phase_space.h"
#include "tests/support/support.h"

namespace {

using namespace WEXMIR::standin;
using wexmir::test::sample_points;
using WEXMIR::Basic_Sfuncs;
using WEXMIR::Values;
using Complex = std::complex<double>;

// One row of the test matrix. The name selects the library class, while ordering and quark select
// the store filling, the couplings and the reference formula, so all three must describe the same
// process; quark is 1 in the d rows and 2 in the u rows.
struct ClassCase {
    const char* name;
    Ordering ordering;
    int quark;
};

constexpr Ordering qq = Ordering::quark_antiquark, aq = Ordering::antiquark_quark, qg = Ordering::quark_gluon,
                   gq = Ordering::gluon_quark, ag = Ordering::antiquark_gluon, ga = Ordering::gluon_antiquark;

// Six orderings times two quarks times four variants (plain, __E0, __E1, __E4) make 48 classes.
// The filters below select from this table, so a new class is added here alone.
const ClassCase all_classes[] = {
    {"V2_3__d__db__mum__mup__G", qq, 1},      {"V2_3__d__db__mum__mup__G__E0", qq, 1},
    {"V2_3__d__db__mum__mup__G__E1", qq, 1},  {"V2_3__d__db__mum__mup__G__E4", qq, 1},
    {"V2_3__u__ub__mum__mup__G", qq, 2},      {"V2_3__u__ub__mum__mup__G__E0", qq, 2},
    {"V2_3__u__ub__mum__mup__G__E1", qq, 2},  {"V2_3__u__ub__mum__mup__G__E4", qq, 2},

    {"V2_3__db__d__mum__mup__G", aq, 1},      {"V2_3__db__d__mum__mup__G__E0", aq, 1},
    {"V2_3__db__d__mum__mup__G__E1", aq, 1},  {"V2_3__db__d__mum__mup__G__E4", aq, 1},
    {"V2_3__ub__u__mum__mup__G", aq, 2},      {"V2_3__ub__u__mum__mup__G__E0", aq, 2},
    {"V2_3__ub__u__mum__mup__G__E1", aq, 2},  {"V2_3__ub__u__mum__mup__G__E4", aq, 2},

    {"V2_3__d__G__mum__mup__d", qg, 1},       {"V2_3__d__G__mum__mup__d__E0", qg, 1},
    {"V2_3__d__G__mum__mup__d__E1", qg, 1},   {"V2_3__d__G__mum__mup__d__E4", qg, 1},
    {"V2_3__u__G__mum__mup__u", qg, 2},       {"V2_3__u__G__mum__mup__u__E0", qg, 2},
    {"V2_3__u__G__mum__mup__u__E1", qg, 2},   {"V2_3__u__G__mum__mup__u__E4", qg, 2},

    {"V2_3__G__d__mum__mup__d", gq, 1},       {"V2_3__G__d__mum__mup__d__E0", gq, 1},
    {"V2_3__G__d__mum__mup__d__E1", gq, 1},   {"V2_3__G__d__mum__mup__d__E4", gq, 1},
    {"V2_3__G__u__mum__mup__u", gq, 2},       {"V2_3__G__u__mum__mup__u__E0", gq, 2},
    {"V2_3__G__u__mum__mup__u__E1", gq, 2},   {"V2_3__G__u__mum__mup__u__E4", gq, 2},

    {"V2_3__db__G__mum__mup__db", ag, 1},     {"V2_3__db__G__mum__mup__db__E0", ag, 1},
    {"V2_3__db__G__mum__mup__db__E1", ag, 1}, {"V2_3__db__G__mum__mup__db__E4", ag, 1},
    {"V2_3__ub__G__mum__mup__ub", ag, 2},     {"V2_3__ub__G__mum__mup__ub__E0", ag, 2},
    {"V2_3__ub__G__mum__mup__ub__E1", ag, 2}, {"V2_3__ub__G__mum__mup__ub__E4", ag, 2},

    {"V2_3__G__db__mum__mup__db", ga, 1},     {"V2_3__G__db__mum__mup__db__E0", ga, 1},
    {"V2_3__G__db__mum__mup__db__E1", ga, 1}, {"V2_3__G__db__mum__mup__db__E4", ga, 1},
    {"V2_3__G__ub__mum__mup__ub", ga, 2},     {"V2_3__G__ub__mum__mup__ub__E0", ga, 2},
    {"V2_3__G__ub__mum__mup__ub__E1", ga, 2}, {"V2_3__G__ub__mum__mup__ub__E4", ga, 2},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the class name for a
// parameter; without it the struct would be shown as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

// The class whose emitter suffix names the gluon.
bool gluon_emitter(const ClassCase& c) {
    // With gluon particle 1 the suffix is __E1, so V2_3__d__G__mum__mup__d__E1 passes and its
    // __E0, __E4 and plain siblings do not.
    return std::string(c.name).ends_with("__E" + std::to_string(gluon_particle(c.ordering)));
}

template <class Keep>
std::vector<ClassCase> classes_where(Keep keep) {
    // Copies the matching rows in table order, because ValuesIn needs a container of its own for
    // each filtered suite.
    std::vector<ClassCase> out;
    for (const ClassCase& c : all_classes)
        if (keep(c)) out.push_back(c);
    return out;
}

// Helicity labels of a row, particle 0 first.
std::string labels(int n) {
    // Bit k of the row number is the helicity label of particle k, so the string runs from the
    // lowest bit up: row 18 = 2 + 16 gives 01001.
    std::string s;
    for (int k = 0; k < 5; ++k) s += ((n >> k) & 1) ? '1' : '0';
    return s;
}

// Spells out a bit mask of failed rows, bit n standing for row n. A mask of 5 yields rows 0 and 2;
// a mask of 0 yields an empty string, which is why one caller prints "none" itself.
std::string row_list(std::uint32_t rows) {
    std::ostringstream out;
    const char* separator = "";
    for (int n = 0; n < 32; ++n)
        if ((rows >> n) & 1) out << separator << n << " (h0..h4 = " << labels(n) << ")", separator = ", ";
    return out.str();
}

double pair_mass(const PhaseSpacePoint& p) {
    FourVector q;
    for (int mu = 0; mu < 4; ++mu) q[mu] = p.p[2][mu] + p.p[3][mu];
    // Rounding can push q·q of a very light pair slightly below zero; the clamp keeps the root
    // from becoming NaN.
    return std::sqrt(std::max(0., WEXMIR::standin::dirac::dot(q, q)));
}


// The 32 helicity rows of one calculation, with the two columns kept apart. Amplitudes are
// compared through their sum, but the gauge test also needs the single columns to see that they
// cancel rather than vanish.
struct Rows {
    std::array<Complex, 32> column0, column1;
    Complex sum(int n) const { return column0[n] + column1[n]; }
    // Takes the largest single column entry, not the largest sum, so that a tolerance built on it
    // reflects the size of the terms before they cancel.
    double scale() const {
        double s = 0.;
        for (int n = 0; n < 32; ++n) s = std::max({s, std::abs(column0[n]), std::abs(column1[n])});
        return s;
    }
};

class PhysicsTest : public ::testing::TestWithParam<ClassCase> {
protected:
    // Declared before the object, which is created with a pointer to it: members are destroyed in
    // reverse order, so the store outlives the object.
    Basic_Sfuncs store;
    std::unique_ptr<Values> object;

    void SetUp() override {
        object = wexmir::test::make_unique(GetParam().name, &store);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // object without a null check.
        ASSERT_TRUE(object) << GetParam().name << ": the library has no factory for this class";
        std::vector<Complex> couplings = standard_model_couplings(GetParam().quark);
        object->SetCouplFlav(couplings);
    }

    // Works on whatever the store holds at the moment, so a test can fill the store itself and
    // then call this. Calculate has to come before the 64 Evaluate calls, whose arguments are
    // column and row.
    Rows calculate() {
        object->Calculate();
        Rows rows;
        for (int n = 0; n < 32; ++n) rows.column0[n] = object->Evaluate(0, n), rows.column1[n] = object->Evaluate(1, n);
        return rows;
    }

    // Refills the store on every call, so any hand-made filling is lost; a test with its own
    // vectors must call calculate() instead.
    Rows evaluate(const PhaseSpacePoint& point, const PhysicalOptions& options = {}) {
        fill_physical(store, point, GetParam().ordering, options);
        return calculate();
    }
};

// Uses the class name as the test name suffix. GoogleTest requires these to be unique and made of
// letters, digits and underscores, so a duplicate table row would break the registration.
std::string class_name(const ::testing::TestParamInfo<ClassCase>& info) { return info.param.name; }

// ⟨|M|²⟩ of the library equals the closed formula, and each row's magnitude
// equals that of the Feynman-rule amplitude of the same helicities.
class AllClasses : public PhysicsTest {};

TEST_P(AllClasses, ReproduceTheStandardModelMatrixElement) {
    const ClassCase& c = GetParam();
    const auto points = sample_points(101, 100);
    int failed_points = 0;
    std::string first_failure;
    std::uint32_t failed_rows = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Rows rows = evaluate(points[k]);
        // Must follow evaluate(), which has filled the store and calculated the object for this
        // point.
        const double library = library_matrix_element(*object, c.ordering);
        const double analytic = analytic_matrix_element(points[k], c.ordering, c.quark);
        const auto reference = reference_amplitudes(points[k], c.ordering, c.quark);
        // The tolerance is set by the largest reference row, not row by row: a row whose amplitude
        // is zero would otherwise have to vanish exactly, without room for rounding.
        double scale = 0.;
        for (Complex a : reference) scale = std::max(scale, std::abs(a));
        // Collects one bit per deviating row. The comparison is written as a negated <=, so a NaN
        // counts as a failure; only magnitudes are compared, which leaves the phase of each row
        // free.
        std::uint32_t bad = 0;
        for (int n = 0; n < 32; ++n)
            if (!(std::abs(std::abs(rows.sum(n)) - std::abs(reference[n])) <= 1e-10 * scale)) bad |= 1u << n;
        failed_rows |= bad;
        const bool ok = std::abs(library - analytic) <= 1e-10 * analytic;
        if (!ok || bad) {
            // The post-increment lets only the first failing point write its details, while the
            // count goes on for the rest.
            if (failed_points++ == 0) {
                std::ostringstream out;
                // Twelve digits are enough to make a relative deviation near the 1e-10 limit
                // visible in the message.
                out.precision(12);
                out << "point " << k << " (m_mumu = " << pair_mass(points[k]) << "): library " << library
                    << ", analytic " << analytic << ", ratio " << library / analytic;
                first_failure = out.str();
            }
        }
    }
    EXPECT_EQ(failed_points, 0) << c.name << ": " << failed_points << " of " << points.size()
                                << " points differ from physics; first at " << first_failure
                                << "\n  rows whose |column 0 + column 1| differs from the Feynman-rule amplitude: "
                                << (failed_rows ? row_list(failed_rows) : "none");
}

INSTANTIATE_TEST_SUITE_P(Library, AllClasses, ::testing::ValuesIn(all_classes), class_name);

// The annihilation orderings are gauge invariant row by row.
class AnnihilationClasses : public PhysicsTest {};

TEST_P(AnnihilationClasses, GluonMomentumInPlaceOfAPolarisationGivesZero) {
    const ClassCase& c = GetParam();
    std::uint32_t failed_rows = 0;
    int failed_points = 0;
    for (const PhaseSpacePoint& point : sample_points(102, 10)) {
        // Taken with the ordinary polarisations before any replacement, so the vanishing sums are
        // measured against the normal size of the columns at this point.
        const double scale = evaluate(point).scale();
        std::uint32_t bad = 0;
        for (int v : {8, 9}) {
            const Rows rows = evaluate(point, {std::nullopt, v});
            double columns = 0.;
            for (int n = 0; n < 32; ++n) {
                // Vector 8 belongs to the rows with h4 = 0 and vector 9 to those with h4 = 1. For
                // v = 9 only rows 16 to 31 are examined, since the others still use an ordinary
                // polarisation.
                if (((n >> 4) & 1) != v - 8) continue;
                columns = std::max({columns, std::abs(rows.column0[n]), std::abs(rows.column1[n])});
                if (!(std::abs(rows.sum(n)) <= 1e-10 * scale)) bad |= 1u << n;
            }
            // The columns themselves do not vanish: the cancellation is between them.
            if (!(columns > 1e-6 * scale)) bad = ~0u;
        }
        // With a scale of zero, sums of zero would pass every comparison above, so such a point is
        // marked as failed in all rows.
        if (!(scale > 0.)) bad = ~0u;
        failed_rows |= bad;
        failed_points += bad != 0;
    }
    EXPECT_EQ(failed_rows, 0u) << c.name << ": at " << failed_points
                               << " points column 0 + column 1 does not vanish with the gluon momentum in place of its "
                                  "polarisation vector, in rows "
                               << row_list(failed_rows);
}

// A change of gauge vector can alter a polarisation by a phase and a multiple of the gluon
// momentum. The second part drops out of the sum of the columns, the phase out of its magnitude,
// so the single columns are not compared.
TEST_P(AnnihilationClasses, RowMagnitudesDoNotDependOnTheGaugeVector) {
    const ClassCase& c = GetParam();
    std::mt19937_64 rng(103);
    std::uniform_real_distribution<double> u(-1., 1.);
    std::uint32_t failed_rows = 0;
    int failed_points = 0;
    for (const PhaseSpacePoint& point : sample_points(104, 10)) {
        const Rows base = evaluate(point);
        const double scale = base.scale();
        // The beams, the μ⁺ and a light-like vector in a random direction.
        double x = u(rng), y = u(rng), z = u(rng);
        // Dividing by r gives the spatial part the length 7, equal to the energy. For (0.6, 0,
        // 0.8), r is 1 and the vector (7, 4.2, 0, 5.6) has square 49 − 17.64 − 31.36 = 0.
        const double r = std::sqrt(x * x + y * y + z * z);
        const FourVector gauges[] = {point.p[0], point.p[1], point.p[3], {7., 7. * x / r, 7. * y / r, 7. * z / r}};
        std::uint32_t bad = scale > 0. ? 0u : ~0u;
        for (const FourVector& gauge : gauges) {
            const Rows rows = evaluate(point, {gauge, 0});
            for (int n = 0; n < 32; ++n)
                if (!(std::abs(std::abs(rows.sum(n)) - std::abs(base.sum(n))) <= 1e-10 * scale)) bad |= 1u << n;
        }
        failed_rows |= bad;
        failed_points += bad != 0;
    }
    EXPECT_EQ(failed_rows, 0u) << c.name << ": at " << failed_points
                               << " points |column 0 + column 1| changes with the gauge vector, in rows "
                               << row_list(failed_rows);
}

bool annihilation_class(const ClassCase& c) { return annihilation(c.ordering); }

INSTANTIATE_TEST_SUITE_P(Library, AnnihilationClasses, ::testing::ValuesIn(classes_where(annihilation_class)),
                         class_name);

// A gluon-emitter variant computes the amplitude as a linear function of the
// polarisation vector exactly, for vectors that are no polarisations at all
// (in the gluon-initiated orderings those orthogonal to the other incoming
// parton).  The vectors enter the store with their own masses, m² = ε·ε.
class GluonEmitterClasses : public PhysicsTest {};

TEST_P(GluonEmitterClasses, AreExactForAnyPolarisationVectors) {
    using namespace WEXMIR::standin::dirac;
    const ClassCase& c = GetParam();
    const int g = gluon_particle(c.ordering);
    std::mt19937_64 rng(105);
    std::uniform_real_distribution<double> u(-1., 1.);
    std::uint32_t failed_rows = 0;
    int failed_points = 0;
    for (const PhaseSpacePoint& point : sample_points(106, 10)) {
        const CVector k = complexify(point.p[g]);
        std::array<ComplexVector, 2> epsilon;
        for (ComplexVector& e : epsilon) {
            for (Complex& x : e) x = Complex(u(rng), u(rng));
            if (g != 4) {
                // ε·p_o = 0 for the other incoming parton o.
                const CVector other = complexify(point.p[g == 1 ? 0 : 1]);
                // Subtracts the multiple of k that removes the overlap: with ε·o = 6 and k·o = 3
                // it takes away 2k, leaving 6 − 2·3 = 0. The division relies on k·o being
                // non-zero, as it is for two beams that are not parallel.
                e = e - (dot(e, other) / dot(k, other)) * k;
            }
        }
        // Has to run before fill_vectors below; in the opposite order the ordinary polarisations
        // would replace the random vectors 8 and 9.
        fill_physical(store, point, c.ordering);
        std::vector<TableVector> vectors;
        for (int i = 0; i < 5; ++i) vectors.push_back({i, complexify(point.p[i]), 0.});
        vectors.push_back({8, epsilon[0], std::sqrt(dot(epsilon[0], epsilon[0]))});
        vectors.push_back({9, epsilon[1], std::sqrt(dot(epsilon[1], epsilon[1]))});
        fill_vectors(store, vectors, default_reference());
        // Calls calculate() directly, because evaluate() would refill the store and discard the
        // random vectors.
        const Rows rows = calculate();
        const auto reference = reference_amplitudes(point, c.ordering, c.quark, epsilon);
        double scale = 0.;
        for (Complex a : reference) scale = std::max(scale, std::abs(a));
        // Starts with every row failed if the reference vanishes altogether, since the comparison
        // would then have no scale to measure against.
        std::uint32_t bad = scale > 0. ? 0u : ~0u;
        for (int n = 0; n < 32; ++n)
            if (!(std::abs(std::abs(rows.sum(n)) - std::abs(reference[n])) <= 1e-10 * scale)) bad |= 1u << n;
        failed_rows |= bad;
        failed_points += bad != 0;
    }
    EXPECT_EQ(failed_rows, 0u) << c.name << ": at " << failed_points
                               << " points |column 0 + column 1| differs from the Feynman-rule amplitude with "
                                  "arbitrary vectors 8 and 9, in rows "
                               << row_list(failed_rows);
}

// Each group of four names has one whose suffix matches the gluon, which leaves 12 classes: one
// for each ordering and quark.
INSTANTIATE_TEST_SUITE_P(Library, GluonEmitterClasses, ::testing::ValuesIn(classes_where(gluon_emitter)), class_name);

}  // namespace
