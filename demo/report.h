// What the main job prints: the library it loaded, the physics inputs, the
// point, every class's non-zero helicity rows, the emitter classes, and the
// outcome of the check at many points.
#pragma once

#include <string>
#include <vector>

#include "demo/check.h"
#include "demo/library.h"

namespace wexmir::demo {

// "0" for zero (of either sign), otherwise %.5e.
std::string format_real(double x);
// " re +imi" with the parts as format_real writes them and a space for the
// real part's plus sign; " 0" when both parts are zero.
std::string format_complex(WEXMIR::Complex z);

void show_library(const Library& library);
void show_inputs();
void show_point(const PhaseSpacePoint& point);

// One class at the point: its graphs, its non-zero rows with the helicities
// of their labels, and ⟨|M|²⟩ from the rows beside the analytic value.
void show_class(const ClassEntry& entry, const Rows& rows, double from_rows, double analytic);

// The emitter classes of one ordering and quark against its plain class:
// the quark-emitter copies' largest difference, and the gluon emitter's
// largest difference relative to the plain class's largest column.
struct EmitterComparison {
    int quark;
    bool copies_equal;
    double gluon_emitter_difference;
};
void show_emitters(Ordering ordering, const std::vector<EmitterComparison>& comparisons);

// The worst deviation per ordering and the classes that disagree.
void show_check(const std::vector<ClassResult>& results, long points, std::uint64_t seed);

}  // namespace wexmir::demo
