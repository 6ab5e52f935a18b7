// The default-product baseline: one class per shape, stamped from the same
// shape tables as the library's classes but computed with the standard
// library's complex product (NaN recovery and a runtime call) instead of the
// plain formula.
#include "bench/baseline_classes.h"

#include "framework/process_class.h"
#include "framework/frame.h"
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

namespace WEXMIR {
#define BASELINE(ORDERING, SHAPE, CLASS) WEXMIR_PROCESS_CLASS_WITH(Baseline_##ORDERING##_##SHAPE, ORDERING::SHAPE, 1, Complex)
WEXMIR_BENCH_SHAPES(BASELINE)
#undef BASELINE
}  // namespace WEXMIR

#define BASELINE(ORDERING, SHAPE, CLASS) \
    WEXMIR::Values* make_baseline_##ORDERING##_##SHAPE(WEXMIR::Basic_Sfuncs* bs) { \
        return new WEXMIR::Baseline_##ORDERING##_##SHAPE(bs);                      \
    }
WEXMIR_BENCH_SHAPES(BASELINE)
#undef BASELINE
