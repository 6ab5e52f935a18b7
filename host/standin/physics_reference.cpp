// Helicity amplitudes straight from the Feynman rules, with explicit Dirac
// matrices, for holding the library's rows and the closed formula against.
#include <cmath>

#include "host/standin/physics_tables.h"

namespace WEXMIR::standin {

// The Dirac types are plain arrays, so their operators are found by this
// directive rather than by argument-dependent lookup.
using namespace dirac;

namespace {

using dirac::CVector;
using dirac::Label;
using dirac::Matrix;

// The quark line of an ordering: the particle at its u end and at its ū end,
// and the momenta entering it at the u end (a) and from the gluon (k).
struct QuarkLine {
    int in, out;
    CVector a, k;
};

QuarkLine quark_line(const PhaseSpacePoint& point, Ordering ordering) {
    const auto v = [&](int i) { return dirac::complexify(point.p[i]); };
    const auto neg = [&](int i) { return Complex(-1.) * v(i); };
    switch (ordering) {
        case Ordering::quark_antiquark: return {0, 1, v(0), neg(4)};
        case Ordering::antiquark_quark: return {1, 0, v(1), neg(4)};
        case Ordering::quark_gluon: return {0, 4, v(0), v(1)};
        case Ordering::gluon_quark: return {1, 4, v(1), v(0)};
        case Ordering::antiquark_gluon: return {4, 0, neg(4), v(1)};
        case Ordering::gluon_antiquark: return {4, 1, neg(4), v(0)};
    }
    return {};
}

Matrix propagator(const CVector& p) { return (1. / dirac::dot(p, p)) * dirac::slash(p); }

}  // namespace

std::array<std::complex<double>, 32> reference_amplitudes(const PhaseSpacePoint& point, Ordering ordering,
                                                          int quark_code, const PhysicalOptions& options,
                                                          const dirac::Reference& reference) {
    return reference_amplitudes(point, ordering, quark_code,
                                polarisation_vectors(point, ordering, options, reference), reference);
}

std::array<std::complex<double>, 32> reference_amplitudes(const PhaseSpacePoint& point, Ordering ordering,
                                                          int quark_code,
                                                          const std::array<ComplexVector, 2>& polarisations,
                                                          const dirac::Reference& reference) {
    const dirac::SpinorBasis basis(reference);
    const QuarkLine line = quark_line(point, ordering);
    const CVector p_in = dirac::complexify(point.p[line.in]);
    const CVector p_out = dirac::complexify(point.p[line.out]);
    const CVector p2 = dirac::complexify(point.p[2]);
    const CVector p3 = dirac::complexify(point.p[3]);
    const CVector boson = p2 + p3;
    const Matrix first = propagator(line.a + line.k);   // gluon absorbed next to u(in)
    const Matrix second = propagator(line.a - boson);  // boson emitted next to u(in)

    const auto c = standard_model_couplings(quark_code);
    const double s = std::real(dirac::dot(boson, boson));
    const Complex dz = 1. / Complex(s - z_mass * z_mass, z_mass * z_width);
    const Complex da = 1. / s;
    // f(χq, χl), index 0 for left-handed (ω₋), 1 for right-handed (ω₊).
    const Complex quark_z[2] = {c[1], c[0]};
    const Complex muon_z[2] = {c[3], c[2]};
    Complex f[2][2];
    for (int q = 0; q < 2; ++q)
        for (int l = 0; l < 2; ++l) f[q][l] = quark_z[q] * muon_z[l] * dz + c[4] * c[5] * da;

    const Label chiralities[2] = {dirac::minus, dirac::plus};

    // Everything that does not depend on the row, by spinor label (index 0
    // for −, 1 for +) and chirality.
    dirac::RowSpinor ubar_out[2], ubar_2[2];
    dirac::Spinor u_in[2], u_3[2];
    for (int h = 0; h < 2; ++h) {
        ubar_out[h] = basis.ubar(chiralities[h], p_out);
        u_in[h] = basis.u(chiralities[h], p_in);
        ubar_2[h] = basis.ubar(chiralities[h], p2);
        u_3[h] = basis.u(chiralities[h], p3);
    }
    CVector muons[2][2][2];  // [h2][h3][χl]
    for (int h2 = 0; h2 < 2; ++h2)
        for (int h3 = 0; h3 < 2; ++h3)
            for (int l = 0; l < 2; ++l)
                muons[h2][h3][l] = dirac::current(ubar_2[h2], dirac::identity(), dirac::chiral(chiralities[l]), u_3[h3]);
    Matrix left[2][2], right[2][2];  // the two diagrams' factors around γ^μ, by [ε][χq]
    for (int e = 0; e < 2; ++e) {
        const Matrix epsilon = dirac::slash(polarisations[e]);
        for (int q = 0; q < 2; ++q) {
            const Matrix& omega_q = dirac::chiral(chiralities[q]);
            left[e][q] = epsilon * second;
            right[e][q] = omega_q * first * epsilon;
        }
    }

    const int g = gluon_particle(ordering);
    std::array<std::complex<double>, 32> out{};
    for (int n = 0; n < 32; ++n) {
        const auto bit = [n](int particle) { return (n >> particle) & 1; };
        const int e = bit(g);
        Complex amplitude = 0.;
        for (int q = 0; q < 2; ++q) {
            const Matrix& omega_q = dirac::chiral(chiralities[q]);
            const CVector current =
                dirac::current(ubar_out[bit(line.out)], dirac::identity(), right[e][q], u_in[bit(line.in)]) +
                dirac::current(ubar_out[bit(line.out)], left[e][q], omega_q, u_in[bit(line.in)]);
            for (int l = 0; l < 2; ++l) amplitude += f[q][l] * dirac::dot(current, muons[bit(2)][bit(3)][l]);
        }
        out[n] = c[6] * amplitude;
    }
    return out;
}

double reference_matrix_element(const PhaseSpacePoint& point, Ordering ordering, int quark_code,
                                const PhysicalOptions& options) {
    double sum = 0.;
    for (const auto& a : reference_amplitudes(point, ordering, quark_code, options)) sum += std::norm(a);
    return average_factor(ordering) * sum;
}

}  // namespace WEXMIR::standin
