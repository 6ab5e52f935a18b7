// The frame every process class shares: construction, its 37 allocations
// and their clean-up, destruction through each part, the coupling set-up,
// the flag reset and lazy rows.  Shown on the first class of the catalogue;
// the catalogue tests hold every class to the same frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "host/Basic_Func.h"
#include "host/standin/counters.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/support.h"

namespace {

using namespace wexmir::test;
using WEXMIR::standin::basic_func_destructions;

const char* const subject = "V2_3__d__db__mum__mup__G";
// Found before any counting starts: looking it up allocates.
const Factory make_subject = factory(subject);
// Number of entries in the term table of the subject class; the size check and the loops over the
// table depend on it.
constexpr int subject_size = 86;

// Lists the byte sizes in allocation order: flavour codes, couplings, term table, row pointers, 32
// rows of two columns, row flags. That is 4 + 32 + 1 = 37 entries, and the order matters because
// the list is compared element by element.
std::vector<std::size_t> expected_sizes(int n) {
    std::vector<std::size_t> sizes = {3 * sizeof(int), 8 * sizeof(Complex), n * sizeof(Complex), 32 * sizeof(Complex*)};
    for (int row = 0; row < 32; ++row) sizes.push_back(2 * sizeof(Complex));
    sizes.push_back(32 * sizeof(int));
    return sizes;
}

TEST(Construction, MakesThe37ArraysInOrderAndZeroesThem) {
    Basic_Sfuncs store;
    // Counting starts after the store exists, so only what the factory allocates is recorded.
    allocations.start();
    Values* object = make_subject(&store);
    allocations.stop();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(allocations.objects, 1);
    EXPECT_EQ(static_cast<void*>(object), allocations.object);  // Values is the first base
    EXPECT_EQ(allocations.array_sizes, expected_sizes(subject_size));

    ObjectView view(object);
    EXPECT_EQ(static_cast<void*>(view.flavours), allocations.arrays[0]);
    EXPECT_EQ(static_cast<void*>(view.couplings), allocations.arrays[1]);
    EXPECT_EQ(static_cast<void*>(view.terms), allocations.arrays[2]);
    EXPECT_EQ(static_cast<void*>(view.rows), allocations.arrays[3]);
    EXPECT_EQ(static_cast<void*>(view.row_flags), allocations.arrays[36]);
    for (int k = 0; k < subject_size; ++k) EXPECT_EQ(view.terms[k], Complex(0., 0.)) << "entry " << k;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(view.couplings[i], Complex(0., 0.));
    for (int n = 0; n < 32; ++n) {
        // Arrays 0 to 3 come before the rows, so row n is allocation 4 + n, and row 31 is number
        // 35, just ahead of the flags at 36.
        EXPECT_EQ(static_cast<void*>(view.rows[n]), allocations.arrays[4 + n]);
        EXPECT_EQ(view.rows[n][0], Complex(0., 0.));
        EXPECT_EQ(view.rows[n][1], Complex(0., 0.));
        EXPECT_EQ(view.row_flags[n], 0);  // given a defined value
    }
    for (int s = 0; s < 3; ++s) EXPECT_EQ(view.flavours[s], 0);
    EXPECT_EQ(object->NumberOfCouplings(), 8);
    // Before any Calculate() every amplitude reads 0.
    for (const Complex& z : all_columns(*object)) EXPECT_EQ(z, Complex(0., 0.));
    delete object;
}

TEST(Construction, StoresTheStorePointerUnreadAndUntested) {
    // Neither construction nor destruction reads the store.
    auto* bogus = reinterpret_cast<Basic_Sfuncs*>(static_cast<std::uintptr_t>(0x10));
    // The address 0x10 is not a real store, so a read through it would be expected to crash the
    // test instead of passing quietly.
    Values* object = make_subject(bogus);
    ASSERT_NE(object, nullptr);
    auto* base = dynamic_cast<WEXMIR::Basic_Func*>(object);
    ASSERT_NE(base, nullptr);
    // Naming BS from a class derived from Basic_Func gives access even where the member is
    // protected. Only the pointer value is compared; it is not followed.
    struct Peek : WEXMIR::Basic_Func {
        static Basic_Sfuncs* store_of(WEXMIR::Basic_Func* f) { return static_cast<Peek*>(f)->BS; }
    };
    EXPECT_EQ(Peek::store_of(base), bogus);
    delete object;
}

TEST(Destruction, ThroughEachPartReleasesEveryArrayOnceAndTheStorage) {
    for (Base part : every_base) {
        Basic_Sfuncs store;
        allocations.start();
        Values* object = make_subject(&store);
        // Taken after construction and just before the delete, so the difference of one belongs to
        // this object's base destructor alone.
        const long destroyed = basic_func_destructions();
        delete_through(object, part);
        allocations.stop();
        std::vector<void*> made = allocations.arrays, released = allocations.released_arrays;
        // Order is left to the next test; sorting compares the two lists as multisets, so an array
        // released twice or left out still shows up.
        std::sort(made.begin(), made.end()), std::sort(released.begin(), released.end());
        EXPECT_EQ(released, made) << "part " << static_cast<int>(part);
        EXPECT_EQ(basic_func_destructions(), destroyed + 1);
        EXPECT_EQ(allocations.object_releases, 1);
        // A later base lies at another address than the object's start, yet the storage must be
        // given back at the address it was allocated at.
        EXPECT_EQ(allocations.released_object, allocations.object);
    }
}

TEST(Destruction, ReleasesInTheFrameOrder) {
    Basic_Sfuncs store;
    allocations.start();
    Values* object = make_subject(&store);
    delete object;
    allocations.stop();
    // Term table, flavour codes, couplings, row flags, rows 0..31, row pointers.
    std::vector<void*> expected = {allocations.arrays[2], allocations.arrays[0], allocations.arrays[1],
                                   allocations.arrays[36]};
    for (int n = 0; n < 32; ++n) expected.push_back(allocations.arrays[4 + n]);
    expected.push_back(allocations.arrays[3]);
    EXPECT_EQ(allocations.released_arrays, expected);
}

TEST(Construction, AFailedAllocationReleasesWhatWasMadeAndHandsOnTheException) {
    // The argument counts array allocations from 1. With fail = 5 the four leading arrays exist
    // and the first row fails, so exactly four arrays have to be released again.
    for (int fail = 1; fail <= 37; ++fail) {
        Basic_Sfuncs store;
        const long destroyed = basic_func_destructions();
        allocations.start(fail);
        // A marker that is neither null nor a real object, so that an assignment of any result,
        // even a null pointer, would be noticed.
        Values* object = reinterpret_cast<Values*>(1);
        EXPECT_THROW(object = make_subject(&store), std::bad_alloc) << "allocation " << fail;
        allocations.stop();
        EXPECT_EQ(object, reinterpret_cast<Values*>(1));  // no object reached the caller
        EXPECT_EQ(static_cast<int>(allocations.arrays.size()), fail - 1);
        std::vector<void*> made = allocations.arrays, released = allocations.released_arrays;
        std::sort(made.begin(), made.end()), std::sort(released.begin(), released.end());
        EXPECT_EQ(released, made) << "allocation " << fail;
        // The Basic_Func base is complete before the arrays are made. When the constructor throws,
        // the language still destroys that finished base, though the destructor of the whole
        // object does not run.
        EXPECT_EQ(basic_func_destructions(), destroyed + 1) << "allocation " << fail;
        EXPECT_EQ(allocations.object_releases, 1) << "allocation " << fail;
        EXPECT_EQ(allocations.released_object, allocations.object);
    }
}

TEST(Construction, AFailedStorageAllocationRunsNoConstructor) {
    Basic_Sfuncs store;
    const long destroyed = basic_func_destructions();
    // Here no array is made to fail; the storage for the object itself does. No constructor has
    // started at that point, so there are no arrays and no base to destroy.
    allocations.start(0, true);
    EXPECT_THROW(make_subject(&store), std::bad_alloc);
    allocations.stop();
    EXPECT_TRUE(allocations.arrays.empty());
    EXPECT_EQ(basic_func_destructions(), destroyed);
}

// ---------------------------------------------------------------- set-up and lazy rows

struct Frame : testing::Test {
    // Declared before the object and therefore destroyed after it, so the pointer the object holds
    // stays valid for the object's whole life.
    Basic_Sfuncs store;
    std::unique_ptr<Values> object;
    std::vector<Complex> couplings = random_couplings(7);
    void SetUp() override {
        fill_random(store, 11);
        // Gives each pair of flavour and momentum its own value, so a mixed-up argument changes
        // the amplitudes: flavour 23 with momentum 6 yields 23.5 + 1.5i.
        store.propagator = [](int flavour, int momentum) { return Complex(0.5 + flavour, 0.25 * momentum); };
        object = make_unique(subject, &store);
        ASSERT_TRUE(object);
        object->SetCouplFlav(couplings);
    }
    ObjectView view() const { return ObjectView(object.get()); }
};

TEST_F(Frame, SetCouplFlavSetsFlavoursCopiesCouplingsAndResetsRowsAndEntryZero) {
    ObjectView v = view();
    EXPECT_EQ(v.flavours[0], 23);
    EXPECT_EQ(v.flavours[1], 22);
    EXPECT_EQ(v.flavours[2], 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v.couplings[i], couplings[i]);

    object->Calculate();
    // Rows, table entries and a flag are written directly, so that what the next set-up clears can
    // be told apart from what it leaves.
    for (int n = 0; n < 32; ++n) v.rows[n][0] = v.rows[n][1] = Complex(3., 4.);
    v.terms[0] = Complex(9., 9.);
    v.terms[5] = Complex(5., 5.);
    v.row_flags[3] = 1;
    std::vector<Complex> longer = random_couplings(8);
    // Twelve entries for eight slots: the vector may be longer than needed, the surplus is
    // ignored, and the caller's vector must come back unchanged.
    longer.resize(12, Complex(100., 100.));
    const std::vector<Complex> copy = longer;
    object->SetCouplFlav(longer);
    EXPECT_EQ(longer, copy);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v.couplings[i], copy[i]);
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(v.rows[n][0], Complex(0., 0.));
        EXPECT_EQ(v.rows[n][1], Complex(0., 0.));
    }
    EXPECT_EQ(v.terms[0], Complex(0., 0.));
    EXPECT_EQ(v.terms[5], Complex(5., 5.));  // other entries stay
    EXPECT_EQ(v.row_flags[3], 1);           // flags stay
    EXPECT_EQ(object->NumberOfCouplings(), 8);
}

TEST_F(Frame, ShortCouplingVectorCopiesWhatIsThereAndZeroesTheRest) {
    std::vector<Complex> short_vector(3, Complex(1., 2.));
    object->SetCouplFlav(short_vector);
    ObjectView v = view();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v.couplings[i], i < 3 ? Complex(1., 2.) : Complex(0., 0.)) << i;
    // An empty vector is the extreme case: all eight couplings become zero, including the three
    // set just before.
    std::vector<Complex> none;
    object->SetCouplFlav(none);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v.couplings[i], Complex(0., 0.));
}

TEST_F(Frame, CalculateClearsEveryFlagAndEvaluateBuildsARowOnce) {
    ObjectView v = view();
    // Any non-zero value has to be cleared, not only the 1 that marks a built row.
    for (int n = 0; n < 32; ++n) v.row_flags[n] = 7;
    object->Calculate();
    for (int n = 0; n < 32; ++n) EXPECT_EQ(v.row_flags[n], 0);

    const Complex first = object->Evaluate(0, 0);
    EXPECT_EQ(v.row_flags[0], 1);
    // A built row is returned as stored, not rebuilt from the table.
    for (int k = 0; k < 86; ++k) v.terms[k] = Complex(0., 0.);
    EXPECT_EQ(object->Evaluate(0, 0), first);
    // The first argument is the column and the second the row. Asking for column 0 built both
    // columns, so column 1 is read from storage even though the table is now zero.
    EXPECT_EQ(object->Evaluate(1, 0), v.rows[0][1]);
    // After the next Calculate() the row is rebuilt from the new table.
    fill_random(store, 12);
    object->Calculate();
    EXPECT_EQ(v.row_flags[0], 0);
    object->Evaluate(1, 0);
    EXPECT_EQ(v.row_flags[0], 1);
}

TEST_F(Frame, SetCouplFlavBetweenCalculateAndEvaluate) {
    object->Calculate();
    const std::vector<Complex> before = all_columns(*object);
    // Reading all columns has set every flag; this second call clears them, so that only row 0
    // counts as built when the couplings change.
    object->Calculate();
    object->Evaluate(0, 0);  // row 0 built before the new couplings
    std::vector<Complex> other = random_couplings(99);
    object->SetCouplFlav(other);
    // Built rows read 0; the others are built from the table of the old couplings.
    EXPECT_EQ(object->Evaluate(0, 0), Complex(0., 0.));
    // SetCouplFlav zeroes the stored rows but keeps their flags. Row 0 therefore still counts as
    // built and its zeros are returned, until the next Calculate() clears the flag.
    EXPECT_EQ(object->Evaluate(1, 0), Complex(0., 0.));
    for (int n = 1; n < 32; ++n)
        for (int m = 0; m < 2; ++m) EXPECT_EQ(object->Evaluate(m, n), before[2 * n + m]) << n << "," << m;
}

TEST_F(Frame, OutOfRangeEvaluateReadsZeroAndTouchesNothing) {
    object->Calculate();
    ObjectView v = view();
    // Pairs of column and row, each outside 0..1 or 0..31, with the first invalid values 2 and 32
    // among them. No flag may change, which shows that no row was built.
    for (auto [m, n] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {1, 32}, {1000, 1000}, {-5, 40}}) {
        EXPECT_EQ(object->Evaluate(m, n), Complex(0., 0.));
    }
    for (int n = 0; n < 32; ++n) EXPECT_EQ(v.row_flags[n], 0);
}

TEST_F(Frame, SetCouplFlavCalculateAndEvaluateAllocateNothing) {
    // The copy is made before counting starts, so its own allocation is not charged to the object.
    std::vector<Complex> again = couplings;
    allocations.start();
    object->SetCouplFlav(again);
    object->Calculate();
    // Even rows are first asked for column 0 and odd rows for column 1, so building a row is
    // covered from both columns.
    for (int n = 0; n < 32; ++n) object->Evaluate(n % 2, n), object->Evaluate(1 - n % 2, n);
    allocations.stop();
    EXPECT_TRUE(allocations.arrays.empty());
    EXPECT_EQ(allocations.objects, 0);
}

}  // namespace
