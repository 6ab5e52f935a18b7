/*
 * Builds process objects from the loaded library, feeds them chosen inputs and compares their term
 * tables and columns with expected values. A Point owns the inputs: its store answers propagator
 * calls from a list indexed by the length of the log, and its object() and calculate() tie an
 * object to them. ObjectView gives raw access to an object's tables, through which other helpers
 * replace term entries and clear the row flags before evaluating again.
 */
#include "tests/support/support.h"

#include "host/Basic_Func.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace wexmir::test {

void* library() {
    static void* handle = [] {
        // RTLD_NOW resolves the library's undefined functions here, so a missing one fails at load
        // and not in the middle of a test. RTLD_LOCAL keeps its symbols out of the global lookup,
        // which leaves dlsym on this handle as the way to them.
        void* h = dlopen(WEXMIR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            std::fprintf(stderr, "cannot load %s: %s\n", WEXMIR_LIBRARY, dlerror());
            std::abort();
        }
        return h;
    }();
    return handle;
}

Factory factory(const std::string& class_name) {
    return reinterpret_cast<Factory>(dlsym(library(), ("Getter_" + class_name).c_str()));
}

Values* make(const std::string& class_name, Basic_Sfuncs* store) {
    const Factory f = factory(class_name);
    return f ? f(store) : nullptr;
}

std::unique_ptr<Values> make_unique(const std::string& class_name, Basic_Sfuncs* store) {
    return std::unique_ptr<Values>(make(class_name, store));
}

ObjectView::ObjectView(Values* object) {
    // Values, Basic_Zfunc, Basic_Xfunc and Basic_Pfunc hold one table pointer
    // each; the five members follow them in declaration order.
    auto* member = reinterpret_cast<void**>(object) + 4;
    // The pointers are read once, when the view is made. With 8-byte pointers the term table's
    // pointer stands at byte 32 of the object.
    terms = static_cast<Complex*>(member[0]);
    flavours = static_cast<int*>(member[1]);
    couplings = static_cast<Complex*>(member[2]);
    rows = static_cast<Complex**>(member[3]);
    row_flags = static_cast<int*>(member[4]);
}

namespace {
Complex draw(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> part(-2.0, 2.0);
    // The real part is drawn in a statement of its own because C++ leaves the evaluation order of
    // function arguments open; two draws in one argument list could swap the parts between
    // compilers.
    const double re = part(rng);
    return Complex(re, part(rng));
}
}  // namespace

void fill_random(Basic_Sfuncs& store, unsigned seed) {
    std::mt19937_64 rng(seed);
    for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
        store.A[i] = draw(rng);
        store.B[i] = draw(rng);
        for (int j = 0; j < Basic_Sfuncs::vectors; ++j) {
            // Diagonal elements take no draw from the generator, so changing this condition or the
            // order of the draws changes all later values of a seed.
            store.C[i][j] = i == j ? Complex(0., 0.) : draw(rng);
            store.D[i][j] = i == j ? Complex(0., 0.) : draw(rng);
        }
    }
}

void fill_constant(Basic_Sfuncs& store, Complex value) {
    for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
        store.A[i] = store.B[i] = value;
        for (int j = 0; j < Basic_Sfuncs::vectors; ++j) store.C[i][j] = store.D[i][j] = value;
    }
}

std::vector<Complex> random_couplings(unsigned seed) {
    // The changed seed starts the generator elsewhere than in fill_random; with the plain seed the
    // first two couplings would equal A[0] and B[0] of the same point.
    std::mt19937_64 rng(seed ^ 0x9e3779b97f4a7c15ULL);
    std::vector<Complex> c(8);
    for (Complex& z : c) z = draw(rng);
    return c;
}

void record_and_answer(Basic_Sfuncs& store, PcalcLog& log, std::vector<Complex> answers) {
    // The closure refers to the caller's log, which must outlive its use by the store, but keeps
    // its own answers, so later changes to the caller's vector do not reach it.
    store.propagator = [&log, answers = std::move(answers)](int flavour, int momentum) {
        // The index is the log's length before this call is appended. With four answers, a fifth
        // call without a reset gets answers[0] again.
        const Complex answer =
            answers.empty() ? Complex(0., 0.) : answers[log.calls.size() % answers.size()];
        log.calls.emplace_back(flavour, momentum);
        return answer;
    };
}

// Each cast yields the address of that base part, so deletion starts from a different pointer and
// relies on that part's virtual destructor. A failed cast gives null, and deleting null does
// nothing.
void delete_through(Values* object, Base part) {
    switch (part) {
        case Base::values: delete object; break;
        case Base::zfunc: delete dynamic_cast<WEXMIR::Basic_Zfunc*>(object); break;
        case Base::xfunc: delete dynamic_cast<WEXMIR::Basic_Xfunc*>(object); break;
        case Base::pfunc: delete dynamic_cast<WEXMIR::Basic_Pfunc*>(object); break;
        case Base::func: delete dynamic_cast<WEXMIR::Basic_Func*>(object); break;
    }
}

std::vector<Complex> all_columns(Values& object) {
    std::vector<Complex> out;
    // Rows run outermost, which puts column m of row n at index 2n + m; column() relies on this
    // order.
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m) out.push_back(object.Evaluate(m, n));
    return out;
}

bool same_bits(Complex a, Complex b) { return std::memcmp(&a, &b, sizeof a) == 0; }

testing::AssertionResult agrees(Complex got, Complex want, double scale) {
    // The tolerance is absolute up to size 1 and relative above it: a want of 1000 allows 1e-9. A
    // NaN in got or want makes the comparison below false and so fails.
    const double tolerance = 1e-12 * std::max({1.0, std::abs(want), scale});
    if (std::abs(got - want) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << got << ", want " << want << ", off by " << std::abs(got - want);
}

int label(int n, int k) { return (n >> k) & 1; }

// Row 4 (binary 00100) has labels 1 and 0 for particles 2 and 3 and is empty; row 12 (01100) has 1
// and 1 and is not.
bool empty_row(int n) { return label(n, 2) != label(n, 3); }

std::vector<int> non_empty_rows() {
    std::vector<int> rows;
    for (int n = 0; n < 32; ++n)
        if (!empty_row(n)) rows.push_back(n);
    return rows;
}

Complex column(const std::vector<Complex>& columns, int n, int m) { return columns[2 * n + m]; }

std::vector<std::string> with_suffixes(const std::vector<std::string>& names, const std::vector<std::string>& suffixes) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        for (const std::string& suffix : suffixes) out.push_back(name + suffix);
    return out;
}

// A name without "__u" counts as d, whatever else it holds.
int quark_code(const std::string& class_name) { return class_name.find("__u") != std::string::npos ? 2 : 1; }

std::vector<std::pair<int, int>> pcalc_calls(int quark, int boson_momentum, int p0_momentum) {
    return {{23, boson_momentum}, {22, boson_momentum}, {quark, p0_momentum}, {quark, 7}};
}

namespace {
std::vector<Complex> random_answers(unsigned seed) {
    // The offset keeps the answers apart from the point's own couplings, though they equal the
    // first four couplings of the point whose seed is 500 higher.
    std::vector<Complex> answers = random_couplings(seed + 500);
    answers.resize(4);
    return answers;
}
}  // namespace

Point::Point(unsigned seed) : Point(seed, random_answers(seed)) {}

Point::Point(unsigned seed, std::vector<Complex> given)
    : couplings(random_couplings(seed)), answers(std::move(given)) {
    fill_random(store, seed);
    // The store gets a copy of the answers, so assigning to the member alone does not change what
    // the propagator returns.
    record_and_answer(store, log, answers);
}

void Point::every_input_one() {
    fill_constant(store, Complex(1., 0.));
    couplings.assign(8, Complex(1., 0.));
    answers.assign(4, Complex(1., 0.));
    // Registering again replaces the closure that still holds the old answers. Couplings are
    // handed over in object(), so call this before making the object.
    record_and_answer(store, log, answers);
}

std::unique_ptr<Values> Point::object(const std::string& class_name) {
    std::unique_ptr<Values> o = make_unique(class_name, &store);
    if (o) o->SetCouplFlav(couplings);
    return o;
}

void Point::calculate(Values& object) {
    // Without the reset, calls would pile up over several calculations, and an interrupted run
    // would shift the answers of the next.
    log.calls.clear();
    object.Calculate();
}

std::vector<Complex> Point::table(Values& object, int size) {
    calculate(object);
    return entries(object, size);
}

std::unique_ptr<Values> calculated(const std::string& class_name, Point& point) {
    std::unique_ptr<Values> o = point.object(class_name);
    if (o) point.calculate(*o);
    return o;
}

std::vector<Complex> entries(Values& object, int size) {
    const ObjectView v(&object);
    // The size is not checked against the table, so it must not exceed the object's own.
    return std::vector<Complex>(v.terms, v.terms + size);
}

std::vector<Complex> random_table(int size, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::vector<Complex> table(size);
    for (Complex& z : table) z = draw(rng);
    return table;
}

void set_table(Values& object, const std::vector<Complex>& table) {
    const ObjectView v(&object);
    // The copy has no bounds check: the given table may be shorter than the object's, which leaves
    // the remaining entries as they were, but not longer.
    std::copy(table.begin(), table.end(), v.terms);
    for (int n = 0; n < 32; ++n) v.row_flags[n] = 0;
}

std::vector<Complex> set_table(Values& object, int size, const std::function<Complex(int)>& value) {
    std::vector<Complex> table(size);
    // All values are computed before any is stored, so value may read the object's present
    // entries.
    for (int k = 0; k < size; ++k) table[k] = value(k);
    set_table(object, table);
    return table;
}

std::vector<Complex> rebuilt_columns(Values& object) {
    const ObjectView v(&object);
    for (int n = 0; n < 32; ++n) v.row_flags[n] = 0;
    return all_columns(object);
}

std::vector<ColumnSet> columns_reached(Values& object, int size, unsigned seed) {
    const std::vector<Complex> base = random_table(size, seed);
    set_table(object, base);
    const std::vector<Complex> before = all_columns(object);
    std::vector<ColumnSet> out(size);
    for (int k = 0; k < size; ++k) {
        // Each pass starts from the unchanged base, so a difference comes from entry k alone. The
        // object is left holding the table with its last entry shifted.
        std::vector<Complex> changed = base;
        changed[k] += Complex(0.75, -1.25);
        set_table(object, changed);
        const std::vector<Complex> after = all_columns(object);
        for (int n = 0; n < 32; ++n)
            for (int m = 0; m < 2; ++m)
                if (column(after, n, m) != column(before, n, m)) out[k].insert({n, m});
    }
    return out;
}

std::vector<ColumnSet> columns_reading(int size, const std::vector<Reach>& reads) {
    std::vector<ColumnSet> out(size);
    for (const Reach& r : reads)
        for (int n : r.rows)
            for (int m = 0; m < 2; ++m)
                if (r.columns & (1 << m)) out[r.entry].insert({n, m});
    return out;
}

void expect_plain_columns_plus_added_terms(Values& plain, Values& emitter, int p0, int p1,
                                           const std::vector<AddedTerm>& added) {
    const Complex* T = ObjectView(&emitter).terms;
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m) {
            const Complex P = T[m == 0 ? p0 : p1];
            const Complex before = plain.Evaluate(m, n);
            Complex terms(0., 0.);
            // The scale sums the sizes of all summands, since they may cancel and leave a small
            // result with the rounding error of large ones.
            double scale = std::abs(before);
            for (const AddedTerm& a : added) {
                if (a.row != n || a.column != m) continue;
                // An added term with sign -1, boson 5 and x 40 contributes -T[5]·T[40], which is
                // multiplied by the column's propagator P below.
                const Complex term = double(a.sign) * T[a.boson] * T[a.x];
                terms += term;
                scale += std::abs(P * term);
            }
            EXPECT_TRUE(agrees(emitter.Evaluate(m, n), before + P * terms, scale)) << "row " << n << ", column " << m;
        }
}

void make_d_equal_c(Basic_Sfuncs& store) {
    for (int i = 0; i < Basic_Sfuncs::vectors; ++i)
        for (int j = 0; j < Basic_Sfuncs::vectors; ++j) store.D[i][j] = store.C[i][j];
}

// Group 3 gives entries 3, 5 and 7, because the propagators take 4 and 6; group 8 gives 8, 9 and
// 10.
GroupEntries group_entries(int z) { return z == 3 ? GroupEntries{3, 5, 7} : GroupEntries{z, z + 1, z + 2}; }

std::vector<EntryCase> z_group(int z, ZFormula member) {
    const auto zboson = [member](const Point& p) { return member(p, {p.c(0), p.c(1), p.c(2), p.c(3)}); };
    const auto photon = [member](const Point& p) { return member(p, {p.c(4), p.c(4), p.c(5), p.c(5)}); };
    const GroupEntries g = group_entries(z);
    // The expected sum is built from the formulas and the point's answers, not from the object's
    // entries, so a wrong member entry cannot hide a wrong sum.
    return {
        {g.zboson, zboson},
        {g.photon, photon},
        {g.sum, [zboson, photon](const Point& p) { return zboson(p) * p.answers[0] + photon(p) * p.answers[1]; }},
    };
}

std::vector<EntryCase> propagator_entries(int p0, int p1) {
    return {
        {4, [](const Point& p) { return p.answers[0]; }},
        {6, [](const Point& p) { return p.answers[1]; }},
        {p0, [](const Point& p) { return p.answers[2]; }},
        {p1, [](const Point& p) { return p.answers[3]; }},
    };
}

std::vector<EntryCase> joined(std::initializer_list<std::vector<EntryCase>> lists) {
    std::vector<EntryCase> out;
    // Duplicates are kept, so an entry named in two lists is checked against both formulas.
    for (const std::vector<EntryCase>& list : lists) out.insert(out.end(), list.begin(), list.end());
    return out;
}

void expect_entries(Values& object, const Point& point, const std::vector<EntryCase>& cases) {
    const ObjectView v(&object);
    // The object must have been calculated at this point beforehand. EXPECT_TRUE lets the loop go
    // on, so one run reports all entries that disagree.
    for (const EntryCase& c : cases) EXPECT_TRUE(agrees(v.terms[c.entry], c.value(point))) << "T" << c.entry;
}

}  // namespace wexmir::test
