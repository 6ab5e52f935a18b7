// What the tests share: the amplitude library loaded as a host loads it, a
// view of a process object's members, and host stores filled to order.
#pragma once

#include <complex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Basic_Sfuncs.h"
#include "host/Values.h"

namespace wexmir::test {

using WEXMIR::Basic_Sfuncs;
using WEXMIR::Complex;
using WEXMIR::Values;

// The amplitude library, opened once per test program with dlopen.
void* library();

// The Getter_ factory of the named class, found by dlsym; nullptr when the
// library has none.
using Factory = Values* (*)(Basic_Sfuncs*);
Factory factory(const std::string& class_name);

// A new object of the named class from its Getter_ factory, found by dlsym;
// nullptr when the library has no such factory.
Values* make(const std::string& class_name, Basic_Sfuncs* store);
std::unique_ptr<Values> make_unique(const std::string& class_name, Basic_Sfuncs* store);

// The five members of a process object, read through the layout that every
// class shares: the four base parts' table pointers, then term table, flavour
// codes, couplings, amplitude rows and row flags.
struct ObjectView {
    explicit ObjectView(Values* object);
    Complex* terms;
    int* flavours;
    Complex* couplings;
    Complex** rows;
    int* row_flags;
};

// Every element of A and B (vectors 0..9) and of C and D (pairs i != j)
// set to a seeded random value with parts in [-2, 2].
void fill_random(Basic_Sfuncs& store, unsigned seed);
// Every element of the four tables equal to value (diagonals included).
void fill_constant(Basic_Sfuncs& store, Complex value);
// Eight seeded random couplings with parts in [-2, 2].
std::vector<Complex> random_couplings(unsigned seed);

// The Pcalc calls a store has seen, as (flavour, momentum).
struct PcalcLog {
    std::vector<std::pair<int, int>> calls;
};
// Makes the store's propagator log every call and answer answers[i % size]
// for its i-th call since the last reset of the log (calls.clear()).
void record_and_answer(Basic_Sfuncs& store, PcalcLog& log, std::vector<Complex> answers);

// Both columns of all 32 rows, evaluated in order.
std::vector<Complex> all_columns(Values& object);

}  // namespace wexmir::test
