// The host's complex number: two 64-bit floating-point values, real part first.
#pragma once

#include <complex>

namespace WEXMIR {
using Complex = std::complex<double>;
}
