// The stand-in host's spinor-function store: fixed tables for vector numbers 0 to 9.
#include "host/Basic_Sfuncs.h"

namespace WEXMIR {

Basic_Sfuncs::Basic_Sfuncs() : A(a_), B(b_), C(c_rows_), D(d_rows_) {
    for (int i = 0; i < vectors; ++i) {
        c_rows_[i] = c_[i];
        d_rows_[i] = d_[i];
    }
}

Basic_Sfuncs::~Basic_Sfuncs() = default;

void Basic_Sfuncs::clear() {
    for (int i = 0; i < vectors; ++i) {
        a_[i] = b_[i] = Complex(0., 0.);
        for (int j = 0; j < vectors; ++j) c_[i][j] = d_[i][j] = Complex(0., 0.);
    }
}

}  // namespace WEXMIR
