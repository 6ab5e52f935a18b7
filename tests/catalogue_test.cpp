// Every one of the 48 classes held to the frame and to the properties its
// content must have, from the table of classes and shapes in
// tests/support/shapes.cpp, written independently of the library's own
// catalogue.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "host/Basic_Func.h"
#include "host/standin/counters.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/plain_product.h"
#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// A fixed answer per Pcalc call, the same for every flavour and every point.
const std::vector<Complex> answers = {{0.7, -0.3}, {1.3, 0.4}, {-0.6, 0.9}, {0.2, 1.1}};

// ---------------------------------------------------------------- per class

struct EveryClass : testing::TestWithParam<Class> {};

// The class name becomes the suffix of each test's name, so one class can be picked with a test
// filter. Test names must be unique, and so must the names in the table.
std::string name_of(const testing::TestParamInfo<Class>& info) { return info.param.name; }

TEST_P(EveryClass, IsBuiltZeroedWithItsTermTableSize) {
    const Class& c = GetParam();
    const Factory make = factory(c.name);
    ASSERT_NE(make, nullptr) << "no factory";
    Basic_Sfuncs store;
    // The store is built before recording starts, so what is recorded belongs to the object alone.
    allocations.start();
    Values* object = make(&store);
    allocations.stop();
    // This has to be an ASSERT, since the next line indexes the list. The third array is taken to
    // be the term table, so the order in which the constructor allocates is part of what is
    // checked.
    ASSERT_EQ(allocations.array_sizes.size(), 37u);
    EXPECT_EQ(allocations.array_sizes[2], c.shape->size * sizeof(Complex));
    ObjectView v(object);
    for (int k = 0; k < c.shape->size; ++k) EXPECT_EQ(v.terms[k], Complex(0., 0.));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v.couplings[i], Complex(0., 0.));
    for (int n = 0; n < 32; ++n) {
        EXPECT_TRUE(v.rows[n][0] == Complex(0., 0.) && v.rows[n][1] == Complex(0., 0.)) << "row " << n;
        EXPECT_EQ(v.row_flags[n], 0) << "row flag " << n;
    }
    EXPECT_EQ(object->NumberOfCouplings(), 8);
    delete object;
}

TEST_P(EveryClass, IsReleasedWholeThroughEachOfItsParts) {
    const Factory make = factory(GetParam().name);
    ASSERT_NE(make, nullptr);
    // Each part gets a fresh object, because deleting through one pointer ends the whole object.
    // Recording covers both construction and deletion, so the two lists can be compared.
    for (Base part : every_base) {
        Basic_Sfuncs store;
        allocations.start();
        Values* object = make(&store);
        const long destroyed = WEXMIR::standin::basic_func_destructions();
        delete_through(object, part);
        allocations.stop();
        // Arrays may be released in another order than they were made, hence the sorting. Equal
        // sorted lists mean that each array was released once: a leak leaves the second list
        // short, and a double release makes it too long.
        std::vector<void*> made = allocations.arrays, released = allocations.released_arrays;
        std::sort(made.begin(), made.end()), std::sort(released.begin(), released.end());
        EXPECT_EQ(made.size(), 37u);
        EXPECT_EQ(released, made) << "part " << static_cast<int>(part);
        EXPECT_EQ(allocations.object_releases, 1) << "part " << static_cast<int>(part);
        // A pointer to a part may lie at an offset inside the object. The address given back must
        // still be the one that was allocated.
        EXPECT_EQ(allocations.released_object, allocations.object) << "part " << static_cast<int>(part);
        EXPECT_EQ(WEXMIR::standin::basic_func_destructions(), destroyed + 1) << "part " << static_cast<int>(part);
    }
}

TEST_P(EveryClass, AllocatesNothingAfterConstruction) {
    Basic_Sfuncs store;
    fill_random(store, 17);
    // Flavour 2 and momentum 3 would give 0.25+0.75i. The function keeps no call log, since a
    // growing log could itself allocate during the recorded stretch.
    store.propagator = [](int flavour, int momentum) { return Complex(0.5 / flavour, 0.25 * momentum); };
    auto object = make_unique(GetParam().name, &store);
    ASSERT_TRUE(object);
    // SetCouplFlav takes a non-const reference, so it needs a named vector, and that vector is
    // made before recording starts.
    std::vector<Complex> couplings = random_couplings(17);
    Complex sum(0., 0.);
    allocations.start();
    object->SetCouplFlav(couplings);
    for (int point = 0; point < 2; ++point) {
        object->Calculate();
        for (int n = 0; n < 32; ++n) sum += object->Evaluate(0, n) + object->Evaluate(1, n);
    }
    allocations.stop();
    EXPECT_TRUE(allocations.arrays.empty());
    EXPECT_EQ(allocations.objects, 0);
    // Shows that the recorded stretch did real work: an object that computed nothing would also
    // allocate nothing.
    EXPECT_NE(sum, Complex(0., 0.));
}

// Slots of the primary virtual table, as a host compiled against Values calls them.
TEST_P(EveryClass, PrimaryVirtualTableHoldsItsOwnOverridesInOrder) {
    const std::string& name = GetParam().name;
    Basic_Sfuncs store;
    auto object = make_unique(name, &store);
    ASSERT_TRUE(object);
    // In the Itanium C++ ABI the first word of an object with virtual functions points at slot 0
    // of its primary virtual table.
    void* const* slots = *reinterpret_cast<void* const* const*>(object.get());
    const std::string member = "_ZN6WEXMIR" + std::to_string(name.size()) + name;
    // The virtual destructor fills two slots, the complete one (D1) and then the deleting one
    // (D0), so the four other functions start at slot 2. For a class named Foo the first entry
    // would read _ZN6WEXMIR3FooD1Ev.
    const std::string in_order[] = {member + "D1Ev", member + "D0Ev", member + "8EvaluateEii", member + "9CalculateEv",
                                    member + "12SetCouplFlavERSt6vectorISt7complexIdESaIS3_EE",
                                    member + "17NumberOfCouplingsEv"};
    for (int slot = 0; slot < 6; ++slot) {
        void* symbol = dlsym(library(), in_order[slot].c_str());
        ASSERT_NE(symbol, nullptr) << in_order[slot];
        // Comparing addresses also catches a slot that holds an inherited function or an adjusting
        // thunk, whose address would differ from the symbol's.
        EXPECT_EQ(slots[slot], symbol) << "slot " << slot << ": " << in_order[slot];
    }
}

// NaN, infinities and signed zeros in every input: nothing crashes, what is
// never written stays zero, and a NaN reaches every written entry it feeds.
TEST_P(EveryClass, PassesNonFiniteInputsThrough) {
    const Class& c = GetParam();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const Complex odd[] = {{nan, 1.0}, {inf, -0.0}, {-inf, inf}, {-0.0, -0.0}, {1.0, nan}, {0.5, -inf}};
    Point point(18, {Complex(nan, nan), Complex(inf, 0.0), Complex(-0.0, -inf), Complex(1.0, -0.0)});
    // The tables step through the six odd values at different rates, so that C and D seldom agree:
    // for i=1 and j=4, C takes odd[5] and D takes odd[3].
    for (int i = 0; i < Basic_Sfuncs::vectors; ++i) {
        point.store.A[i] = odd[i % 6], point.store.B[i] = odd[(i + 1) % 6];
        for (int j = 0; j < Basic_Sfuncs::vectors; ++j)
            point.store.C[i][j] = odd[(i + j) % 6], point.store.D[i][j] = odd[(i + 2 * j) % 6];
    }
    for (int k = 0; k < 8; ++k) point.couplings[k] = odd[(k + 3) % 6];
    auto object = calculated(c.name, point);
    ASSERT_TRUE(object);
    const std::vector<Complex> t = entries(*object, c.shape->size);
    // These entries hold the Pcalc answers as given, and some of those, such as (inf, 0), contain
    // no NaN. The NaN check therefore leaves them out.
    const int propagators[4] = {4, 6, c.shape->p0, c.shape->p1};
    for (int k = 0; k < c.shape->size; ++k) {
        if (std::count(c.shape->never_written.begin(), c.shape->never_written.end(), k)) {
            EXPECT_TRUE(same_bits(t[k], Complex(0., 0.))) << "entry " << k;
        } else if (std::count(std::begin(propagators), std::end(propagators), k) == 0) {
            EXPECT_TRUE(std::isnan(t[k].real()) || std::isnan(t[k].imag())) << "entry " << k << " = " << t[k];
        }
    }
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m) {
            // Every column is evaluated, even those with no check below, because a crash there
            // would also fail the test. Unwritten columns are compared by bits, since == would let
            // -0 pass for the zero set at construction.
            const Complex z = object->Evaluate(m, n);
            if (c.shape->unwritten(n, m)) {
                EXPECT_TRUE(same_bits(z, Complex(0., 0.))) << n << "," << m;
            }
        }
}

TEST_P(EveryClass, FailsCleanlyAtEachOfItsAllocations) {
    const Factory make = factory(GetParam().name);
    ASSERT_NE(make, nullptr);
    // Makes a different allocation fail in each round, up to the 37 that a full construction
    // performs.
    for (int fail = 1; fail <= 37; ++fail) {
        Basic_Sfuncs store;
        const long destroyed = WEXMIR::standin::basic_func_destructions();
        allocations.start(fail);
        // When a constructor throws, the language destroys the bases and members already built and
        // frees the object's memory, but does not run the object's own destructor. The arrays made
        // up to that point must therefore be released by other means, which the comparison below
        // checks.
        EXPECT_THROW(make(&store), std::bad_alloc);
        allocations.stop();
        std::vector<void*> made = allocations.arrays, released = allocations.released_arrays;
        std::sort(made.begin(), made.end()), std::sort(released.begin(), released.end());
        EXPECT_EQ(released, made) << "allocation " << fail;
        EXPECT_EQ(allocations.object_releases, 1) << "allocation " << fail;
        // The count must rise by one even when the very first allocation fails, so the Basic_Func
        // part has to be complete before any array is requested.
        EXPECT_EQ(WEXMIR::standin::basic_func_destructions(), destroyed + 1) << "allocation " << fail;
    }
}

TEST_P(EveryClass, CallsPcalcFourTimesAndStoresTheResultsBitForBit) {
    const Class& c = GetParam();
    const Shape& s = *c.shape;
    Point point(5, answers);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Values that arithmetic or a careless copy could alter: signed zeros, infinities, NaNs of
    // either sign and the subnormal 1e-310. They replace the usual answers before the object makes
    // its first pass.
    const std::vector<Complex> odd = {{-0.0, nan}, {inf, -0.0}, {-inf, 3.5}, {1e-310, -nan}};
    record_and_answer(point.store, point.log, odd);
    auto object = calculated(c.name, point);
    ASSERT_TRUE(object);
    EXPECT_EQ(point.log.calls, pcalc_calls(c.quark, s.boson_momentum, s.p0_momentum));
    ObjectView v(object.get());
    // The entry that receives the result of each call, in call order. The first two places are the
    // same for each shape, while the last two come from the shape.
    const int at[4] = {4, 6, s.p0, s.p1};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(same_bits(v.terms[at[i]], odd[i])) << "entry " << at[i];
    // A second pass makes the same four calls again.
    object->Calculate();
    EXPECT_EQ(point.log.calls.size(), 8u);
}

TEST_P(EveryClass, WritesExactlyTheEntriesItShould) {
    const Shape& s = *GetParam().shape;
    Point point(6, answers);
    auto object = calculated(GetParam().name, point);
    ASSERT_TRUE(object);
    // The second pass confirms that entries meant to stay unwritten are still zero when Calculate
    // runs again on a used object.
    object->Calculate();
    const std::vector<Complex> t = entries(*object, s.size);
    for (int k = 0; k < s.size; ++k) {
        // Zero can stand for "not written" because construction leaves zeros in the table and the
        // random inputs are expected to give nonzero results elsewhere.
        const bool never = std::count(s.never_written.begin(), s.never_written.end(), k) > 0;
        if (never)
            EXPECT_EQ(t[k], Complex(0., 0.)) << "entry " << k << " must stay unwritten";
        else
            EXPECT_NE(t[k], Complex(0., 0.)) << "entry " << k << " must be written";
    }
}

TEST_P(EveryClass, WritesExactlyTheColumnsItShould) {
    const Class& c = GetParam();
    Point point(7, answers);
    auto object = calculated(c.name, point);
    ASSERT_TRUE(object);
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass gets new tables, from seeds 70, 71 and 72, on the same object, so the columns
        // are checked after earlier passes have already filled them.
        fill_random(point.store, 70 + pass);
        object->Calculate();
        for (int n = 0; n < 32; ++n)
            for (int m = 0; m < 2; ++m) {
                // Mind the argument order: Evaluate takes the column first and the row second,
                // while the shape's unwritten takes the row first.
                const Complex z = object->Evaluate(m, n);
                if (c.shape->unwritten(n, m))
                    EXPECT_EQ(z, Complex(0., 0.)) << "row " << n << " column " << m;
                else
                    EXPECT_NE(z, Complex(0., 0.)) << "row " << n << " column " << m;
            }
    }
}

TEST_P(EveryClass, IgnoresTheSpareCoupling) {
    Point a(8, answers), b(8, answers);
    // Both points share a seed, so this coupling is their only difference, and any use of it would
    // show up in some column.
    b.couplings[7] = Complex(123.0, -77.0);
    auto x = calculated(GetParam().name, a), y = calculated(GetParam().name, b);
    ASSERT_TRUE(x && y);
    const auto cx = all_columns(*x), cy = all_columns(*y);
    for (std::size_t i = 0; i < cx.size(); ++i) EXPECT_TRUE(same_bits(cx[i], cy[i])) << i;
}

TEST_P(EveryClass, RowsUseOnlyThePolarisationVectorOfTheirGluonLabel) {
    const Class& c = GetParam();
    for (int v : {8, 9}) {
        Point a(9, answers), b(9, answers);
        // Change every element of vector v in b.
        b.store.A[v] *= Complex(1.5, 0.5), b.store.B[v] += Complex(0.25, -1.0);
        // The vector can appear as either index of C and D, so both its row and its column are
        // changed in each table.
        for (int j = 0; j < Basic_Sfuncs::vectors; ++j)
            if (j != v) {
                b.store.C[v][j] *= -2.0, b.store.C[j][v] += 1.0;
                b.store.D[v][j] += Complex(0., 1.), b.store.D[j][v] *= Complex(0.5, 2.);
            }
        auto x = calculated(c.name, a), y = calculated(c.name, b);
        ASSERT_TRUE(x && y);
        for (int n = 0; n < 32; ++n) {
            // Bit number gluon of the row index selects vector 8 or 9. If gluon were 4, row 20
            // (binary 10100) would have h=1 and use vector 9, so it must not move when vector 8
            // changes.
            const int h = (n >> c.shape->gluon) & 1;
            if (8 + h == v || empty_row(n)) continue;  // rows that may use v
            for (int m = 0; m < 2; ++m)
                EXPECT_TRUE(same_bits(x->Evaluate(m, n), y->Evaluate(m, n))) << "vector " << v << " row " << n;
        }
    }
}

TEST_P(EveryClass, QuarkEmitterCopiesEqualTheirPlainClassBitForBit) {
    const Class& c = GetParam();
    if (c.same_as.empty()) GTEST_SKIP() << "not a quark-emitter copy";
    Point a(10, answers), b(10, answers);
    auto x = calculated(c.name, a), y = calculated(c.same_as, b);
    ASSERT_TRUE(x && y);
    // The entries are compared as well as the columns, so a failure tells whether the copy already
    // differs in its terms or only in how its rows are put together.
    const auto tx = entries(*x, c.shape->size), ty = entries(*y, c.shape->size);
    for (int k = 0; k < c.shape->size; ++k) EXPECT_TRUE(same_bits(tx[k], ty[k])) << "entry " << k;
    const auto cx = all_columns(*x), cy = all_columns(*y);
    for (std::size_t i = 0; i < cx.size(); ++i) EXPECT_TRUE(same_bits(cx[i], cy[i])) << i;
    // The answers do not depend on the flavour, so equal numbers alone would not reveal a wrong
    // Pcalc argument. Only the call log does.
    EXPECT_EQ(a.log.calls, b.log.calls);
}

TEST_P(EveryClass, AgreesWithItsTwinOfTheOtherFlavour) {
    const Class& c = GetParam();
    Point a(11, answers), b(11, answers);
    auto x = calculated(c.name, a), y = calculated(c.twin, b);
    ASSERT_TRUE(x && y);
    const auto cx = all_columns(*x), cy = all_columns(*y);
    for (std::size_t i = 0; i < cx.size(); ++i) EXPECT_TRUE(same_bits(cx[i], cy[i])) << i;
    // Stops here if a call is missing, since the loop below indexes both logs.
    ASSERT_EQ(a.log.calls.size(), 4u);
    ASSERT_EQ(b.log.calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.log.calls[i].second, b.log.calls[i].second);
        // The first two calls ask for the same flavour in both twins. The last two ask for the
        // twin's own flavour, 3 - quark, which turns 1 into 2 and 2 into 1.
        EXPECT_EQ(b.log.calls[i].first, i < 2 ? a.log.calls[i].first : 3 - c.quark);
    }
}

// Entries computed after a Pcalc call see the tables as the call left them.
TEST_P(EveryClass, ReadsTheTablesAfreshAfterEveryPcalcCall) {
    const Class& c = GetParam();
    const Shape& s = *c.shape;
    const int at[4] = {4, 6, s.p0, s.p1};
    Point old_tables(12, answers), new_tables(13, answers);
    record_and_answer(new_tables.store, new_tables.log, answers);
    // With the couplings made equal, the two reference runs differ only in their tables.
    new_tables.couplings = old_tables.couplings;
    auto before = calculated(c.name, old_tables), after = calculated(c.name, new_tables);
    ASSERT_TRUE(before && after);
    const auto t_old = entries(*before, s.size), t_new = entries(*after, s.size);
    for (int call = 0; call < 4; ++call) {
        Point point(12, answers);
        int calls = 0;
        // The refresh happens before the chosen call returns, and seed 13 gives the same tables as
        // new_tables. Work done up to that call should then match the old run bit for bit, and
        // work done after it the new run.
        point.store.propagator = [&](int, int) {
            if (calls == call) fill_random(point.store, 13);  // the host refreshes its tables mid-pass
            return answers[calls++ % 4];
        };
        auto object = calculated(c.name, point);
        ASSERT_TRUE(object);
        const auto t = entries(*object, s.size);
        for (int k = 0; k < s.size; ++k) {
            // Relies on the entries being computed in index order. For the second call, which
            // fills entry 6, entries 0 to 6 must be old and those from 8 on new. Entry 7 needs the
            // rules of its own below, because it sums products whose factors were computed at
            // different times.
            Complex expected = k > at[call] ? t_new[k] : t_old[k];
            if (call == 1 && k == 7) expected = t_old[7];  // both members precede the call
            if (call == 0 && k == 7) {
                // The first boson sum joins T3 from before the call with T5 from after it.
                expected = plus(times(t_old[3], t[4]), times(t_new[5], t[6]));
            }
            EXPECT_TRUE(same_bits(t[k], expected)) << "refresh at call " << call + 1 << ", entry " << k;
        }
    }
}

// Entries computed after a Pcalc call see the couplings as the call left them.
TEST_P(EveryClass, ReadsTheCouplingsAfreshAfterEveryPcalcCall) {
    const Class& c = GetParam();
    const Shape& s = *c.shape;
    const int at[4] = {4, 6, s.p0, s.p1};
    Point old_couplings(12, answers), new_couplings(12, answers);
    // The tables share seed 12 here, so only the couplings tell the two reference runs apart.
    new_couplings.couplings = random_couplings(13);
    auto before = calculated(c.name, old_couplings), after = calculated(c.name, new_couplings);
    ASSERT_TRUE(before && after);
    const auto t_old = entries(*before, s.size), t_new = entries(*after, s.size);
    for (int call = 0; call < 4; ++call) {
        Point point(12, answers);
        // The object is made without a pass, unlike with calculated, because the propagator below
        // must refer to it and be in place before Calculate first runs.
        auto object = point.object(c.name);
        ASSERT_TRUE(object);
        // A fresh copy for each round, as SetCouplFlav takes a non-const reference and the
        // reference couplings must stay intact.
        std::vector<Complex> changed = new_couplings.couplings;
        int calls = 0;
        point.store.propagator = [&](int, int) {
            if (calls == call) object->SetCouplFlav(changed);  // the host sets new couplings mid-pass
            return answers[calls++ % 4];
        };
        object->Calculate();
        const auto t = entries(*object, s.size);
        for (int k = 3; k < s.size; ++k) {
            Complex expected = k > at[call] ? t_new[k] : t_old[k];
            if (call == 1 && k == 7) expected = t_old[7];  // both members precede the call
            if (call == 0 && k == 7) expected = plus(times(t_old[3], t[4]), times(t_new[5], t[6]));
            EXPECT_TRUE(same_bits(t[k], expected)) << "new couplings at call " << call + 1 << ", entry " << k;
        }
    }
}

TEST_P(EveryClass, PassesAPcalcExceptionThroughAndRecovers) {
    const Class& c = GetParam();
    const Shape& s = *c.shape;
    const int at[4] = {4, 6, s.p0, s.p1};
    Point first(14, answers), second(15, answers);
    // The object keeps the couplings of the first point throughout. Sharing them lets it reproduce
    // the second point's results once its tables are refilled.
    second.couplings = first.couplings;
    auto object = calculated(c.name, first);
    ASSERT_TRUE(object);
    const auto t_first = entries(*object, s.size);
    auto fresh = calculated(c.name, second);
    const auto t_second = entries(*fresh, s.size);
    const auto rows_second = all_columns(*fresh);
    for (int call = 0; call < 4; ++call) {
        // Back to the first point's table, rows built, then a failing pass over the second point.
        fill_random(first.store, 14);
        record_and_answer(first.store, first.log, answers);
        // A full pass with good answers, followed by building all the rows. Without it, the
        // entries and flags left over from the round before would hide what the failing pass does.
        object->Calculate();
        all_columns(*object);
        fill_random(first.store, 15);
        int calls = 0;
        first.store.propagator = [&](int, int) {
            if (calls == call) throw std::runtime_error("host failure");
            return answers[calls++ % 4];
        };
        EXPECT_THROW(object->Calculate(), std::runtime_error);
        ObjectView v(object.get());
        // The rows were built just before, so flags of zero show that the failing pass marked them
        // as stale before the exception left it. An evaluation afterwards cannot return rows from
        // the earlier point.
        for (int n = 0; n < 32; ++n) EXPECT_EQ(v.row_flags[n], 0);
        const auto t = entries(*object, s.size);
        // The failing call stores nothing, so its own entry counts as old, hence k < at[call]. A
        // failure at the second call leaves entries 0 to 5 from the second point and entries from
        // 6 on from the first.
        for (int k = 0; k < s.size; ++k)
            EXPECT_TRUE(same_bits(t[k], k < at[call] ? t_second[k] : t_first[k]))
                << "failure at call " << call + 1 << ", entry " << k;
        // Usable again: the next pass gives what a fresh object gives.
        record_and_answer(first.store, first.log, answers);
        first.log.calls.clear();
        // The tables still hold seed 15, so a complete pass must now match the fresh object built
        // for the second point, whatever the failure left behind.
        object->Calculate();
        const auto rows = all_columns(*object);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(same_bits(rows[i], rows_second[i])) << i;
    }
}

TEST_P(EveryClass, WritesNothingToTheErrorStream) {
    Point point(16, answers);
    testing::internal::CaptureStderr();
    {
        // The inner block ends the object's life before the captured text is read, so output from
        // its destructor would be caught too.
        auto object = calculated(GetParam().name, point);
        ASSERT_TRUE(object);
        all_columns(*object);
        object->NumberOfCouplings();
        object->SetCouplFlav(point.couplings);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Each TEST_P above runs once for each entry of classes(), so a class added to that table is
// covered by all of them.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryClass, testing::ValuesIn(classes()), name_of);

// ---------------------------------------------------------------- the library as a whole

std::vector<std::string> dynamic_symbols(const char* flags) {
    std::vector<std::string> out;
    const std::string command = std::string("nm -D ") + flags + " '" + WEXMIR_LIBRARY + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // An empty list makes the tests that look for symbols fail, so a missing nm cannot pass for
    // success.
    if (!pipe) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        // The name is the last field, whether or not an address comes before it: a defined symbol
        // is listed as address, type and name, an undefined one as U and name. Cutting at the last
        // space handles both.
        const std::size_t space = s.rfind(' ');
        out.push_back(space == std::string::npos ? s : s.substr(space + 1));
    }
    pclose(pipe);
    return out;
}

TEST(Library, ExportsExactlyTheFactoriesOfTheCatalogue) {
    std::set<std::string> getters, expected;
    for (const std::string& s : dynamic_symbols("--defined-only"))
        if (s.rfind("Getter_", 0) == 0) getters.insert(s);
    for (const Class& c : classes()) expected.insert("Getter_" + c.name);
    // Comparing whole sets catches a factory that is missing as well as one that is not in the
    // catalogue.
    EXPECT_EQ(getters, expected);
    // Names that resemble those of the catalogue must get a null pointer from the lookup, not a
    // neighbouring class.
    EXPECT_EQ(factory("V2_3__d__db__mum__mup__G__E2"), nullptr);
    EXPECT_EQ(factory("V2_3__d__db__mum__mup__G__E3"), nullptr);
}

TEST(Library, ExportsEveryClassUnderItsOwnName) {
    const std::vector<std::string> symbols = dynamic_symbols("--defined-only");
    const std::set<std::string> defined(symbols.begin(), symbols.end());
    for (const Class& c : classes()) {
        const std::string q = "N6WEXMIR" + std::to_string(c.name.size()) + c.name;
        // The nested name is left open here, since each member suffix closes it with its own E.
        // The virtual table and type information use q instead, which gets its E where it is used.
        const std::string member = "_ZN6WEXMIR" + std::to_string(c.name.size()) + c.name;
        std::vector<std::string> wanted = {
            member + "C1EPNS_12Basic_SfuncsE", member + "C2EPNS_12Basic_SfuncsE", member + "D0Ev",
            member + "D1Ev", member + "D2Ev", member + "8EvaluateEii", member + "9CalculateEv",
            member + "12SetCouplFlavERSt6vectorISt7complexIdESaIS3_EE", member + "17NumberOfCouplingsEv",
            "_ZTV" + q + "E", "_ZTI" + q + "E"};
        for (int n = 0; n < 32; ++n) {
            // Mangled names carry their length, which varies with the row number: Calculate_M0 has
            // 12 characters and Calculate_M10 has 13, so it is worked out for each name.
            const std::string builder = "Calculate_M" + std::to_string(n);
            wanted.push_back(member + std::to_string(builder.size()) + builder + "Ev");
        }
        for (const std::string& w : wanted) EXPECT_TRUE(defined.count(w)) << c.name << ": " << w;
    }
}

TEST(Library, DoesNotLinkTheHost) {
    const std::string command = std::string("readelf -d '") + WEXMIR_LIBRARY + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string needed;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe))
        if (std::strstr(line, "(NEEDED)")) needed += line;
    pclose(pipe);
    // Proves that readelf really listed the dependencies. With empty output, the check that the
    // host is absent would pass without having looked at anything.
    EXPECT_NE(needed.find("libstdc++"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("wexmir_host"), std::string::npos) << needed;
}

TEST(Library, LeavesTheHostSymbolsUndefined) {
    // A symbol that the library defined itself would be missing from this list. Together with the
    // test above, this means the process that loads the library has to supply these symbols.
    const std::vector<std::string> undefined = dynamic_symbols("--undefined-only");
    const std::set<std::string> u(undefined.begin(), undefined.end());
    for (const char* host : {"_ZN6WEXMIR10Basic_FuncD2Ev", "_ZN6WEXMIR11Basic_Pfunc5PcalcEii",
                             "_ZN6WEXMIR10Basic_Func1XEiii", "_ZN6WEXMIR10Basic_Func1VEii",
                             "_ZN6WEXMIR10Basic_Func5VcplxEiii", "_ZTIN6WEXMIR10Basic_FuncE"})
        EXPECT_TRUE(u.count(host)) << host;
}

}  // namespace
