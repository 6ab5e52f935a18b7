// The twelve shapes, and the factories of their default-product baselines.
#pragma once

#include "host/Basic_Sfuncs.h"
#include "host/Values.h"

// (ordering, shape, class of the library that runs it)
#define WEXMIR_BENCH_SHAPES(X)                                                    \
    X(quark_antiquark, Plain, V2_3__d__db__mum__mup__G)                           \
    X(quark_antiquark, GluonEmitter, V2_3__d__db__mum__mup__G__E4)                \
    X(antiquark_quark, Plain, V2_3__db__d__mum__mup__G)                           \
    X(antiquark_quark, GluonEmitter, V2_3__db__d__mum__mup__G__E4)                \
    X(quark_gluon, Plain, V2_3__d__G__mum__mup__d)                                \
    X(quark_gluon, GluonEmitter, V2_3__d__G__mum__mup__d__E1)                     \
    X(gluon_quark, Plain, V2_3__G__d__mum__mup__d)                                \
    X(gluon_quark, GluonEmitter, V2_3__G__d__mum__mup__d__E0)                     \
    X(antiquark_gluon, Plain, V2_3__db__G__mum__mup__db)                          \
    X(antiquark_gluon, GluonEmitter, V2_3__db__G__mum__mup__db__E1)               \
    X(gluon_antiquark, Plain, V2_3__G__db__mum__mup__db)                          \
    X(gluon_antiquark, GluonEmitter, V2_3__G__db__mum__mup__db__E0)

// The shape list passes three arguments to whatever macro it is given, so CLASS has to be accepted
// here although the declaration does not use it. Pasting the other two makes the name: quark_gluon
// with Plain gives make_baseline_quark_gluon_Plain. The factory returns an object made with new,
// which the caller owns.
#define WEXMIR_DECLARE_BASELINE(ORDERING, SHAPE, CLASS) \
    WEXMIR::Values* make_baseline_##ORDERING##_##SHAPE(WEXMIR::Basic_Sfuncs* bs);
// These declarations and the definitions in the source file expand from the same list, so their
// names and signatures must change together.
WEXMIR_BENCH_SHAPES(WEXMIR_DECLARE_BASELINE)
