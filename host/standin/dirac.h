// Dirac algebra for the physical stand-in host: explicit 4×4 gamma matrices
// in the chiral (Weyl) representation, complex four-vectors, and the massless
// and massive spinors built from two fixed reference vectors.
//
// Spinor convention.  k0 is light-like and k1 space-like with k1² = −1 and
// k0·k1 = 0.  The basis spinors obey u₋(k0)ū₋(k0) = ω₋k̸0 and
// u₊(k0) = k̸1 u₋(k0), ω± = (1 ± γ5)/2.  For any vector p (complex allowed)
// with mass m (m² = p²):
//     η_p = √(2 k0·p),   u_λ(p) = (p̸ + m) u₋λ(k0) / η_p,
//     ū_λ(p) = ū₋λ(k0) (p̸ + m) / η_p,
// the bar taken analytically (no complex conjugation), so that the same
// formulas serve complex polarisation vectors.  The square roots are the
// principal ones; every product the library forms holds η_p in pairs, so the
// branch does not show in any amplitude.
#pragma once

#include <array>
#include <complex>

namespace WEXMIR::standin::dirac {

using Complex = std::complex<double>;
// Contravariant components (E, px, py, pz); metric (+, −, −, −).
using CVector = std::array<Complex, 4>;
using RVector = std::array<double, 4>;
// A column spinor and a row spinor (the bar of a column spinor).
using Spinor = std::array<Complex, 4>;
using RowSpinor = std::array<Complex, 4>;
using Matrix = std::array<std::array<Complex, 4>, 4>;

// Spinor labels.
enum Label : int { minus = -1, plus = +1 };

CVector complexify(const RVector& p);
CVector conj(const CVector& p);
CVector operator+(const CVector& a, const CVector& b);
CVector operator-(const CVector& a, const CVector& b);
CVector operator*(Complex factor, const CVector& a);
// Minkowski product, bilinear (no conjugation).
Complex dot(const CVector& a, const CVector& b);
double dot(const RVector& a, const RVector& b);

// γ^μ, μ = 0..3, and γ5 = iγ0γ1γ2γ3.
const Matrix& gamma(int mu);
const Matrix& gamma5();
const Matrix& identity();
// ω₋ = (1 − γ5)/2 for minus, ω₊ = (1 + γ5)/2 for plus.
const Matrix& chiral(Label lambda);
// p̸ = γ^μ p_μ.
Matrix slash(const CVector& p);

Matrix operator*(const Matrix& a, const Matrix& b);
Matrix operator+(const Matrix& a, const Matrix& b);
Matrix operator-(const Matrix& a, const Matrix& b);
Matrix operator*(Complex factor, const Matrix& a);
Spinor operator*(const Matrix& a, const Spinor& u);
RowSpinor operator*(const RowSpinor& ubar, const Matrix& a);
Complex operator*(const RowSpinor& ubar, const Spinor& u);
// The outer product u ū.
Matrix outer(const Spinor& u, const RowSpinor& ubar);

// ū γ^μ u as a contravariant four-vector.
CVector current(const RowSpinor& ubar, const Spinor& u);
// ū Γ^μ u for Γ^μ = left γ^μ right, contravariant.
CVector current(const RowSpinor& ubar, const Matrix& left, const Matrix& right, const Spinor& u);

struct Reference {
    RVector k0;  // light-like
    RVector k1;  // k1² = −1, k0·k1 = 0
};

// A fixed pair in a direction that no beam or coordinate axis takes.
Reference default_reference();

// The spinors of every vector, built on one pair of reference vectors.
class SpinorBasis {
public:
    explicit SpinorBasis(const Reference& reference = default_reference());

    const Reference& reference() const { return reference_; }
    // The basis spinors u_λ(k0) and their bars.
    const Spinor& basis(Label lambda) const { return basis_[lambda == plus]; }
    const RowSpinor& basis_bar(Label lambda) const { return basis_bar_[lambda == plus]; }

    // η_p = √(2 k0·p).
    Complex eta(const CVector& p) const;
    // u_λ(p) and ū_λ(p) for a vector p of mass m.
    Spinor u(Label lambda, const CVector& p, Complex m = 0.) const;
    RowSpinor ubar(Label lambda, const CVector& p, Complex m = 0.) const;

private:
    Reference reference_;
    Spinor basis_[2];        // [0] u₋(k0), [1] u₊(k0)
    RowSpinor basis_bar_[2];  // [0] ū₋(k0), [1] ū₊(k0)
};

}  // namespace WEXMIR::standin::dirac
