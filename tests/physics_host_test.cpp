// The physical stand-in host on its own: Dirac matrices and spinors, the
// tables and propagators it fills, the phase-space generator, and the closed
// squared matrix elements held against a direct Feynman-rule evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "host/Basic_Sfuncs.h"
#include "host/standin/dirac.h"
#include "host/standin/physics.h"
#include "host/standin/physics_tables.h"
#include "tests/support/phase_space.h"

namespace {

using namespace WEXMIR::standin;
using namespace WEXMIR::standin::dirac;
using WEXMIR::Basic_Sfuncs;
using wexmir::test::sample_points;
using Complex = std::complex<double>;

constexpr Ordering all_orderings[] = {Ordering::quark_antiquark, Ordering::antiquark_quark, Ordering::quark_gluon,
                                      Ordering::gluon_quark,     Ordering::antiquark_gluon, Ordering::gluon_antiquark};

// The switch has no default, which lets a compiler warn when an enumerator is not handled; the
// question mark is for values outside the enumeration.
const char* ordering_name(Ordering o) {
    switch (o) {
        case Ordering::quark_antiquark: return "q qbar";
        case Ordering::antiquark_quark: return "qbar q";
        case Ordering::quark_gluon: return "q g";
        case Ordering::gluon_quark: return "g q";
        case Ordering::antiquark_gluon: return "qbar g";
        case Ordering::gluon_antiquark: return "g qbar";
    }
    return "?";
}

// Largest modulus of the entries. The tests apply it to the difference of two sides of an
// identity, so a single wrong entry is enough to fail.
double max_abs(const Matrix& m) {
    double out = 0.;
    for (const auto& row : m)
        for (Complex x : row) out = std::max(out, std::abs(x));
    return out;
}

double max_abs(const CVector& v) {
    double out = 0.;
    for (Complex x : v) out = std::max(out, std::abs(x));
    return out;
}

// A light-like vector of energy e in a random direction.
FourVector random_light_like(std::mt19937_64& rng, double e) {
    std::uniform_real_distribution<double> u(-1., 1.);
    double x, y, z, r;
    // Draws points in a cube and keeps those inside the unit ball, which makes the direction
    // uniform. Very short vectors are rejected too, because dividing by a tiny r would magnify
    // rounding. With e = 10 the draw (0.3, 0.4, 0) has r = 0.5 and gives (10, 6, 8, 0), whose
    // square is 100 - 36 - 64 = 0.
    do {
        x = u(rng), y = u(rng), z = u(rng);
        r = std::sqrt(x * x + y * y + z * z);
    } while (r < 0.1 || r > 1.);
    return {e, e * x / r, e * y / r, e * z / r};
}

// Real and imaginary parts are drawn independently, so the square of the vector is in general a
// non-zero complex number and the mass terms of the spinors come into play.
CVector random_complex_vector(std::mt19937_64& rng, double scale) {
    std::uniform_real_distribution<double> u(-scale, scale);
    CVector v;
    for (Complex& x : v) x = Complex(u(rng), u(rng));
    return v;
}

// A second pair of reference vectors, for checks that hold for any pair.
Reference other_reference() {
    // With this a the first vector is light-like, 1 - 3 · 1/3 = 0. The second squares to -1/2 -
    // 1/2 = -1, and their product cancels because the x and y terms have opposite signs. These are
    // the three conditions a reference pair has to meet.
    const double a = 1. / std::sqrt(3.);
    // n = (1, −1, 1)/√3, m = (1, 1, 0)/√2 ⊥ n.
    return {{1., a, -a, a}, {0., 1. / std::sqrt(2.), 1. / std::sqrt(2.), 0.}};
}

}  // namespace

namespace WEXMIR::standin::dirac {
// GoogleTest finds this printer by argument-dependent lookup, so it has to live in the namespace
// of Reference. That is why the unnamed namespace is closed before it and opened again afterwards.
void PrintTo(const Reference& r, std::ostream* os) {
    *os << "k0 = (" << r.k0[0] << ", " << r.k0[1] << ", " << r.k0[2] << ", " << r.k0[3] << ")";
}
}  // namespace WEXMIR::standin::dirac

namespace {

// ---------------------------------------------------------------- Dirac algebra

TEST(DiracAlgebra, CliffordRelationsHold) {
    const double g[4] = {1., -1., -1., -1.};
    for (int mu = 0; mu < 4; ++mu) {
        for (int nu = 0; nu < 4; ++nu) {
            // The anticommutator must be twice the metric: +2 times the identity for mu = nu = 0,
            // -2 for an equal spatial pair, and zero for different indices.
            const Matrix anti = gamma(mu) * gamma(nu) + gamma(nu) * gamma(mu);
            const Matrix expected = Complex(mu == nu ? 2. * g[mu] : 0.) * identity();
            EXPECT_LT(max_abs(anti - expected), 1e-15) << "mu=" << mu << " nu=" << nu;
        }
        EXPECT_LT(max_abs(gamma5() * gamma(mu) + gamma(mu) * gamma5()), 1e-15) << mu;
    }
    EXPECT_LT(max_abs(gamma5() * gamma5() - identity()), 1e-15);
    // Fixes the sign of gamma5. The two relations checked before it would hold just as well for
    // its negative, which would exchange the two chiralities.
    const Matrix product = Complex(0., 1.) * (gamma(0) * gamma(1) * gamma(2) * gamma(3));
    EXPECT_LT(max_abs(product - gamma5()), 1e-15);
    // The sum and the difference together determine both projectors: plus is (1 + gamma5)/2 and
    // minus is (1 - gamma5)/2.
    EXPECT_LT(max_abs(chiral(minus) + chiral(plus) - identity()), 1e-15);
    EXPECT_LT(max_abs(chiral(plus) - chiral(minus) - gamma5()), 1e-15);
}

// ---------------------------------------------------------------- spinors

class SpinorTest : public ::testing::TestWithParam<Reference> {};

TEST_P(SpinorTest, BasisSpinorsObeyTheirDefinition) {
    const Reference ref = GetParam();
    // The pair itself is checked first and fatally, since the spinor identities below rest on
    // these three products.
    ASSERT_NEAR(dot(ref.k0, ref.k0), 0., 1e-15);
    ASSERT_NEAR(dot(ref.k1, ref.k1), -1., 1e-15);
    ASSERT_NEAR(dot(ref.k0, ref.k1), 0., 1e-15);
    const SpinorBasis basis(ref);
    const Matrix k0 = slash(complexify(ref.k0));
    for (Label l : {minus, plus}) {
        // u_λ(k0)ū_λ(k0) = ω_λ k̸0; the massless Dirac equation.
        EXPECT_LT(max_abs(outer(basis.basis(l), basis.basis_bar(l)) - chiral(l) * k0), 1e-14) << l;
        EXPECT_LT(max_abs(k0 * basis.basis(l)), 1e-14) << l;
        EXPECT_LT(max_abs(chiral(l) * basis.basis(l) - basis.basis(l)), 1e-15) << l;
    }
    // u₊(k0) = k̸1 u₋(k0).
    const Spinor plus_from_k1 = slash(complexify(ref.k1)) * basis.basis(minus);
    for (int r = 0; r < 4; ++r) EXPECT_LT(std::abs(plus_from_k1[r] - basis.basis(plus)[r]), 1e-15);
}

TEST_P(SpinorTest, MasslessSpinorsProjectOntoTheirMomentum) {
    const SpinorBasis basis(GetParam());
    std::mt19937_64 rng(11);
    for (int k = 0; k < 20; ++k) {
        // Energies run from 1 to 1901. The entries of slash(p) grow in proportion to the energy,
        // so the tolerances are multiplied by it.
        const CVector p = complexify(random_light_like(rng, 1. + 100. * k));
        const double scale = std::abs(p[0]);
        for (Label l : {minus, plus}) {
            // The outer product of a massless spinor with its conjugate is the chiral projection
            // of slash(p). This fixes the normalisation, which the Dirac equation alone leaves
            // open.
            const Matrix uu = outer(basis.u(l, p), basis.ubar(l, p));
            EXPECT_LT(max_abs(uu - chiral(l) * slash(p)), 1e-13 * scale) << "k=" << k << " label " << l;
            EXPECT_LT(max_abs(slash(p) * basis.u(l, p)), 1e-13 * scale);
        }
        // eta is the square root of 2 k0·p, the factor by which spinors are normalised against the
        // reference vector; the sign of the root is not tested here.
        EXPECT_NEAR(std::real(basis.eta(p) * basis.eta(p)), 2. * std::real(dot(complexify(GetParam().k0), p)),
                    1e-13 * scale);
    }
}

TEST_P(SpinorTest, ComplexMassiveSpinorsAreCompleteAndSolveTheDiracEquation) {
    const SpinorBasis basis(GetParam());
    std::mt19937_64 rng(12);
    for (int k = 0; k < 20; ++k) {
        const CVector p = random_complex_vector(rng, 3.);
        // The square of slash(p) is p·p, so slash(p) - m can only annihilate a spinor if m² = p·p.
        // For a complex vector the mass is complex as well, and the same root must be handed to u
        // and ubar.
        const Complex m = std::sqrt(dot(p, p));
        const Matrix one_m = m * identity();
        // Adding both labels must give slash(p) + m, the completeness relation with which a
        // propagator numerator can be split into spinors.
        const Matrix sum = outer(basis.u(minus, p, m), basis.ubar(minus, p, m)) +
                           outer(basis.u(plus, p, m), basis.ubar(plus, p, m));
        EXPECT_LT(max_abs(sum - (slash(p) + one_m)), 1e-12) << k;
        for (Label l : {minus, plus}) {
            EXPECT_LT(max_abs((slash(p) - one_m) * basis.u(l, p, m)), 1e-12) << k;
            EXPECT_LT(max_abs(basis.ubar(l, p, m) * (slash(p) - one_m)), 1e-12) << k;
        }
    }
}

// Each spinor test runs with two reference pairs, so an identity that holds only through the zeros
// of one particular choice would be caught.
INSTANTIATE_TEST_SUITE_P(ReferencePairs, SpinorTest, ::testing::Values(default_reference(), other_reference()));

// ---------------------------------------------------------------- tables

struct FilledStore : ::testing::Test {
    // Numbers of the vectors the host fills: 0 to 4 are the external momenta, 8 and 9 the two
    // polarisation vectors.
    static constexpr int vectors[7] = {0, 1, 2, 3, 4, 8, 9};
    // Written into every table entry before a fill, so an entry the host leaves alone can be
    // recognised afterwards.
    static constexpr Complex sentinel{7., -3.};
    Basic_Sfuncs store;
    PhaseSpacePoint point;

    void fill(Ordering o, const PhysicalOptions& options = {}) {
        for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
            store.A[i] = store.B[i] = sentinel;
            for (int j = 0; j < Basic_Sfuncs::vectors; ++j) store.C[i][j] = store.D[i][j] = sentinel;
        }
        // Seeded anew on each call, so all orderings and options are compared at the same
        // phase-space point.
        std::mt19937_64 rng(21);
        point = generate_point(rng, 300., 30., 250.);
        fill_physical(store, point, o, options);
    }
    // Rebuilds the vector behind a table number without reading the tables: 0 to 4 are momenta, 8
    // and 9 map to polarisations 0 and 1. Numbers 5 to 7 must not be passed, as they would give a
    // negative index.
    CVector vector(Ordering o, int i, const PhysicalOptions& options = {}) const {
        if (i < 5) return complexify(point.p[i]);
        return polarisation_vectors(point, o, options)[i - 8];
    }
};

TEST_F(FilledStore, TablesHoldTheSpinorProductsOfEveryPair) {
    for (Ordering o : all_orderings) {
        SCOPED_TRACE(ordering_name(o));
        fill(o);
        const CVector k0 = complexify(default_reference().k0);
        for (int i : vectors) {
            const CVector pi = vector(o, i);
            // A[i]² = 2k0·p_i; every vector is light-like, so B = 0.
            EXPECT_LT(std::abs(store.A[i] * store.A[i] - 2. * dot(k0, pi)), 1e-12 * (1. + std::abs(pi[0]))) << i;
            EXPECT_EQ(store.B[i], Complex(0.)) << i;
            for (int j : vectors) {
                const CVector pj = vector(o, j);
                // The tolerance follows the energies of both vectors; the added ones keep it from
                // shrinking to nothing for polarisations with a small time component.
                const double scale = 1e-12 * (1. + std::abs(pi[0])) * (1. + std::abs(pj[0]));
                // Antisymmetry is also tested for i = j, where it forces the diagonal entry to
                // vanish.
                EXPECT_LT(std::abs(store.C[i][j] + store.C[j][i]), scale) << i << "," << j;
                EXPECT_LT(std::abs(store.D[i][j] + store.D[j][i]), scale) << i << "," << j;
                // C[i][j]·D[j][i] = Tr(ω₋ p̸_j p̸_i) = 2 p_i·p_j, complex vectors included.
                EXPECT_LT(std::abs(store.C[i][j] * store.D[j][i] - 2. * dot(pi, pj)), scale) << i << "," << j;
                // For two real momenta C and D are complex conjugates up to sign, so each has the
                // squared modulus 2 p_i·p_j. Polarisations are complex, and for them only the
                // product relation above holds.
                if (i < 5 && j < 5) {
                    EXPECT_NEAR(std::norm(store.C[i][j]), 2. * std::real(dot(pi, pj)), scale) << i << "," << j;
                    EXPECT_NEAR(std::norm(store.D[i][j]), 2. * std::real(dot(pi, pj)), scale) << i << "," << j;
                }
            }
        }
        // Vectors 5 to 7 are not the host's to fill.
        for (int i = 5; i <= 7; ++i) {
            EXPECT_EQ(store.A[i], sentinel);
            EXPECT_EQ(store.B[i], sentinel);
            for (int j = 0; j < Basic_Sfuncs::vectors; ++j) {
                EXPECT_EQ(store.C[i][j], sentinel) << i << "," << j;
                EXPECT_EQ(store.C[j][i], sentinel) << j << "," << i;
                EXPECT_EQ(store.D[i][j], sentinel) << i << "," << j;
                EXPECT_EQ(store.D[j][i], sentinel) << j << "," << i;
            }
        }
    }
}

// The straight X form that the amplitudes build from the tables,
// A[p]A[r]B[v]² + A[v]²B[p]B[r] + F[p][v]G[v][r], is the sandwich ū_λ(p) v̸ u_λ(r)
// (λ = + for F = C, − for F = D) for light-like and massive, real and complex v.
TEST(Tables, StraightProductsOfThreeVectorsAreSandwiches) {
    std::mt19937_64 rng(31);
    const PhaseSpacePoint point = generate_point(rng, 200., 40., 150.);
    std::vector<CVector> probes;
    for (const auto& e : polarisation_vectors(point, Ordering::quark_antiquark)) probes.push_back(e);
    // A real linear polarisation (m² = −1) and a random complex vector.
    const CVector k = complexify(point.p[4]);
    // The vector (0, -ky, kx, 0) is orthogonal to k because its two terms cancel, and dividing by
    // the transverse momentum makes its square -1. For k = (5, 3, 4, 0) the result is (0, -0.8,
    // 0.6, 0).
    CVector linear = {0., -k[2], k[1], 0.};
    linear = Complex(1. / std::sqrt(std::norm(k[1]) + std::norm(k[2]))) * linear;
    probes.push_back(linear);
    probes.push_back(random_complex_vector(rng, 2.));

    const SpinorBasis basis;
    for (std::size_t n = 0; n < probes.size(); ++n) {
        SCOPED_TRACE("probe " + std::to_string(n));
        const CVector v = probes[n];
        // The first two probes are the circular polarisations, light-like by construction. Their
        // computed square may be about 1e-16 instead of zero, and its root of about 1e-8 would
        // enter as a false mass far above the tolerance, so zero is given outright.
        const Complex m = n < 2 ? Complex(0.) : std::sqrt(dot(v, v));
        Basic_Sfuncs store;
        std::vector<TableVector> list;
        for (int i = 0; i < 5; ++i) list.push_back({i, complexify(point.p[i]), 0.});
        list.push_back({8, v, m});
        fill_vectors(store, list, default_reference());
        for (int p : {0, 1, 4})
            for (int r : {0, 1, 4}) {
                // The outer momenta are massless, so their B entries vanish and the second term
                // adds nothing here. The first term carries the mass of the probe through B[8] and
                // is needed for probes 2 and 3.
                const Complex base = store.A[p] * store.A[r] * store.B[8] * store.B[8] +
                                     store.A[8] * store.A[8] * store.B[p] * store.B[r];
                const Complex with_c = base + store.C[p][8] * store.D[8][r];
                const Complex with_d = base + store.D[p][8] * store.C[8][r];
                const CVector pp = complexify(point.p[p]), pr = complexify(point.p[r]);
                // The same quantity worked out with explicit matrices and spinors, without the
                // tables, which makes it an independent value to compare with.
                const Complex plus_sandwich = (basis.ubar(plus, pp) * slash(v)) * basis.u(plus, pr);
                const Complex minus_sandwich = (basis.ubar(minus, pp) * slash(v)) * basis.u(minus, pr);
                // Each outer spinor grows like the square root of its energy and the sandwich is
                // linear in v, hence this scale.
                const double scale = 1e-12 * std::sqrt(std::abs(pp[0] * pr[0])) * (1. + max_abs(v));
                EXPECT_LT(std::abs(with_c - plus_sandwich), scale) << p << "," << r;
                EXPECT_LT(std::abs(with_d - minus_sandwich), scale) << p << "," << r;
            }
    }
}

// A vector number outside the store is refused before anything is written.
TEST(Tables, FillVectorsRefusesNumbersOutsideTheStore) {
    std::mt19937_64 rng(32);
    const PhaseSpacePoint point = generate_point(rng, 200., 40., 150.);
    for (int bad : {-1, Basic_Sfuncs::vectors, 1000}) {
        Basic_Sfuncs store;
        // The valid vector comes first on purpose: a fill that checked each number only on
        // reaching it would already have written A[0] and C[0][0].
        const std::vector<TableVector> list = {{0, complexify(point.p[0]), 0.}, {bad, complexify(point.p[1]), 0.}};
        EXPECT_THROW(fill_vectors(store, list, default_reference()), std::invalid_argument) << bad;
        EXPECT_EQ(store.A[0], Complex(0.)) << bad;
        EXPECT_EQ(store.C[0][0], Complex(0.)) << bad;
    }
}

// ---------------------------------------------------------------- polarisations

TEST_F(FilledStore, PolarisationVectorsAreTransverseUnitVectorsInTheirGauge) {
    std::mt19937_64 rng(41);
    for (Ordering o : all_orderings) {
        SCOPED_TRACE(ordering_name(o));
        fill(o);
        const int g = gluon_particle(o);
        // The gluon-initiated orderings take the other incoming parton's momentum.
        const FourVector expected_gauge = g == 1 ? point.p[0] : g == 0 ? point.p[1] : point.p[2];
        const FourVector gauge = gauge_vector(point, o);
        for (int mu = 0; mu < 4; ++mu) EXPECT_EQ(gauge[mu], expected_gauge[mu]);

        std::vector<PhysicalOptions> choices = {{}};
        // A gauge vector of one's own is accepted only when the gluon is particle 4, in the final
        // state. The second field, 0, means that no polarisation is replaced.
        if (g == 4) choices.push_back({random_light_like(rng, 37.), 0});
        for (const PhysicalOptions& options : choices) {
            const auto e = polarisation_vectors(point, o, options);
            const CVector k = complexify(point.p[g]);
            const CVector q = complexify(gauge_vector(point, o, options));
            const double size = std::real(k[0]);
            for (int v = 0; v < 2; ++v) {
                // Each polarisation is orthogonal to the gluon momentum and to the gauge vector,
                // has norm -1 with its own conjugate, and is light-like, as a circular
                // polarisation must be.
                EXPECT_LT(std::abs(dot(e[v], k)), 1e-12 * size) << v;
                EXPECT_LT(std::abs(dot(e[v], q)), 1e-12 * std::real(q[0])) << v;
                EXPECT_LT(std::abs(dot(e[v], conj(e[v])) + 1.), 1e-13) << v;
                EXPECT_LT(std::abs(dot(e[v], e[v])), 1e-13) << v;
            }
            // The two helicities: complex conjugates of each other up to a phase.
            EXPECT_NEAR(std::abs(dot(e[0], e[1])), 1., 1e-13);
            EXPECT_LT(std::abs(dot(e[0], conj(e[1]))), 1e-13);
        }
    }
}

TEST_F(FilledStore, ReplacingAPolarisationEntersTheGluonMomentum) {
    for (Ordering o : all_orderings)
        for (int v : {8, 9}) {
            SCOPED_TRACE(std::string(ordering_name(o)) + " vector " + std::to_string(v));
            // The options leave the gauge at its default and put the gluon momentum in place of
            // vector v. The table entries of v must then agree with those of the gluon, while the
            // other polarisation stays as it was.
            fill(o, {std::nullopt, v});
            const int g = gluon_particle(o);
            const int other = v == 8 ? 9 : 8;
            const auto unchanged = polarisation_vectors(point, o)[other - 8];
            EXPECT_LT(max_abs(polarisation_vectors(point, o, {std::nullopt, v})[other - 8] - unchanged), 1e-15);
            EXPECT_LT(std::abs(store.A[v] - store.A[g]), 1e-13 * store.A[g].real());
            // Vector v is left out of the partners, because after the replacement C[g][v] is
            // itself an entry that has changed.
            for (int j : {0, 1, 2, 3, 4, other}) {
                const double scale = 1e-12 * (1. + std::abs(store.C[g][j]));
                EXPECT_LT(std::abs(store.C[v][j] - store.C[g][j]), scale) << j;
                EXPECT_LT(std::abs(store.D[j][v] - store.D[j][g]), scale) << j;
            }
        }
}

TEST(Options, InvalidRequestsAreRefused) {
    std::mt19937_64 rng(5);
    const PhaseSpacePoint point = generate_point(rng, 200., 50., 150.);
    Basic_Sfuncs store;
    for (Ordering o : all_orderings) {
        // Only polarisations 8 and 9 can be replaced. Number 7 lies in the range the host does not
        // fill, and 1 is an external momentum.
        EXPECT_THROW(fill_physical(store, point, o, {std::nullopt, 7}), std::invalid_argument) << ordering_name(o);
        EXPECT_THROW(fill_physical(store, point, o, {std::nullopt, 1}), std::invalid_argument) << ordering_name(o);
        if (gluon_particle(o) != 4) {
            // With a gluon in the initial state the gauge vector is fixed to the other incoming
            // parton, so a request for a different one is refused instead of ignored.
            EXPECT_THROW(fill_physical(store, point, o, {point.p[2], 0}), std::invalid_argument) << ordering_name(o);
            continue;
        }
        EXPECT_NO_THROW(fill_physical(store, point, o, {point.p[3], 0})) << ordering_name(o);
        // A gauge vector along the gluon, or none at all, leaves the polarisation vectors without a norm.
        const FourVector k = point.p[4];
        const FourVector along = {2.5 * k[0], 2.5 * k[1], 2.5 * k[2], 2.5 * k[3]};
        // All three choices have zero product with k: k itself, a multiple of it, and the zero
        // vector. Both entry points must refuse them, the table fill as well as the direct request
        // for the vectors.
        for (const FourVector& gauge : {k, along, FourVector{}}) {
            EXPECT_THROW(fill_physical(store, point, o, {gauge, 0}), std::invalid_argument) << ordering_name(o);
            EXPECT_THROW(polarisation_vectors(point, o, {gauge, 0}), std::invalid_argument) << ordering_name(o);
        }
        // The default gauge, the μ⁻ momentum, along the gluon.
        PhaseSpacePoint collinear = point;
        collinear.p[2] = {0.5 * k[0], 0.5 * k[1], 0.5 * k[2], 0.5 * k[3]};
        EXPECT_THROW(fill_physical(store, collinear, o), std::invalid_argument) << ordering_name(o);
    }
    // The codes just outside the accepted pair 1 and 2 are refused.
    EXPECT_THROW(standard_model_couplings(3), std::invalid_argument);
    EXPECT_THROW(standard_model_couplings(0), std::invalid_argument);
}

// ---------------------------------------------------------------- propagators

// The propagator momenta of every ordering, written out here from the flow
// of momentum along each graph rather than taken from propagator_momentum:
// the boson vector b, and each quark momentum as a sum of ±p0, ±p1 and ±p4.
TEST(Propagators, PcalcAnswersThePhysicalPropagatorsOfEachOrdering) {
    struct Case {
        Ordering ordering;
        int boson;
        int quark_vectors[2];
        // Quark momentum as ±p_i ± p_j: coefficients of p0, p1, p4.
        double coefficients[2][3];
    };
    const Case cases[] = {
        {Ordering::quark_antiquark, 6, {5, 7}, {{0, -1, 1}, {1, 0, -1}}},
        {Ordering::antiquark_quark, 6, {5, 7}, {{-1, 0, 1}, {0, 1, -1}}},
        {Ordering::quark_gluon, 6, {5, 7}, {{1, 1, 0}, {0, -1, 1}}},
        {Ordering::gluon_quark, 6, {5, 7}, {{1, 1, 0}, {-1, 0, 1}}},
        {Ordering::antiquark_gluon, 5, {6, 7}, {{0, 1, -1}, {1, 1, 0}}},
        {Ordering::gluon_antiquark, 6, {5, 7}, {{1, 0, -1}, {1, 1, 0}}},
    };
    std::mt19937_64 rng(51);
    for (const Case& c : cases) {
        SCOPED_TRACE(ordering_name(c.ordering));
        // One window lies around the Z mass, where the width term dominates the propagator, the
        // other well below it, where the mass term does.
        for (auto window : {std::pair{88., 94.}, std::pair{10., 60.}}) {
            const PhaseSpacePoint pt = generate_point(rng, 250., window.first, window.second);
            Basic_Sfuncs store;
            fill_physical(store, pt, c.ordering);
            ASSERT_TRUE(store.propagator);
            FourVector pair;
            for (int mu = 0; mu < 4; ++mu) pair[mu] = pt.p[2][mu] + pt.p[3][mu];
            const double s = dot(pair, pair);
            // The Breit-Wigner form 1/(s - M² + iMΓ) with M = 91.1876 and Γ = 2.4952. At s = M²
            // only the width term remains, about 227.53i, so the value stays finite on the peak.
            const Complex z = 1. / Complex(s - 91.1876 * 91.1876, 91.1876 * 2.4952);
            EXPECT_LT(std::abs(store.propagator(23, c.boson) - z), 1e-14 * std::abs(z));
            EXPECT_NEAR(store.propagator(22, c.boson).real(), 1. / s, 1e-14 / s);
            EXPECT_EQ(store.propagator(22, c.boson).imag(), 0.);
            for (int k = 0; k < 2; ++k) {
                // Adds up the signed external momenta. For quark_antiquark, vector 5 is p4 - p1
                // and vector 7 is p0 - p4. Only the square enters the propagator, so an overall
                // sign would not matter.
                FourVector q{};
                for (int mu = 0; mu < 4; ++mu)
                    q[mu] = c.coefficients[k][0] * pt.p[0][mu] + c.coefficients[k][1] * pt.p[1][mu] +
                            c.coefficients[k][2] * pt.p[4][mu];
                const double expected = 1. / dot(q, q);
                // Both quark codes are treated as massless, so they share the real propagator
                // 1/q².
                for (int quark : {1, 2}) {
                    const Complex got = store.propagator(quark, c.quark_vectors[k]);
                    EXPECT_NEAR(got.real(), expected, 1e-12 * std::abs(expected)) << c.quark_vectors[k];
                    EXPECT_EQ(got.imag(), 0.);
                }
            }
            // A call that no amplitude makes answers NaN.
            const std::pair<int, int> wrong[] = {{23, c.quark_vectors[0]}, {22, 7}, {1, c.boson},
                                                 {3, 7},  {23, 4},  {2, 8}};
            for (auto [flavour, momentum] : wrong)
                EXPECT_TRUE(std::isnan(store.propagator(flavour, momentum).real())) << flavour << "," << momentum;
        }
    }
}

// ---------------------------------------------------------------- couplings

TEST(Couplings, StandardModelValues) {
    // e = √(4π/128.9), s_W² = 0.2312, g_s = √(4π·0.118), evaluated by hand.
    const double e = 0.31223276;
    const double g_s = 1.21771578;
    struct Case {
        int code;
        double expected[8];
    } const cases[] = {
        {1, {0.05707481, -0.31322022, 0.17122442, -0.19907060, -e / 3., -e, g_s, 0.}},
        {2, {-0.11414961, 0.25614541, 0.17122442, -0.19907060, 2. * e / 3., -e, g_s, 0.}},
    };
    for (const Case& c : cases) {
        const auto got = standard_model_couplings(c.code);
        ASSERT_EQ(got.size(), 8u);
        for (int k = 0; k < 8; ++k) {
            // The table is written to eight decimals, which sets the tolerance.
            EXPECT_NEAR(got[k].real(), c.expected[k], 1e-8) << "quark " << c.code << " c" << k;
            EXPECT_EQ(got[k].imag(), 0.) << "quark " << c.code << " c" << k;
        }
    }
}

// ---------------------------------------------------------------- generator

TEST(Generator, PointsArePhysicalAndInTheirMassWindow) {
    struct Window {
        // The windows cover the Z peak, low masses, high masses, a single fixed mass with low
        // equal to high, and a range that starts at zero.
        double sqrt_s, low, high;
    } const windows[] = {{250., 86., 96.}, {250., 10., 70.}, {1000., 110., 900.}, {200., 91.1876, 91.1876},
                         {100., 0., 99.}};
    std::mt19937_64 rng(61);
    for (const Window& w : windows) {
        SCOPED_TRACE("sqrt_s " + std::to_string(w.sqrt_s) + " window " + std::to_string(w.low) + "–" +
                     std::to_string(w.high));
        double lowest = std::numeric_limits<double>::infinity(), highest = 0.;
        for (int n = 0; n < 500; ++n) {
            const PhaseSpacePoint pt = generate_point(rng, w.sqrt_s, w.low, w.high);
            // Rounding grows with the collision energy, so momentum checks scale with sqrt_s and
            // checks on squares with its square.
            const double tol = 1e-12 * w.sqrt_s;
            for (int mu = 0; mu < 4; ++mu) {
                const double in = pt.p[0][mu] + pt.p[1][mu];
                const double out = pt.p[2][mu] + pt.p[3][mu] + pt.p[4][mu];
                ASSERT_NEAR(in, out, tol) << "component " << mu;
                ASSERT_NEAR(in, mu == 0 ? w.sqrt_s : 0., tol);
            }
            for (int i = 0; i < 5; ++i) {
                ASSERT_GT(pt.p[i][0], 0.) << i;
                ASSERT_NEAR(dot(pt.p[i], pt.p[i]), 0., 1e-12 * w.sqrt_s * w.sqrt_s) << i;
            }
            // The beams along ±z.
            EXPECT_EQ(pt.p[0][3], w.sqrt_s / 2);
            EXPECT_EQ(pt.p[1][3], -w.sqrt_s / 2);
            FourVector pair;
            for (int mu = 0; mu < 4; ++mu) pair[mu] = pt.p[2][mu] + pt.p[3][mu];
            // For a pair of almost no mass, rounding can turn the square slightly negative, and
            // the clamp keeps the root from becoming NaN.
            const double m = std::sqrt(std::max(0., dot(pair, pair)));
            ASSERT_GE(m, w.low - 1e-9 * w.sqrt_s);
            ASSERT_LE(m, w.high + 1e-9 * w.sqrt_s);
            lowest = std::min(lowest, m), highest = std::max(highest, m);
        }
        // The whole window is reached.
        EXPECT_LT(lowest - w.low, 0.05 * (w.high - w.low) + 1e-6 * w.sqrt_s);
        EXPECT_LT(w.high - highest, 0.05 * (w.high - w.low) + 1e-6 * w.sqrt_s);
    }
}

TEST(Generator, IsReproducibleFromItsSeedAndRefusesImpossibleWindows) {
    // Two generators share a seed and must give identical points, compared exactly; the third has
    // another seed and must give a different one.
    std::mt19937_64 a(7), b(7), c(8);
    const PhaseSpacePoint pa = generate_point(a, 300., 20., 200.);
    const PhaseSpacePoint pb = generate_point(b, 300., 20., 200.);
    const PhaseSpacePoint pc = generate_point(c, 300., 20., 200.);
    EXPECT_EQ(pa.p, pb.p);
    EXPECT_NE(pa.p, pc.p);
    std::mt19937_64 rng(1);
    // The refusals in turn: edges in the wrong order, an upper edge equal to the full energy,
    // which would leave nothing for the gluon, a negative mass, and no energy at all.
    EXPECT_THROW(generate_point(rng, 100., 50., 40.), std::invalid_argument);
    EXPECT_THROW(generate_point(rng, 100., 50., 100.), std::invalid_argument);
    EXPECT_THROW(generate_point(rng, 100., -1., 50.), std::invalid_argument);
    EXPECT_THROW(generate_point(rng, 0., 0., 0.), std::invalid_argument);
    // A massless pair has no rest frame to draw the muons in.
    EXPECT_THROW(generate_point(rng, 100., 0., 0.), std::invalid_argument);
    EXPECT_THROW(generate_point(rng, std::numeric_limits<double>::infinity(), 10., 50.), std::invalid_argument);
    // NaN makes every ordering comparison false, so a test such as low > high does not reject it;
    // it needs to be caught explicitly or by a negated condition.
    EXPECT_THROW(generate_point(rng, std::numeric_limits<double>::quiet_NaN(), 10., 50.), std::invalid_argument);
}

// ---------------------------------------------------------------- squared matrix elements

// The closed formula and its crossings against the helicity sum of the
// Feynman-rule amplitudes, which uses no formula and no crossing.
TEST(MatrixElement, ClosedFormulaEqualsTheFeynmanRuleHelicitySum) {
    const auto points = sample_points(71, 10);
    for (Ordering o : all_orderings)
        for (int quark : {1, 2})
            for (std::size_t n = 0; n < points.size(); ++n) {
                const double analytic = analytic_matrix_element(points[n], o, quark);
                const double reference = reference_matrix_element(points[n], o, quark);
                // A fatal check, since a zero or negative value would make the ratio below
                // meaningless.
                ASSERT_GT(analytic, 0.) << ordering_name(o) << " quark " << quark << " point " << n;
                // The values differ widely between points and orderings, so the ratio is tested
                // and the tolerance is relative.
                EXPECT_NEAR(analytic / reference, 1., 1e-12)
                    << ordering_name(o) << " quark " << quark << " point " << n;
            }
}

// CP relates each ordering to the one with the quark and antiquark exchanged
// and the muons exchanged; exchanging the beams relates the mirrored orderings.
TEST(MatrixElement, SymmetriesRelateTheOrderings) {
    struct Case {
        Ordering a, b;
        int swap[2];  // particles exchanged in the point
    } const cases[] = {
        {Ordering::quark_antiquark, Ordering::antiquark_quark, {2, 3}},
        {Ordering::quark_gluon, Ordering::antiquark_gluon, {2, 3}},
        {Ordering::gluon_quark, Ordering::gluon_antiquark, {2, 3}},
        {Ordering::quark_antiquark, Ordering::antiquark_quark, {0, 1}},
        {Ordering::quark_gluon, Ordering::gluon_quark, {0, 1}},
        {Ordering::antiquark_gluon, Ordering::gluon_antiquark, {0, 1}},
    };
    for (const Case& c : cases)
        for (const PhaseSpacePoint& p : sample_points(72, 5)) {
            PhaseSpacePoint swapped = p;
            // Exchanges two momenta in a copy and leaves the original for the first evaluation. In
            // the first case, quark_antiquark at p must equal antiquark_quark with the muon
            // momenta p2 and p3 exchanged.
            std::swap(swapped.p[c.swap[0]], swapped.p[c.swap[1]]);
            for (int quark : {1, 2}) {
                const double a = analytic_matrix_element(p, c.a, quark);
                EXPECT_NEAR(analytic_matrix_element(swapped, c.b, quark) / a, 1., 1e-13)
                    << ordering_name(c.a) << " / " << ordering_name(c.b);
            }
        }
}

// The Feynman-rule amplitudes themselves: gauge invariance row by row and
// independence of the reference vectors, so that they can stand for physics.
TEST(ReferenceAmplitudes, AreGaugeInvariantAndIndependentOfTheReferenceVectors) {
    std::mt19937_64 rng(81);
    for (Ordering o : all_orderings)
        for (const PhaseSpacePoint& p : sample_points(73, 3)) {
            SCOPED_TRACE(ordering_name(o));
            const auto base = reference_amplitudes(p, o, 2);
            double scale = 0.;
            // The largest modulus serves as the scale for all rows, because some helicity rows
            // vanish and a relative comparison there would divide by zero.
            for (Complex a : base) scale = std::max(scale, std::abs(a));
            ASSERT_GT(scale, 0.);
            const auto other = reference_amplitudes(p, o, 2, PhysicalOptions{}, other_reference());
            // New reference vectors may change the phase of a helicity amplitude but not its
            // modulus, so moduli are compared.
            for (int n = 0; n < 32; ++n) EXPECT_NEAR(std::abs(other[n]), std::abs(base[n]), 1e-12 * scale) << n;
            // ε → k: every row of that polarisation vanishes.
            for (int v : {8, 9}) {
                const auto ward = reference_amplitudes(p, o, 2, {std::nullopt, v});
                for (int n = 0; n < 32; ++n) {
                    // The bits of the row number are the helicity labels of the particles, and the
                    // gluon's bit selects vector 8 when clear and 9 when set. With the gluon as
                    // particle 4, row 17 = 10001 in binary uses vector 9. The remaining rows use
                    // the unreplaced polarisation and need not vanish.
                    if (((n >> gluon_particle(o)) & 1) == v - 8) {
                        EXPECT_LT(std::abs(ward[n]), 1e-12 * scale) << "vector " << v << " row " << n;
                    }
                }
            }
            if (gluon_particle(o) == 4) {
                // A different gauge vector shifts a polarisation by a multiple of the gluon
                // momentum and perhaps a phase. The shift drops out by the identity just checked,
                // so again only the modulus has to agree.
                const auto regauged = reference_amplitudes(p, o, 2, {random_light_like(rng, 3.), 0});
                for (int n = 0; n < 32; ++n)
                    EXPECT_NEAR(std::abs(regauged[n]), std::abs(base[n]), 1e-12 * scale) << n;
            }
        }
}

// A stand-in object with known columns.
class KnownColumns : public WEXMIR::Values {
public:
    // The column appears in the real part and the row in the imaginary part, so a skipped,
    // repeated or swapped entry alters the sum.
    Complex Evaluate(int m, int n) override { return Complex(m + 1., n); }
};

TEST(MatrixElement, LibrarySumAddsTheColumnsOfEveryRow) {
    KnownColumns object;
    // Σ_n |1 + 2 + 2in|² = 32·9 + 4·Σ n² = 288 + 41664.
    EXPECT_DOUBLE_EQ(library_matrix_element(object, Ordering::quark_antiquark), 41952. / 9.);
    // A quark and a gluon have 3 · 8 colour states, so the same sum is divided by 24, from 4/96.
    EXPECT_DOUBLE_EQ(library_matrix_element(object, Ordering::gluon_antiquark), 41952. / 24.);
}

}  // namespace
