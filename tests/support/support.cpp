#include "tests/support/support.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace wexmir::test {

void* library() {
    static void* handle = [] {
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
    terms = static_cast<Complex*>(member[0]);
    flavours = static_cast<int*>(member[1]);
    couplings = static_cast<Complex*>(member[2]);
    rows = static_cast<Complex**>(member[3]);
    row_flags = static_cast<int*>(member[4]);
}

namespace {
Complex draw(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> part(-2.0, 2.0);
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
    std::mt19937_64 rng(seed ^ 0x9e3779b97f4a7c15ULL);
    std::vector<Complex> c(8);
    for (Complex& z : c) z = draw(rng);
    return c;
}

void record_and_answer(Basic_Sfuncs& store, PcalcLog& log, std::vector<Complex> answers) {
    store.propagator = [&log, answers = std::move(answers)](int flavour, int momentum) {
        const Complex answer = answers[log.calls.size() % answers.size()];
        log.calls.emplace_back(flavour, momentum);
        return answer;
    };
}

std::vector<Complex> all_columns(Values& object) {
    std::vector<Complex> out;
    for (int n = 0; n < 32; ++n)
        for (int m = 0; m < 2; ++m) out.push_back(object.Evaluate(m, n));
    return out;
}

}  // namespace wexmir::test
