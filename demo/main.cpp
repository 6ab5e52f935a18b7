// The main job: a host program that loads the amplitude library, creates
// every process class through its Getter_ factory and prints, per class, its
// term-table size and the amplitudes of a few helicity rows at one point.
#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/Basic_Sfuncs.h"
#include "host/Values.h"

namespace {

const char* const class_names[] = {
#define PROCESS(NAME, ORDERING, SHAPE, QUARK) #NAME,
#include "processes/catalogue.def"
#undef PROCESS
};

using Factory = WEXMIR::Values* (*)(WEXMIR::Basic_Sfuncs*);

void fill(WEXMIR::Basic_Sfuncs& store) {
    // A fixed, reproducible point: every element a distinct small number.
    for (int i = 0; i < WEXMIR::Basic_Sfuncs::vectors; ++i) {
        store.A[i] = {0.3 + 0.1 * i, -0.2 + 0.05 * i};
        store.B[i] = {0.1 * i, 0.02 * i};
        for (int j = 0; j < WEXMIR::Basic_Sfuncs::vectors; ++j)
            store.C[i][j] = {0.01 * (i - j), 0.03 * (i + j)}, store.D[i][j] = {0.02 * (j - i), 0.01 * (i * j)};
    }
    store.propagator = [](int flavour, int momentum) {
        return WEXMIR::Complex(1.0 / (flavour + momentum), 0.1 * momentum);
    };
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : WEXMIR_LIBRARY;
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    WEXMIR::Basic_Sfuncs store;
    fill(store);
    int missing = 0;
    for (const char* name : class_names) {
        auto factory = reinterpret_cast<Factory>(dlsym(library, ("Getter_" + std::string(name)).c_str()));
        if (!factory) {
            std::printf("%-36s  no factory\n", name);
            ++missing;
            continue;
        }
        WEXMIR::Values* object = factory(&store);
        std::vector<WEXMIR::Complex> couplings = {{0.1, 0.2}, {0.3, -0.1}, {-0.2, 0.1}, {0.2, 0.2},
                                                  {0.5, 0.0}, {-0.3, 0.0}, {1.2, 0.0}, {0.0, 0.0}};
        object->SetCouplFlav(couplings);
        object->Calculate();
        std::printf("%-36s  couplings %d\n", name, object->NumberOfCouplings());
        for (int n : {0, 3, 12, 15, 16, 31}) {
            const WEXMIR::Complex c0 = object->Evaluate(0, n), c1 = object->Evaluate(1, n);
            std::printf("    row %2d  column 0 % .6e %+.6ei   column 1 % .6e %+.6ei\n", n, c0.real(), c0.imag(),
                        c1.real(), c1.imag());
        }
        delete object;
    }
    dlclose(library);
    return missing == 0 ? 0 : 1;
}
