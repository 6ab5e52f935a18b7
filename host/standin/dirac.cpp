// Dirac algebra for the physical stand-in host.
#include "host/standin/dirac.h"

#include <cmath>

namespace WEXMIR::standin::dirac {

namespace {

// Builds explicit 4×4 gamma matrices in the chiral representation, the vector, matrix and spinor
// products over them, and spinors for a given momentum and mass. The matrices sit in one shared
// constant table that the products and SpinorBasis read. Constructing a SpinorBasis turns the
// reference pair k0, k1 into two massless base spinors and their bars; u and ubar then apply p̸ +
// m to these and divide by eta. Vector components carry upper indices, time first, and this metric
// supplies the signs wherever an index is lowered.
constexpr double metric[4] = {1., -1., -1., -1.};

Matrix zero_matrix() { return Matrix{}; }

// The chiral representation: γ^0 = [[0, 1], [1, 0]], γ^i = [[0, σ^i], [−σ^i, 0]],
// γ5 = [[−1, 0], [0, 1]] in 2×2 blocks.
struct Gammas {
    Matrix g[4];
    Matrix g5;
    Matrix one;
    Matrix omega[2];  // [0] ω₋, [1] ω₊

    Gammas() {
        const Complex i(0., 1.);
        const Complex sigma[3][2][2] = {
            {{0., 1.}, {1., 0.}},
            {{0., -i}, {i, 0.}},
            {{1., 0.}, {0., -1.}},
        };
        for (Matrix& m : g) m = zero_matrix();
        for (int r = 0; r < 2; ++r) {
            g[0][r][r + 2] = 1.;
            g[0][r + 2][r] = 1.;
        }
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c) {
                    g[k + 1][r][c + 2] = sigma[k][r][c];
                    // The opposite sign in the lower block makes each spatial gamma square to −1,
                    // matching the metric; with equal signs it would square to +1.
                    g[k + 1][r + 2][c] = -sigma[k][r][c];
                }
        g5 = zero_matrix();
        one = zero_matrix();
        omega[0] = zero_matrix();
        omega[1] = zero_matrix();
        for (int r = 0; r < 4; ++r) {
            one[r][r] = 1.;
            g5[r][r] = r < 2 ? -1. : 1.;
            // ω∓ = (1 ∓ γ5)/2: in row 0, γ5 is −1, so ω₋ has 1 there and ω₊ has 0.
            omega[0][r][r] = r < 2 ? 1. : 0.;
            omega[1][r][r] = r < 2 ? 0. : 1.;
        }
    }
};

// A function-local static is built on first call, so callers in other units do not depend on the
// order of static initialisation.
const Gammas& gammas() {
    static const Gammas instance;
    return instance;
}

}  // namespace

CVector complexify(const RVector& p) { return {p[0], p[1], p[2], p[3]}; }

CVector conj(const CVector& p) { return {std::conj(p[0]), std::conj(p[1]), std::conj(p[2]), std::conj(p[3])}; }

CVector operator+(const CVector& a, const CVector& b) {
    CVector out;
    for (int mu = 0; mu < 4; ++mu) out[mu] = a[mu] + b[mu];
    return out;
}

CVector operator-(const CVector& a, const CVector& b) {
    CVector out;
    for (int mu = 0; mu < 4; ++mu) out[mu] = a[mu] - b[mu];
    return out;
}

CVector operator*(Complex factor, const CVector& a) {
    CVector out;
    for (int mu = 0; mu < 4; ++mu) out[mu] = factor * a[mu];
    return out;
}

// Bilinear, with no conjugation, so complex momenta stay analytic: (1, i, 0, 0) with itself gives
// 1 − i² = 2.
Complex dot(const CVector& a, const CVector& b) {
    Complex s = 0.;
    for (int mu = 0; mu < 4; ++mu) s += metric[mu] * a[mu] * b[mu];
    return s;
}

double dot(const RVector& a, const RVector& b) {
    double s = 0.;
    for (int mu = 0; mu < 4; ++mu) s += metric[mu] * a[mu] * b[mu];
    return s;
}

const Matrix& gamma(int mu) { return gammas().g[mu]; }
const Matrix& gamma5() { return gammas().g5; }
const Matrix& identity() { return gammas().one; }
// The comparison picks the index, so the numeric values of the labels do not matter here.
const Matrix& chiral(Label lambda) { return gammas().omega[lambda == plus]; }

Matrix slash(const CVector& p) {
    Matrix out{};
    for (int mu = 0; mu < 4; ++mu) {
        // The gammas have upper indices, so p must be lowered first: p = (1, 0, 0, 1) gives γ^0 −
        // γ^3.
        const Complex lowered = metric[mu] * p[mu];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) out[r][c] += gamma(mu)[r][c] * lowered;
    }
    return out;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 4; ++c) out[r][c] += a[r][k] * b[k][c];
    return out;
}

Matrix operator+(const Matrix& a, const Matrix& b) {
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[r][c] = a[r][c] + b[r][c];
    return out;
}

Matrix operator-(const Matrix& a, const Matrix& b) {
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[r][c] = a[r][c] - b[r][c];
    return out;
}

Matrix operator*(Complex factor, const Matrix& a) {
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[r][c] = factor * a[r][c];
    return out;
}

Spinor operator*(const Matrix& a, const Spinor& u) {
    Spinor out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[r] += a[r][c] * u[c];
    return out;
}

RowSpinor operator*(const RowSpinor& ubar, const Matrix& a) {
    RowSpinor out{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out[c] += ubar[r] * a[r][c];
    return out;
}

// Nothing is conjugated here; the row spinor must already be a bar.
Complex operator*(const RowSpinor& ubar, const Spinor& u) {
    Complex s = 0.;
    for (int r = 0; r < 4; ++r) s += ubar[r] * u[r];
    return s;
}

Matrix outer(const Spinor& u, const RowSpinor& ubar) {
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[r][c] = u[r] * ubar[c];
    return out;
}

CVector current(const RowSpinor& ubar, const Spinor& u) {
    CVector out;
    for (int mu = 0; mu < 4; ++mu) out[mu] = (ubar * gamma(mu)) * u;
    return out;
}

// The matrices are absorbed into the outer spinors once, then each component is ū·left·γ^μ·right·u
// with μ upper.
CVector current(const RowSpinor& ubar, const Matrix& left, const Matrix& right, const Spinor& u) {
    const RowSpinor l = ubar * left;
    const Spinor r = right * u;
    CVector out;
    for (int mu = 0; mu < 4; ++mu) out[mu] = (l * gamma(mu)) * r;
    return out;
}

Reference default_reference() {
    // k0 = (1, n) with n a unit vector off every axis; k1 = (0, m) with m a
    // unit vector orthogonal to n.
    const double n[3] = {1. / std::sqrt(14.), 2. / std::sqrt(14.), 3. / std::sqrt(14.)};
    // m = (3, 0, −1)/√10 is orthogonal to (1, 2, 3).
    const double m[3] = {3. / std::sqrt(10.), 0., -1. / std::sqrt(10.)};
    // The pair meets k0² = 1 − 14/14 = 0, k0·k1 = 0 and k1² = −1. The spinor construction relies
    // on all three.
    return {{1., n[0], n[1], n[2]}, {0., m[0], m[1], m[2]}};
}

SpinorBasis::SpinorBasis(const Reference& reference) : reference_(reference) {
    const RVector& k = reference_.k0;
    // u₋(k0) = (ξ, 0) in the chiral representation, with ξξ† = k⁰ − k·σ, the
    // upper-right block of ω₋k̸0.  That block has rank one; ξ is its column
    // of the larger diagonal element, divided by that element's square root.
    const Complex i(0., 1.);
    const Complex block[2][2] = {
        {k[0] - k[3], -(k[1] - i * k[2])},
        {-(k[1] + i * k[2]), k[0] + k[3]},
    };
    // Taking the larger diagonal avoids dividing by zero when k0 lies along the z axis: (1, 0, 0,
    // 1) has diagonal 0 and 2, so column 1 is used. The default reference gives about 0.20 and
    // 1.80, also column 1.
    const int col = std::abs(block[0][0]) >= std::abs(block[1][1]) ? 0 : 1;
    const double norm = std::sqrt(std::real(block[col][col]));
    Spinor minus_spinor{};
    minus_spinor[0] = block[0][col] / norm;
    minus_spinor[1] = block[1][col] / norm;
    // ū = u†γ0; k0 is real, so this is also the analytic bar.
    RowSpinor minus_bar{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) minus_bar[c] += std::conj(minus_spinor[r]) * gamma(0)[r][c];

    const Matrix k1 = slash(complexify(reference_.k1));
    basis_[0] = minus_spinor;
    basis_bar_[0] = minus_bar;
    // An odd number of gammas flips chirality, so k̸1 turns the minus spinor into the plus one.
    // With k0·k1 = 0 and k1² = −1, its outer product with the bar below is ω₊k̸0, normalised like
    // the minus one.
    basis_[1] = k1 * minus_spinor;
    basis_bar_[1] = minus_bar * k1;
}

// The square root is complex, so a negative product gives an imaginary value instead of NaN. It
// must not vanish, since u and ubar divide by it; p = (1, 0, 0, 0) with the default k0 gives √2.
Complex SpinorBasis::eta(const CVector& p) const { return std::sqrt(2. * dot(complexify(reference_.k0), p)); }

Spinor SpinorBasis::u(Label lambda, const CVector& p, Complex m) const {
    const Matrix pm = slash(p) + m * identity();
    // The base spinor has the opposite label because p̸ flips chirality: the p̸ part ends up with
    // chirality lambda, and the mass term keeps the opposite one.
    const Spinor raw = pm * basis(lambda == minus ? plus : minus);
    const Complex e = eta(p);
    Spinor out;
    for (int r = 0; r < 4; ++r) out[r] = raw[r] / e;
    return out;
}

// Built from p and m as given, without conjugating them, so for complex input it is not the Dirac
// adjoint of u. Both divide by the same eta, and for p² = m² the sum of u·ū over the two labels is
// p̸ + m.
RowSpinor SpinorBasis::ubar(Label lambda, const CVector& p, Complex m) const {
    const Matrix pm = slash(p) + m * identity();
    const RowSpinor raw = basis_bar(lambda == minus ? plus : minus) * pm;
    const Complex e = eta(p);
    RowSpinor out;
    for (int c = 0; c < 4; ++c) out[c] = raw[c] / e;
    return out;
}

}  // namespace WEXMIR::standin::dirac
