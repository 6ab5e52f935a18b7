// The physical host's lower layer: spinor tables for any list of vectors, the
// physical filling with a chosen pair of reference vectors, and every helicity
// amplitude evaluated directly from the Feynman rules with explicit Dirac
// matrices, for holding the library's rows against.
#pragma once

#include <array>
#include <complex>
#include <vector>

#include "host/Basic_Sfuncs.h"
#include "host/standin/dirac.h"
#include "host/standin/physics.h"

namespace WEXMIR::standin {

// One vector of the store: its number, components and mass (m² = p²; the
// caller gives it so that light-like vectors get exactly 0).
struct TableVector {
    int index;
    dirac::CVector p;
    std::complex<double> mass;
};

// A[i] = η_i, B[i] = m_i/η_i for every listed vector, and C[i][j] = ū₊(p_i)u₋(p_j),
// D[i][j] = ū₋(p_i)u₊(p_j) for every pair of listed vectors (diagonal included).
// Throws std::invalid_argument, and writes nothing, if a vector number lies
// outside 0 to 9.
void fill_vectors(Basic_Sfuncs& store, const std::vector<TableVector>& vectors, const dirac::Reference& reference);

// fill_physical and polarisation_vectors on the given reference vectors.
void fill_physical(Basic_Sfuncs& store, const PhaseSpacePoint& point, Ordering ordering,
                   const PhysicalOptions& options, const dirac::Reference& reference);
std::array<ComplexVector, 2> polarisation_vectors(const PhaseSpacePoint& point, Ordering ordering,
                                                  const PhysicalOptions& options, const dirac::Reference& reference);

// The colour-stripped amplitude of every helicity row, from the Feynman rules:
// the quark line ū(out) [γ^μΓ S(a + k) ε̸ + ε̸ S(a − Q) γ^μΓ] u(in), S(P) = P̸/P²,
// contracted with the muon current ū(p2) γ_μΓ u(p3) through the Z and photon
// propagators, times g_s.  a is the momentum entering the quark line at its u end,
// k the gluon momentum flowing in, Q = p2 + p3.  The spinors are those of the
// store (u and ū of the particles' physical momenta, labels as the row bits
// give them), and ε is vector 8 + h_g as fill_physical enters it, so each row
// matches the library's row of the same number up to a phase.
std::array<std::complex<double>, 32> reference_amplitudes(const PhaseSpacePoint& point, Ordering ordering,
                                                          int quark_code, const PhysicalOptions& options = {},
                                                          const dirac::Reference& reference = dirac::default_reference());

// The same with vectors 8 and 9 given: the amplitude is linear in ε, so any
// complex vectors serve, whether or not they are polarisations.
std::array<std::complex<double>, 32> reference_amplitudes(const PhaseSpacePoint& point, Ordering ordering,
                                                          int quark_code,
                                                          const std::array<ComplexVector, 2>& polarisations,
                                                          const dirac::Reference& reference = dirac::default_reference());

// N · Σ_rows |reference amplitude|².
double reference_matrix_element(const PhaseSpacePoint& point, Ordering ordering, int quark_code,
                                const PhysicalOptions& options = {});

}  // namespace WEXMIR::standin
