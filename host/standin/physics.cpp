// The physical stand-in host: tables and propagators from a phase-space
// point, the point generator, and the closed-form squared matrix elements.
#include "host/standin/physics.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "host/standin/dirac.h"
#include "host/standin/physics_tables.h"

namespace WEXMIR::standin {

// The Dirac types are plain arrays, so their operators are found by this
// directive rather than by argument-dependent lookup.
using namespace dirac;

namespace {

using dirac::CVector;
using dirac::Label;
using dirac::minus;
using dirac::plus;

FourVector add(const FourVector& a, const FourVector& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

FourVector subtract(const FourVector& a, const FourVector& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

FourVector negate(const FourVector& a) { return {-a[0], -a[1], -a[2], -a[3]}; }

// Minkowski square, so it is negative for a space-like vector such as an incoming minus an
// outgoing massless momentum.
double square(const FourVector& a) { return dirac::dot(a, a); }

// A unit vector drawn isotropically.
std::array<double, 3> direction(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> uniform(0., 1.);
    // Equal steps in cos θ cover equal areas of the sphere, so cos θ and not θ is drawn uniformly;
    // a draw of 0.75 gives cos θ = 0.5.
    const double cos_theta = 2. * uniform(rng) - 1.;
    const double phi = 2. * std::numbers::pi * uniform(rng);
    const double sin_theta = std::sqrt(std::max(0., 1. - cos_theta * cos_theta));
    return {sin_theta * std::cos(phi), sin_theta * std::sin(phi), cos_theta};
}

// The vector k given in the rest frame of q (mass m) carried to the frame
// in which q has its given components.
FourVector boost(const FourVector& k, const FourVector& q, double m) {
    // The four products are summed with plus signs, unlike in dot. A k of (m, 0, 0, 0) gives
    // energy q[0] and factor 1, hence q itself. m must not be zero.
    const double energy = (q[0] * k[0] + q[1] * k[1] + q[2] * k[2] + q[3] * k[3]) / m;
    const double factor = (k[0] + energy) / (q[0] + m);
    return {energy, k[1] + factor * q[1], k[2] + factor * q[2], k[3] + factor * q[3]};
}

// Electric charge in units of e and the weak isospin T3 of the left-handed state; the right-handed
// coupling uses the charge alone.
struct Charges {
    double charge;
    double isospin;
};

Charges quark_charges(int quark_code) {
    if (quark_code == 1) return {-1. / 3., -0.5};
    if (quark_code == 2) return {2. / 3., 0.5};
    throw std::invalid_argument("quark code " + std::to_string(quark_code) + " is neither 1 (d) nor 2 (u)");
}

}  // namespace

// ---------------------------------------------------------------- orderings

int gluon_particle(Ordering ordering) {
    switch (ordering) {
        case Ordering::quark_antiquark:
        case Ordering::antiquark_quark: return 4;
        case Ordering::quark_gluon:
        case Ordering::antiquark_gluon: return 1;
        case Ordering::gluon_quark:
        case Ordering::gluon_antiquark: return 0;
    }
    // Reached only by a value cast from outside the enumerators, since all six return above.
    throw std::invalid_argument("unknown ordering");
}

bool annihilation(Ordering ordering) {
    return ordering == Ordering::quark_antiquark || ordering == Ordering::antiquark_quark;
}

// The factor holds the spin average 1/4, the colour average and the colour sum 4: 1/4 · 1/9 · 4 =
// 1/9 for two quarks, 1/4 · 1/24 · 4 = 1/24 for a quark and a gluon. The sums it multiplies must
// therefore carry no colour factor of their own.
double average_factor(Ordering ordering) { return annihilation(ordering) ? 1. / 9. : 1. / 24.; }

// Vectors 5 and 6 share two roles: the one that does not carry the boson carries the quark
// momentum of column 0. propagator_momentum relies on this.
int boson_vector(Ordering ordering) { return ordering == Ordering::antiquark_gluon ? 5 : 6; }

FourVector propagator_momentum(const PhaseSpacePoint& point, Ordering ordering, int vector) {
    const auto& p = point.p;
    if (vector == boson_vector(ordering)) return add(p[2], p[3]);
    // The two quark propagator momenta (vector 5 or 6 for column 0, 7 for column 1).
    const bool column1 = vector == 7;
    // The boson's vector has already returned, so a remaining 5 or 6 can only mean column 0.
    if (!column1 && vector != 5 && vector != 6)
        throw std::invalid_argument("propagator vector " + std::to_string(vector) + " is not one of 5, 6, 7");
    // With an outgoing gluon both columns are differences with p4. With an incoming one, one
    // column carries the total p0 + p1 and the other the difference of p4 and the gluon.
    // fill_physical only squares these, so the overall sign does not matter there.
    switch (ordering) {
        case Ordering::quark_antiquark: return column1 ? subtract(p[0], p[4]) : subtract(p[4], p[1]);
        case Ordering::antiquark_quark: return column1 ? subtract(p[1], p[4]) : subtract(p[4], p[0]);
        case Ordering::quark_gluon: return column1 ? subtract(p[4], p[1]) : add(p[0], p[1]);
        case Ordering::gluon_quark: return column1 ? subtract(p[4], p[0]) : add(p[0], p[1]);
        case Ordering::antiquark_gluon: return column1 ? add(p[0], p[1]) : subtract(p[1], p[4]);
        case Ordering::gluon_antiquark: return column1 ? add(p[0], p[1]) : subtract(p[0], p[4]);
    }
    throw std::invalid_argument("unknown ordering");
}

FourVector gauge_vector(const PhaseSpacePoint& point, Ordering ordering, const PhysicalOptions& options) {
    switch (gluon_particle(ordering)) {
        case 1:
        case 0:
            if (options.gauge)
                throw std::invalid_argument(
                    "the gluon-initiated orderings take the other incoming parton's momentum as gauge vector");
            // A gluon at 1 takes p0 and a gluon at 0 takes p1; the two beams of a generated point
            // run in opposite directions, so they are not parallel.
            return point.p[gluon_particle(ordering) == 1 ? 0 : 1];
        default: return options.gauge ? *options.gauge : point.p[2];
    }
}

// ---------------------------------------------------------------- generator

PhaseSpacePoint generate_point(std::mt19937_64& rng, double sqrt_s, double m_low, double m_high) {
    // The comparisons are negated so that a NaN fails them and is refused too. Keeping m_high
    // below sqrt_s leaves the outgoing parton a positive energy.
    if (!(sqrt_s > 0.) || !std::isfinite(sqrt_s) || !(m_low >= 0.) || !(m_high >= m_low) || !(m_high < sqrt_s))
        throw std::invalid_argument("generate_point needs 0 <= m_low <= m_high < sqrt_s, sqrt_s finite");
    // The muons are drawn in the pair's rest frame, which a massless pair has not.
    if (!(m_high > 0.))
        throw std::invalid_argument("generate_point needs m_high > 0: a massless muon pair has no rest frame");
    std::uniform_real_distribution<double> uniform(0., 1.);
    // The draws run in a fixed order, mass, pair direction, muon direction; changing it would
    // change the points a given seed yields.
    double m = m_low + (m_high - m_low) * uniform(rng);
    while (!(m > 0.)) m = m_low + (m_high - m_low) * uniform(rng);  // m_low = 0 and a draw of 0

    PhaseSpacePoint point;
    const double beam = 0.5 * sqrt_s;
    point.p[0] = {beam, 0., 0., beam};
    point.p[1] = {beam, 0., 0., -beam};

    // The pair and the parton back to back in the centre-of-mass frame.
    const double k = (sqrt_s * sqrt_s - m * m) / (2. * sqrt_s);
    const auto n = direction(rng);
    // k solves k + √(m² + k²) = sqrt_s. For sqrt_s = 100 and m = 60 it is (10000 − 3600)/200 = 32,
    // and the pair's energy is √(3600 + 1024) = 68, which adds up to 100.
    const FourVector pair = {std::sqrt(m * m + k * k), k * n[0], k * n[1], k * n[2]};
    point.p[4] = {k, -k * n[0], -k * n[1], -k * n[2]};

    // The muons back to back in the pair's rest frame.
    const auto d = direction(rng);
    const double half = 0.5 * m;
    // The two rest-frame vectors add up to (m, 0, 0, 0), which the boost carries to pair. So p2 +
    // p3 + p4 equals p0 + p1 up to rounding.
    point.p[2] = boost({half, half * d[0], half * d[1], half * d[2]}, pair, m);
    point.p[3] = boost({half, -half * d[0], -half * d[1], -half * d[2]}, pair, m);
    return point;
}

// ---------------------------------------------------------------- couplings

std::vector<std::complex<double>> standard_model_couplings(int quark_code) {
    const Charges quark = quark_charges(quark_code);
    const Charges muon = {-1., -0.5};
    const double e = std::sqrt(4. * std::numbers::pi * alpha_em);
    const double g_s = std::sqrt(4. * std::numbers::pi * alpha_strong);
    const double s_w = std::sqrt(sin2_weak);
    const double c_w = std::sqrt(1. - sin2_weak);
    const auto left = [&](Charges c) { return e * (c.isospin - c.charge * sin2_weak) / (s_w * c_w); };
    // The left-handed formula with isospin 0, where one factor s_w cancels.
    const auto right = [&](Charges c) { return -e * c.charge * s_w / c_w; };
    // Readers take these by position, and the right-handed coupling stands before the left-handed
    // one in each pair, so the order must not change.
    return {right(quark), left(quark), right(muon), left(muon), e * quark.charge, e * muon.charge, g_s, 0.};
}

// ---------------------------------------------------------------- tables

std::array<ComplexVector, 2> polarisation_vectors(const PhaseSpacePoint& point, Ordering ordering,
                                                  const PhysicalOptions& options) {
    return polarisation_vectors(point, ordering, options, dirac::default_reference());
}

std::array<ComplexVector, 2> polarisation_vectors(const PhaseSpacePoint& point, Ordering ordering,
                                                  const PhysicalOptions& options,
                                                  const dirac::Reference& reference) {
    const int replaced = options.replace_polarisation_by_momentum;
    if (replaced != 0 && replaced != 8 && replaced != 9)
        throw std::invalid_argument("only vector 8 or 9 can be replaced by the gluon momentum");
    const FourVector gluon = point.p[gluon_particle(ordering)];
    // The test below is relative to the product of the two energies, so rescaling either momentum
    // does not alter its outcome. Its negated form also refuses a zero vector, where 0 > 0 fails,
    // and a NaN.
    const FourVector gauge = gauge_vector(point, ordering, options);
    // Two light-like vectors are orthogonal only when parallel, and then
    // ū(q)γ^μu(k) vanishes: there is no norm to divide by.
    if (!(std::abs(dirac::dot(gluon, gauge)) > 1e-12 * std::abs(gluon[0] * gauge[0])))
        throw std::invalid_argument("the gauge vector is zero or parallel to the gluon momentum");
    const dirac::SpinorBasis basis(reference);
    const CVector k = dirac::complexify(gluon);
    const CVector q = dirac::complexify(gauge);
    std::array<ComplexVector, 2> out;
    const Label labels[2] = {minus, plus};
    for (int v = 0; v < 2; ++v) {
        // v = 0 stands for vector 8 and v = 1 for vector 9. The momentum goes in unnormalised,
        // since a light-like vector has no norm to divide by.
        if (replaced == 8 + v) {
            out[v] = k;
            continue;
        }
        const CVector raw = dirac::current(basis.ubar(labels[v], q), basis.u(labels[v], k));
        // For light-like momenta of positive energy raw·raw* is −4 k·q, so the minus sign makes
        // the root real and the division gives ε·ε* = −1.
        const double norm = std::sqrt(-std::real(dirac::dot(raw, dirac::conj(raw))));
        out[v] = (1. / norm) * raw;
    }
    return out;
}

// Computes the spinors of each listed vector once, then forms C and D for every ordered pair, a
// vector with itself included. Elements that involve a number not in the list keep their old
// values.
void fill_vectors(Basic_Sfuncs& store, const std::vector<TableVector>& vectors, const dirac::Reference& reference) {
    // Every number is checked before anything is written.
    for (const TableVector& v : vectors)
        if (v.index < 0 || v.index >= Basic_Sfuncs::vectors)
            throw std::invalid_argument("fill_vectors: vector number " + std::to_string(v.index) +
                                        " is outside 0 to " + std::to_string(Basic_Sfuncs::vectors - 1));
    const dirac::SpinorBasis basis(reference);
    struct Spinors {
        // The vector number travels with the spinors because list position and number differ:
        // fill_physical passes vector 8 as the sixth entry.
        int index;
        dirac::Spinor u[2];          // [0] u₋, [1] u₊
        dirac::RowSpinor ubar[2];    // [0] ū₋, [1] ū₊
    };
    std::vector<Spinors> spinors;
    spinors.reserve(vectors.size());
    for (const TableVector& v : vectors) {
        // k0·p must not vanish for any listed vector, because eta is a divisor in B and in the
        // spinors.
        const Complex eta = basis.eta(v.p);
        store.A[v.index] = eta;
        store.B[v.index] = v.mass / eta;
        spinors.push_back({v.index,
                           {basis.u(minus, v.p, v.mass), basis.u(plus, v.p, v.mass)},
                           {basis.ubar(minus, v.p, v.mass), basis.ubar(plus, v.p, v.mass)}});
    }
    for (const Spinors& i : spinors)
        for (const Spinors& j : spinors) {
            // ū₊u₋ goes to C and ū₋u₊ to D. Both orders of i and j are computed as products of
            // their own; no element is derived from another by symmetry.
            store.C[i.index][j.index] = i.ubar[1] * j.u[0];
            store.D[i.index][j.index] = i.ubar[0] * j.u[1];
        }
}

void fill_physical(Basic_Sfuncs& store, const PhaseSpacePoint& point, Ordering ordering,
                   const PhysicalOptions& options) {
    fill_physical(store, point, ordering, options, dirac::default_reference());
}

void fill_physical(Basic_Sfuncs& store, const PhaseSpacePoint& point, Ordering ordering,
                   const PhysicalOptions& options, const dirac::Reference& reference) {
    // Comes first because it makes all the checks on the options: when it throws, the store still
    // has its old tables and propagator.
    const auto polarisations = polarisation_vectors(point, ordering, options, reference);
    std::vector<TableVector> vectors;
    for (int i = 0; i < 5; ++i) vectors.push_back({i, dirac::complexify(point.p[i]), 0.});
    // Both polarisation vectors are light-like, and so is the gluon momentum
    // that may replace one of them.
    vectors.push_back({8, polarisations[0], 0.});
    vectors.push_back({9, polarisations[1], 0.});
    // Particles and polarisation vectors must go in one call, since C and D are formed only
    // between vectors of the same list.
    fill_vectors(store, vectors, reference);

    const int boson = boson_vector(ordering);
    const double s = square(add(point.p[2], point.p[3]));
    // The width term keeps this finite on the peak: at s = M² it is −i/(MΓ), about −i/227.5.
    const Complex z = 1. / Complex(s - z_mass * z_mass, z_mass * z_width);
    // No width enters here, so s must not be zero; generate_point ensures that by drawing a
    // positive pair mass.
    const Complex photon = 1. / s;
    std::array<double, 8> quark{};  // 1/Q² by propagator vector
    // The boson's slot and slots 0 to 4 stay 0 and are not read, because the function below
    // answers those cases before it reaches the array.
    for (int m = 5; m <= 7; ++m)
        if (m != boson) quark[m] = 1. / square(propagator_momentum(point, ordering, m));
    // Everything is captured by value, because the function stays in the store after this call
    // returns. A new point or ordering needs a new fill_physical.
    store.propagator = [boson, z, photon, quark](int flavour, int momentum) -> Complex {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // This range check has to precede the array access below, which would otherwise read
        // outside quark.
        if (momentum < 5 || momentum > 7) return {nan, nan};
        if (momentum == boson) {
            if (flavour == 23) return z;
            if (flavour == 22) return photon;
            return {nan, nan};
        }
        // Both quark flavours share one value because the quarks are massless.
        if (flavour == 1 || flavour == 2) return quark[momentum];
        return {nan, nan};
    };
}

// ---------------------------------------------------------------- squared matrix elements

double analytic_matrix_element(const PhaseSpacePoint& point, Ordering ordering, int quark_code) {
    const auto& p = point.p;
    // q(pa) q̄(pb) → μ⁻ μ⁺ g(pg) and its crossings: pa is the incoming quark or
    // minus the outgoing antiquark, pb the incoming antiquark or minus the
    // outgoing quark, pg the outgoing gluon or minus the incoming gluon.
    FourVector pa, pb, pg;
    // Each case keeps pa + pb = p2 + p3 + pg. In quark_gluon that reads p0 − p4 = p2 + p3 − p1.
    switch (ordering) {
        case Ordering::quark_antiquark: pa = p[0], pb = p[1], pg = p[4]; break;
        case Ordering::antiquark_quark: pa = p[1], pb = p[0], pg = p[4]; break;
        case Ordering::quark_gluon: pa = p[0], pb = negate(p[4]), pg = negate(p[1]); break;
        case Ordering::gluon_quark: pa = p[1], pb = negate(p[4]), pg = negate(p[0]); break;
        case Ordering::antiquark_gluon: pa = negate(p[4]), pb = p[0], pg = negate(p[1]); break;
        case Ordering::gluon_antiquark: pa = negate(p[4]), pb = p[1], pg = negate(p[0]); break;
    }
    // One fermion is crossed in every ordering with an incoming gluon.
    const double crossing = annihilation(ordering) ? 1. : -1.;

    const auto c = standard_model_couplings(quark_code);
    const double s = square(add(p[2], p[3]));
    // The same propagators, width term included, as fill_physical puts in the store; a change to
    // one must be made in the other for the two results to stay comparable.
    const Complex dz = 1. / Complex(s - z_mass * z_mass, z_mass * z_width);
    const Complex da = 1. / s;
    const Complex photon = c[4] * c[5] * da;
    // The first letter is the quark's chirality, the second the muon's. Z and photon terms are
    // added before squaring, which keeps their interference; the photon term is the same in all
    // four because its coupling does not depend on chirality.
    const double ll = std::norm(c[1] * c[3] * dz + photon);
    const double rr = std::norm(c[0] * c[2] * dz + photon);
    const double lr = std::norm(c[1] * c[2] * dz + photon);
    const double rl = std::norm(c[0] * c[3] * dz + photon);
    const double a2 = dirac::dot(pa, p[2]), a3 = dirac::dot(pa, p[3]);
    const double b2 = dirac::dot(pb, p[2]), b3 = dirac::dot(pb, p[3]);
    const double g_s2 = std::norm(c[6]);
    // Equal chiralities go with quark–μ⁺ and antiquark–μ⁻ products, opposite ones with the other
    // two. The denominator tends to zero for a gluon that is soft or parallel to a quark leg, so
    // the result grows without bound there.
    const double sum = 8. * g_s2 * s *
                       ((ll + rr) * (a3 * a3 + b2 * b2) + (lr + rl) * (a2 * a2 + b3 * b3)) /
                       (dirac::dot(pa, pg) * dirac::dot(pb, pg));
    // With an incoming gluon one of pa·pg and pb·pg is negative, in quark_gluon −p0·p1 against
    // p4·p1, so sum is negative and crossing makes the result positive.
    return average_factor(ordering) * crossing * sum;
}

double library_matrix_element(Values& object, Ordering ordering) {
    double sum = 0.;
    // The 32 rows are the 2⁵ helicity settings of five particles. The two columns are added as
    // amplitudes because they interfere, while different helicity rows add only as squares.
    for (int n = 0; n < 32; ++n) sum += std::norm(object.Evaluate(0, n) + object.Evaluate(1, n));
    return average_factor(ordering) * sum;
}

}  // namespace WEXMIR::standin
