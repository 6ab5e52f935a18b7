// Objects of different classes, one per thread, on one shared host store that
// they only read, give the rows a single-threaded run gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/support.h"

namespace {

using namespace wexmir::test;

// Each name makes one object and, in the second half of the test, one thread. The position in this
// array ties a threaded result to its single-threaded reference.
const char* const names[] = {
    "V2_3__d__db__mum__mup__G",  "V2_3__u__ub__mum__mup__G__E4", "V2_3__db__d__mum__mup__G__E1",
    "V2_3__ub__u__mum__mup__G__E4", "V2_3__d__G__mum__mup__d",  "V2_3__u__G__mum__mup__u__E1",
    "V2_3__G__d__mum__mup__d__E0", "V2_3__G__u__mum__mup__u",  "V2_3__db__G__mum__mup__db__E1",
    "V2_3__ub__G__mum__mup__ub",  "V2_3__G__db__mum__mup__db", "V2_3__G__ub__mum__mup__ub__E0",
};

// Many points, each the shared tables as they are; a pure propagator.
std::vector<Complex> run(const char* name, Basic_Sfuncs& store, const std::vector<Complex>& couplings) {
    auto object = make_unique(name, &store);
    std::vector<Complex> copy = couplings;
    // The coupling vector is shared and const, so each run hands over a copy of its own.
    object->SetCouplFlav(copy);
    std::vector<Complex> out;
    // Repeating the calculation lengthens each run, which gives the threads more chance to
    // overlap, and all 200 results are kept for comparison.
    for (int point = 0; point < 200; ++point) {
        object->Calculate();
        const std::vector<Complex> columns = all_columns(*object);
        out.insert(out.end(), columns.begin(), columns.end());
    }
    return out;
}

TEST(Threads, ObjectsOnOneSharedStoreAgreeWithASingleThreadedRun) {
    Basic_Sfuncs store;
    fill_random(store, 2026);
    // The lambda captures nothing and depends only on its arguments, so threads can call it at
    // once. Flavour 2 with momentum 3 gives (0.6, -0.6).
    store.propagator = [](int flavour, int momentum) { return Complex(0.3 * flavour, -0.2 * momentum); };
    const std::vector<Complex> couplings = random_couplings(2026);

    std::vector<std::vector<Complex>> alone;
    for (const char* name : names) alone.push_back(run(name, store, couplings));

    // Sized before any thread starts, so each thread assigns its own element and the outer vector
    // never reallocates.
    std::vector<std::vector<Complex>> together(std::size(names));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(names); ++i)
        threads.emplace_back([&, i] { together[i] = run(names[i], store, couplings); });
    // Joining makes the results visible here, and destroying a thread that is still joinable would
    // terminate the program.
    for (std::thread& t : threads) t.join();

    for (std::size_t i = 0; i < std::size(names); ++i) {
        // A size mismatch must stop the test, since the byte comparison below reads the
        // reference's length from both buffers.
        ASSERT_EQ(together[i].size(), alone[i].size()) << names[i];
        // Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while NaNs with identical bits
        // match.
        EXPECT_EQ(std::memcmp(together[i].data(), alone[i].data(), alone[i].size() * sizeof(Complex)), 0) << names[i];
    }
}

}  // namespace
