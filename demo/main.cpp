// The main job: a host program that loads the amplitude library with dlopen,
// creates every process class through its Getter_ factory (found by dlsym),
// and at one physical phase-space point prints, per class, its term-table
// size, a few helicity rows, and the spin- and colour-averaged squared
// matrix element from the library beside the analytic value.
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "host/Basic_Sfuncs.h"
#include "host/Values.h"
#include "host/standin/physics.h"
#include "processes/antiquark_gluon/gluon_emitter.h"
#include "processes/antiquark_gluon/plain.h"
#include "processes/antiquark_quark/gluon_emitter.h"
#include "processes/antiquark_quark/plain.h"
#include "processes/gluon_antiquark/gluon_emitter.h"
#include "processes/gluon_antiquark/plain.h"
#include "processes/gluon_quark/gluon_emitter.h"
#include "processes/gluon_quark/plain.h"
#include "processes/quark_antiquark/gluon_emitter.h"
#include "processes/quark_antiquark/plain.h"
#include "processes/quark_gluon/gluon_emitter.h"
#include "processes/quark_gluon/plain.h"

namespace {

using WEXMIR::standin::Ordering;

struct Entry {
    const char* name;
    Ordering ordering;
    int size;
    int quark;
};

const Entry catalogue[] = {
#define PROCESS(NAME, ORDERING, SHAPE, QUARK) \
    {#NAME, Ordering::ORDERING, WEXMIR::shapes::ORDERING::SHAPE::size, QUARK},
#include "processes/catalogue.def"
#undef PROCESS
};

using Factory = WEXMIR::Values* (*)(WEXMIR::Basic_Sfuncs*);

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : WEXMIR_LIBRARY;
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    std::mt19937_64 rng(1);
    const WEXMIR::standin::PhaseSpacePoint point = WEXMIR::standin::generate_point(rng, 500.0, 80.0, 100.0);
    std::printf("phase-space point (E, px, py, pz) in GeV: 0,1 incoming, 2 mu-, 3 mu+, 4 outgoing\n");
    for (int i = 0; i < 5; ++i)
        std::printf("  p%d = (%10.4f, %10.4f, %10.4f, %10.4f)\n", i, point.p[i][0], point.p[i][1], point.p[i][2],
                    point.p[i][3]);

    int failures = 0;
    for (const Entry& entry : catalogue) {
        const auto factory = reinterpret_cast<Factory>(dlsym(library, ("Getter_" + std::string(entry.name)).c_str()));
        std::printf("\n%s  (term table %d entries)\n", entry.name, entry.size);
        if (!factory) {
            std::printf("  no factory\n");
            ++failures;
            continue;
        }
        WEXMIR::Basic_Sfuncs store;
        WEXMIR::standin::fill_physical(store, point, entry.ordering);
        WEXMIR::Values* object = factory(&store);
        std::vector<WEXMIR::Complex> couplings = WEXMIR::standin::standard_model_couplings(entry.quark);
        object->SetCouplFlav(couplings);
        object->Calculate();
        std::printf("  %4s  %-27s %-27s\n", "row", "column 0", "column 1");
        for (int n : {0, 3, 12, 15, 16, 19, 28, 31}) {
            const WEXMIR::Complex c0 = object->Evaluate(0, n), c1 = object->Evaluate(1, n);
            std::printf("  %4d  % .5e %+.5ei  % .5e %+.5ei\n", n, c0.real(), c0.imag(), c1.real(), c1.imag());
        }
        const double library_me = WEXMIR::standin::library_matrix_element(*object, entry.ordering);
        const double analytic_me = WEXMIR::standin::analytic_matrix_element(point, entry.ordering, entry.quark);
        const double ratio = library_me / analytic_me;
        std::printf("  <|M|^2>  library %.10e  analytic %.10e  ratio %.12f\n", library_me, analytic_me, ratio);
        if (!(std::abs(ratio - 1.0) < 1e-8)) ++failures;
        delete object;
    }
    dlclose(library);
    std::printf("\n%d of %zu classes reproduce the analytic matrix element\n",
                static_cast<int>(std::size(catalogue)) - failures, std::size(catalogue));
    return failures == 0 ? 0 : 1;
}
