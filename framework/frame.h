// The lifecycle that every process class shares: its arrays, their
// allocation and release, and the coupling set-up.  Written once here and
// called from each class's constructor, destructor and SetCouplFlav.
#pragma once

#include <vector>

#include "host/Complex.h"

// Internal to the library: nothing here is exported from it.
#pragma GCC visibility push(hidden)

namespace WEXMIR::frame {

inline constexpr int rows = 32;
inline constexpr int couplings = 8;

// The five members of a process object, by reference.
struct Members {
    Complex*& terms;
    int*& flavours;
    Complex*& couplings;
    Complex**& rows;
    int*& row_flags;
};

// The 37 array allocations, in the order flavour codes, couplings, term
// table (size entries), array of row pointers, rows 0 to 31, row flags;
// everything zeroed.  If one of them throws, the arrays allocated so far are
// released and the exception passes on.  The members must hold null on entry.
void allocate(Members m, int size);

// Releases the term table, the flavour codes, the couplings and the row
// flags, then rows 0 to 31 and the array of row pointers; a member that holds
// no array is skipped.
void release(Members m) noexcept;

// Flavour codes 23, 22 and the quark code; couplings c0..c7 from v (those
// that v lacks become 0); both columns of every row and term entry 0 zeroed.
void set_couplings(Members m, const std::vector<Complex>& v, int quark_code) noexcept;

}  // namespace WEXMIR::frame

#pragma GCC visibility pop
