// The host's spinor-function store.  The library reads only the four spinor
// tables, which stand first and in this order; everything after them is the
// stand-in host's own.
#pragma once

#include <functional>

#include "host/Complex.h"

namespace WEXMIR {

class Basic_Sfuncs {
public:
    Complex* A;   // vector table A[i]
    Complex* B;   // vector table B[i]
    Complex** C;  // pair table C[i][j]
    Complex** D;  // pair table D[i][j]

    // The propagator value that Basic_Pfunc::Pcalc returns for a flavour code
    // and a propagator momentum.  Replaceable, so that a host can compute it
    // and a test can choose, record or fail it.  Until set, it returns 0.
    std::function<Complex(int flavour, int momentum)> propagator;

    // Vector numbers 0 to 9: particles 0-4, propagator momenta 5-7,
    // polarisation vectors 8 and 9.
    static constexpr int vectors = 10;

    // Owns zeroed tables for every vector number.
    Basic_Sfuncs();
    ~Basic_Sfuncs();
    Basic_Sfuncs(const Basic_Sfuncs&) = delete;
    Basic_Sfuncs& operator=(const Basic_Sfuncs&) = delete;

    // Every element of the four tables back to 0+0i.
    void clear();

private:
    Complex a_[vectors]{};
    Complex b_[vectors]{};
    Complex c_[vectors][vectors]{};
    Complex d_[vectors][vectors]{};
    Complex* c_rows_[vectors];
    Complex* d_rows_[vectors];
};

}  // namespace WEXMIR
