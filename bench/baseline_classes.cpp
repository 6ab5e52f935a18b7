// The default-product baseline: one class per shape, stamped from the same
// shape tables as the library's classes, as a generated library would ship
// it: each entry by its definition, with the standard library's complex
// product (NaN recovery and a runtime call), compiled for the baseline
// instruction set only.
#include "bench/baseline_classes.h"

#include "bench/direct_forms.h"
#include "framework/frame.h"
#include "framework/kernel_code.h"
#include "framework/process_class.h"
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

#define BASELINE_ROW(NAME, n) \
    void NAME::Calculate_M##n() { baseline::Kernels::row_with<Complex, n>(this); }
#define BASELINE(ORDERING, SHAPE, CLASS)                                                              \
    WEXMIR_PROCESS_CLASS(Baseline_##ORDERING##_##SHAPE, ORDERING::SHAPE)                              \
    WEXMIR_PROCESS_FRAME(Baseline_##ORDERING##_##SHAPE, 1)                                            \
    void Baseline_##ORDERING##_##SHAPE::Calculate() { baseline::Kernels::calculate_with<Complex, bench::Direct>(this); } \
    Complex Baseline_##ORDERING##_##SHAPE::Evaluate(int m, int n) {                                   \
        return baseline::Kernels::evaluate_with<Complex>(this, m, n);                                 \
    }                                                                                                 \
    WEXMIR_ROWS_OF(BASELINE_ROW, Baseline_##ORDERING##_##SHAPE)
namespace WEXMIR {
WEXMIR_BENCH_SHAPES(BASELINE)
}  // namespace WEXMIR
#undef BASELINE

#define BASELINE(ORDERING, SHAPE, CLASS) \
    WEXMIR::Values* make_baseline_##ORDERING##_##SHAPE(WEXMIR::Basic_Sfuncs* bs) { \
        return new WEXMIR::Baseline_##ORDERING##_##SHAPE(bs);                      \
    }
WEXMIR_BENCH_SHAPES(BASELINE)
#undef BASELINE
