// The physical stand-in host.  It fills the spinor-function store from a
// phase-space point so that the library's amplitudes are the Standard-Model
// tree amplitudes of q q̄ / q̄ q / q g / g q / q̄ g / g q̄ → μ⁻ μ⁺ + parton
// (massless quarks and muons, Z and photon exchange), answers Pcalc with the
// physical propagators, generates phase-space points, and gives the
// spin- and colour-averaged squared matrix element of every ordering in
// closed form.
//
// Convention (dirac.h gives the spinors):
//   A[i] = η_i, B[i] = μ_i = m_i/η_i, C[i][j] = ū₊(p_i)u₋(p_j), D[i][j] = ū₋(p_i)u₊(p_j)
// for the particles 0–4 (massless, μ = 0) and the gluon's polarisation
// vectors 8 ∝ ū₋(q)γ^μu₋(k) and 9 ∝ ū₊(q)γ^μu₊(k), k the gluon momentum,
// q the gauge vector, ε·ε* = −1.  Helicity label 0 of a fermion is spinor
// label −, label 1 spinor label +; gluon label 0 selects vector 8.
#pragma once

#include <array>
#include <complex>
#include <optional>
#include <random>
#include <vector>

#include "host/Basic_Sfuncs.h"
#include "host/Values.h"

namespace WEXMIR::standin {

enum class Ordering { quark_antiquark, antiquark_quark, quark_gluon, gluon_quark, antiquark_gluon, gluon_antiquark };

using FourVector = std::array<double, 4>;  // (E, px, py, pz), metric (+,−,−,−)

// 0, 1 incoming; 2 the μ⁻; 3 the μ⁺; 4 outgoing; p0 + p1 = p2 + p3 + p4.
struct PhaseSpacePoint {
    std::array<FourVector, 5> p;
};

// Electroweak and strong parameters of the physical host.
inline constexpr double z_mass = 91.1876;
inline constexpr double z_width = 2.4952;
inline constexpr double sin2_weak = 0.2312;
inline constexpr double alpha_em = 1. / 128.9;  // at the Z mass
inline constexpr double alpha_strong = 0.118;

// A massless 2 → 3 point at total energy sqrt_s: the beams along ±z with
// sqrt_s/2 each, the muon-pair mass uniform in [m_low, m_high], the pair and
// the outgoing parton isotropic in the centre-of-mass frame and the muons
// isotropic in the pair's rest frame.  Requires 0 ≤ m_low ≤ m_high < sqrt_s,
// sqrt_s finite and m_high > 0 (a massless pair has no rest frame); throws
// std::invalid_argument otherwise.
PhaseSpacePoint generate_point(std::mt19937_64& rng, double sqrt_s, double m_low, double m_high);

// c0 = g_R^q, c1 = g_L^q, c2 = g_R^μ, c3 = g_L^μ, c4 = eQ_q, c5 = eQ_μ, c6 = g_s, c7 = 0, with
// g_L = e(T3 − Q s_W²)/(s_W c_W) and g_R = −eQ s_W/c_W, for quark code 1 (d) or 2 (u);
// throws std::invalid_argument for any other code.
std::vector<std::complex<double>> standard_model_couplings(int quark_code);

struct PhysicalOptions {
    // The gauge vector of the polarisation vectors (light-like, not parallel
    // to the gluon).  Only the annihilation orderings take one; their default
    // is p2, a momentum off the quark line, so that every term of the
    // amplitude contributes.  The gluon-initiated orderings always use the
    // other incoming parton's momentum, and a gauge given for them is refused.
    std::optional<FourVector> gauge;
    // 8 or 9: that polarisation vector replaced by the gluon's momentum (the
    // gauge-invariance test); 0: none.
    int replace_polarisation_by_momentum = 0;
};

// Fills A, B, C and D for vectors 0–4, 8 and 9 from the point (C and D for
// every pair of them) and sets store.propagator to the physical Pcalc of the
// ordering:
//   Pcalc(23, b) = 1/(s − M_Z² + iM_ZΓ_Z), Pcalc(22, b) = 1/s, s = (p2 + p3)²,
//   Pcalc(1 or 2, m) = 1/Q_m²,
// b the ordering's boson momentum, Q_m the momentum of propagator vector m
// (see propagator_momentum).  Any other call answers NaN, so that a wrong
// call shows in the amplitudes.  Other table elements are left as they are.
// Throws std::invalid_argument for a gauge in a gluon-initiated ordering, a
// gauge vector that is zero or parallel to the gluon momentum, or a
// replacement other than 0, 8 or 9.
void fill_physical(Basic_Sfuncs& store, const PhaseSpacePoint& point, Ordering ordering,
                   const PhysicalOptions& options = {});

// N · Σ: the spin- and colour-averaged squared matrix element of the ordering
// at the point, from the closed formula for q q̄ → μ⁻ μ⁺ g and crossing.
double analytic_matrix_element(const PhaseSpacePoint& point, Ordering ordering, int quark_code);

// N · Σ_rows |Evaluate(0, n) + Evaluate(1, n)|² of an object whose Calculate() has run.
double library_matrix_element(Values& object, Ordering ordering);

// ---------------------------------------------------------------- details shared with the tests

// Particle number of the gluon: 4, 4, 1, 0, 1, 0.
int gluon_particle(Ordering ordering);
// q q̄ or q̄ q: the gluon is outgoing.
bool annihilation(Ordering ordering);
// N: 1/9 for the annihilation orderings, 1/24 for the others.
double average_factor(Ordering ordering);
// The momentum that propagator vector 5, 6 or 7 carries in the ordering.
FourVector propagator_momentum(const PhaseSpacePoint& point, Ordering ordering, int vector);
// The propagator vector that carries the boson momentum p2 + p3: 6, or 5 in q̄ g.
int boson_vector(Ordering ordering);
// The gauge vector fill_physical uses.
FourVector gauge_vector(const PhaseSpacePoint& point, Ordering ordering, const PhysicalOptions& options = {});

// Vectors 8 and 9 as fill_physical enters them: the polarisation vectors, or
// the gluon momentum in place of the one named by the options.  Refuses what
// fill_physical refuses, with the same std::invalid_argument.
using ComplexVector = std::array<std::complex<double>, 4>;
std::array<ComplexVector, 2> polarisation_vectors(const PhaseSpacePoint& point, Ordering ordering,
                                                  const PhysicalOptions& options = {});

}  // namespace WEXMIR::standin
