// What the tests share: the amplitude library loaded as a host loads it, a
// view of a process object's members, host stores filled to order, random
// phase-space points, term tables set to order and the comparisons the
// tests make.
#pragma once

#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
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
// for its i-th call since the last reset of the log (calls.clear()); with no
// answers it answers 0, as the store's own propagator does until it is set.
void record_and_answer(Basic_Sfuncs& store, PcalcLog& log, std::vector<Complex> answers);

// The five parts of a process object through which it may be deleted.
enum class Base { values, zfunc, xfunc, pfunc, func };
inline constexpr Base every_base[] = {Base::values, Base::zfunc, Base::xfunc, Base::pfunc, Base::func};
// Deletes the object through a pointer to that part.
void delete_through(Values* object, Base part);

// Both columns of all 32 rows, evaluated in order.
std::vector<Complex> all_columns(Values& object);

// The same bits in both parts: signed zeros and NaN payloads count.
bool same_bits(Complex a, Complex b);

// |got - want| within 1e-12 of the largest of 1, |want| and scale; scale is
// the size of the summands behind want, where they cancel.
testing::AssertionResult agrees(Complex got, Complex want, double scale = 0.);

// z · z.
inline Complex sq(Complex z) { return z * z; }

// The helicity label of particle k in row n: bit k of n.
int label(int n, int k);
// A row whose two muon labels (particles 2 and 3) differ is empty.
bool empty_row(int n);
// The 16 non-empty rows, in ascending order.
std::vector<int> non_empty_rows();
// Column m of row n in what all_columns returns.
Complex column(const std::vector<Complex>& columns, int n, int m);

// Every name with every suffix, names outermost: {a, b} with {"", "__E1"}
// gives a, a__E1, b, b__E1.
std::vector<std::string> with_suffixes(const std::vector<std::string>& names, const std::vector<std::string>& suffixes);
// The flavour code of the quarks of a class: 2 for u, 1 for d.
int quark_code(const std::string& class_name);
// The Pcalc calls of one Calculate(), in order: the Z boson (23) and the
// photon (22) on the boson momentum, then the quark on the momentum of P0
// and on momentum 7.
std::vector<std::pair<int, int>> pcalc_calls(int quark, int boson_momentum, int p0_momentum);

// One phase-space point: spinor tables and couplings from fill_random and
// random_couplings with the point's seed, and a Pcalc that answers the four
// calls of each Calculate() with `answers` (PZ, PA, P0, P1).  The store's
// Pcalc refers to the log, so a point stays where it was made.
struct Point {
    Basic_Sfuncs store;
    std::vector<Complex> couplings;
    std::vector<Complex> answers;
    PcalcLog log;

    // Answers drawn at random from the seed as well.
    explicit Point(unsigned seed);
    Point(unsigned seed, std::vector<Complex> answers);

    // Every table element, coupling and Pcalc answer 1 from now on.
    void every_input_one();

    // A new object of the named class with the point's couplings set;
    // nullptr when the library has no such class.
    std::unique_ptr<Values> object(const std::string& class_name);
    // Calculate() with the log cleared, so that the answers start again at PZ.
    void calculate(Values& object);
    // calculate(), then a copy of the first size term entries.
    std::vector<Complex> table(Values& object, int size);

    Complex A(int i) const { return store.A[i]; }
    Complex B(int i) const { return store.B[i]; }
    // B-tilde: table B with element 0 negated, as the Z- and X-function forms read it.
    Complex Bt(int i) const { return i == 0 ? -store.B[0] : store.B[i]; }
    Complex C(int i, int j) const { return store.C[i][j]; }
    Complex D(int i, int j) const { return store.D[i][j]; }
    Complex c(int k) const { return couplings[k]; }
};

// point.object(class_name) after one point.calculate(); nullptr when the
// library has no such class.
std::unique_ptr<Values> calculated(const std::string& class_name, Point& point);

// A copy of the first size entries of an object's term table.
std::vector<Complex> entries(Values& object, int size);
// size seeded random entries with parts in [-2, 2].
std::vector<Complex> random_table(int size, unsigned seed);
// Puts the table into the object's term entries and clears its row flags,
// so that the next Evaluate of each row builds it from these entries.
void set_table(Values& object, const std::vector<Complex>& table);
// The same with entry k set to value(k); returns the table set.
std::vector<Complex> set_table(Values& object, int size, const std::function<Complex(int)>& value);
// all_columns with every row rebuilt from what the term table holds now.
std::vector<Complex> rebuilt_columns(Values& object);
// Graph columns as (row, column) pairs.
using ColumnSet = std::set<std::pair<int, int>>;
// Entry by entry: the columns that change when that entry of a random term
// table changes and every row is rebuilt.
std::vector<ColumnSet> columns_reached(Values& object, int size, unsigned seed);

// The rows of an entry's Reach name column 0, column 1 or both of them.
enum ReadIn { in_column0 = 1, in_column1 = 2, in_both = 3 };
struct Reach {
    int entry;
    ReadIn columns;
    std::vector<int> rows;
};
// Entry by entry, the columns that the list says read it; none for an entry
// the list does not name.
std::vector<ColumnSet> columns_reading(int size, const std::vector<Reach>& reads);

// A row term that a gluon-emitter variant adds to a column of its plain
// shape: sign · T[boson] · T[x] in row `row`, column `column`, numbered as
// the variant's entries.
struct AddedTerm {
    int row, column, sign, boson, x;
};
// Every column of the variant against the same column of a plain object
// calculated at the same inputs: they differ by P_c times the signed sum of
// the column's added terms, read from the variant's term table, whose quark
// propagator entries are p0 and p1.
void expect_plain_columns_plus_added_terms(Values& plain, Values& emitter, int p0, int p1,
                                           const std::vector<AddedTerm>& added);

// Table D made equal to table C, element for element.
void make_d_equal_c(Basic_Sfuncs& store);

// A term entry and its value written out from a point's inputs.
using Formula = std::function<Complex(const Point&)>;
struct EntryCase {
    int entry;
    Formula value;
};
// The couplings a Z-function member is written with: the Z-boson member
// reads c0 to c3, its photon member c4 in place of c0 and c1 and c5 in place
// of c2 and c3.
struct ZCouplings {
    Complex c0, c1, c2, c3;
};
using ZFormula = std::function<Complex(const Point&, const ZCouplings&)>;

// The entries of the Z-function group whose Z-boson member is z: the photon
// member and the boson sum follow it, z + 1 and z + 2, except in the group
// that opens every table, T3, PZ = T4, T5, PA = T6, T7.
struct GroupEntries {
    int zboson, photon, sum;
};
GroupEntries group_entries(int z);
// A Z-function group from the formula of its members, with its boson sum
// T[zboson]·PZ + T[photon]·PA.
std::vector<EntryCase> z_group(int z, ZFormula member);

// The propagator entries: PZ at 4, PA at 6, P0 and P1 at the given entries.
std::vector<EntryCase> propagator_entries(int p0, int p1);
// The lists one after the other.
std::vector<EntryCase> joined(std::initializer_list<std::vector<EntryCase>> lists);
// Every listed entry of the object's term table agrees with its formula at
// the point.
void expect_entries(Values& object, const Point& point, const std::vector<EntryCase>& cases);

}  // namespace wexmir::test
