/*
 * Creates, frees and resets a process object's arrays; Members is passed by value but holds
 * references, so assignments here change the object's own pointers.
 */
#include "framework/frame.h"

namespace WEXMIR::frame {

void allocate(Members m, int size) {
    try {
        m.flavours = new int[3]();
        m.couplings = new Complex[couplings]();
        m.terms = new Complex[size]();
        m.rows = new Complex*[rows]();  // all null until each row exists
        for (int n = 0; n < rows; ++n) m.rows[n] = new Complex[2]();
        m.row_flags = new int[rows]();
    } catch (...) {
        // If an allocation fails midway, the members not reached are still null, which release()
        // tolerates.
        release(m);
        throw;
    }
}

void release(Members m) noexcept {
    delete[] m.terms;
    delete[] m.flavours;
    delete[] m.couplings;
    delete[] m.row_flags;
    // Unlike delete[], the loop would dereference a null m.rows.
    if (m.rows) {
        for (int n = 0; n < rows; ++n) delete[] m.rows[n];
        delete[] m.rows;
    }
    // Nulling makes a repeated release harmless.
    m.terms = nullptr;
    m.flavours = nullptr;
    m.couplings = nullptr;
    m.row_flags = nullptr;
    m.rows = nullptr;
}

// Writes without null checks, so allocate() must have succeeded with size at least 1.
void set_couplings(Members m, const std::vector<Complex>& v, int quark_code) noexcept {
    m.flavours[0] = 23;
    m.flavours[1] = 22;
    m.flavours[2] = quark_code;
    // With ten values in v, given is 8 and the last two are ignored.
    const std::size_t given = v.size() < couplings ? v.size() : couplings;
    for (std::size_t i = 0; i < couplings; ++i) m.couplings[i] = i < given ? v[i] : Complex(0., 0.);
    for (int n = 0; n < rows; ++n) m.rows[n][0] = m.rows[n][1] = Complex(0., 0.);
    m.terms[0] = Complex(0., 0.);
}

}  // namespace WEXMIR::frame
