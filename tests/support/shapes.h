// The twelve shapes of the 48 classes and the catalogue of classes, written
// down here for the tests independently of the library's own shape tables:
// term-table sizes, propagator calls and entries, the entries a Calculate()
// never writes, and every helicity row as the list of its row terms.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace wexmir::test {

// A list of at most N items that a constant expression can build, so that
// the tables below are in place before any other initialisation runs.
template <class T, int N>
struct SmallList {
    int count = 0;
    T item[N] = {};

    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> list) {
        for (const T& x : list) item[count++] = x;
    }
    constexpr const T* begin() const { return item; }
    constexpr const T* end() const { return item + count; }
    constexpr int size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](int i) const { return item[i]; }
    constexpr bool contains(const T& x) const {
        for (const T& y : *this)
            if (y == x) return true;
        return false;
    }
};

// One row term: sign · T[boson] · T[x], a boson sum times an X-function entry.
struct RowTerm {
    int sign = 0;
    int boson = 0;
    int x = 0;
};
// The row terms of one graph column; none for a column its builder never writes.
using ColumnTerms = SmallList<RowTerm, 2>;

// A non-empty helicity row: the terms of column 0 and of column 1.
struct RowTerms {
    int row = 0;
    ColumnTerms column[2] = {};

    constexpr RowTerms() = default;
    constexpr RowTerms(int n, ColumnTerms column0, ColumnTerms column1) : row(n), column{column0, column1} {}
};

struct Shape {
    const char* name;
    int size;                         // term-table size
    int gluon;                        // particle index of the gluon
    int boson_momentum, p0_momentum;  // propagator momenta of PZ and PA, and of P0
    int p0, p1;                       // entries of the quark propagators of columns 0 and 1
    SmallList<int, 16> never_written;
    SmallList<RowTerms, 16> rows;  // the 16 non-empty rows, ascending

    // The terms of column m of row n; none for an empty row.
    const ColumnTerms& terms(int n, int m) const;
    // The column is never written: an empty row, or a column without terms.
    bool unwritten(int n, int m) const { return terms(n, m).empty(); }
    // The quark propagator entry of column m.
    int propagator(int m) const { return m == 0 ? p0 : p1; }
};

// Where the entries of a plain table stand in the gluon-emitter table of the
// same ordering.  The variant inserts entries of its own (and in q g and q̄ g
// leaves out two), so plain entry k moves up by the shift of the last step at
// or below k.
struct Renumbering {
    struct Step {
        int from, shift;
    };
    int plain_size;
    std::vector<Step> steps;  // ascending in from, the first from 0

    int operator()(int plain) const;
    // The plain entry that stands at `emitter` in the variant, or -1.
    int plain_of(int emitter) const;
};

// q q̄, q̄ q, q g, g q, q̄ g and g q̄: the plain shape and the gluon-emitter variant of each.
extern const Shape qqbar, qqbar_ge, qbarq, qbarq_ge, qg, qg_ge, gq, gq_ge, qbarg, qbarg_ge, gqbar, gqbar_ge;

struct Class {
    std::string name;
    const Shape* shape;
    int quark;
    std::string same_as;  // the plain class a quark-emitter copy must equal
    std::string twin;     // the class of the other quark flavour and the same suffix
};

// The 48 classes: per ordering the d and u plain classes, each followed by
// its __E0, __E1 and __E4 classes.
const std::vector<Class>& classes();
// Test parameters print as the class name.
void PrintTo(const Class& c, std::ostream* os);

}  // namespace wexmir::test
