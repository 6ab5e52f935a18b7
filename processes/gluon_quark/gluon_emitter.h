// g q → μ⁻ μ⁺ q, gluon-emitter shape (skeleton, being filled in).
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::gluon_quark {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 95;
    static constexpr int P0 = 21, P1 = 32;
    static constexpr Entries<0> terms{};
    static constexpr Rows rows = helicity_rows({row(0, unwritten, unwritten)});
};

}  // namespace WEXMIR::shapes::gluon_quark
