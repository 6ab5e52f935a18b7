// The default-product baseline: one class per shape, stamped from the same
// shape tables and with the same frame as the library's classes, computed as
// a generated library ships: each entry by its definition straight into the
// term table, a row builder called for each row, the standard library's
// complex product (NaN recovery and a runtime call), and the baseline
// instruction set only.
#include "bench/baseline_classes.h"

#include "bench/generated_style.h"
#include "framework/frame.h"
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
    void NAME::Calculate_M##n() { bench::Generated<Shape>::row<n>(terms_, rows_[n]); }
#define BASELINE_CASE(NAME, n) \
    case n:                    \
        Calculate_M##n();      \
        break;
#define BASELINE(ORDERING, SHAPE, CLASS)                                                            \
    WEXMIR_PROCESS_CLASS(Baseline_##ORDERING##_##SHAPE, ORDERING::SHAPE)                            \
    WEXMIR_PROCESS_FRAME(Baseline_##ORDERING##_##SHAPE, 1)                                          \
    void Baseline_##ORDERING##_##SHAPE::Calculate() {                                               \
        bench::Generated<Shape>::calculate({*this, BS, terms_, flavours_, couplings_, row_flags_});  \
    }                                                                                               \
    Complex Baseline_##ORDERING##_##SHAPE::Evaluate(int m, int n) {                                 \
        if (m < 0 || m > 1 || n < 0 || n > 31) return Complex(0., 0.);                              \
        if (row_flags_[n] == 0) {                                                                   \
            switch (n) { WEXMIR_ROWS_OF(BASELINE_CASE, Baseline_##ORDERING##_##SHAPE) }             \
            row_flags_[n] = 1;                                                                      \
        }                                                                                           \
        return rows_[n][m];                                                                         \
    }                                                                                               \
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
