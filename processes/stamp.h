// Stamps the classes of one ordering from the catalogue.  A source file
// defines WEXMIR_ORDERING_<ordering> and includes its two shapes and this
// file; the catalogue lines of the other orderings expand to nothing.
// The build compiles that file several times, each time for one part:
//   WEXMIR_PART_FRAME     constructors, destructors, SetCouplFlav, factories
//   WEXMIR_PART_DISPATCH  the indirect hot-path members and their resolvers
//   WEXMIR_PART_KERNELS   the hot-path code for the instruction set
//                         WEXMIR_KERNEL_ISA, compiled with that set enabled
#include "framework/process_class.h"

#if defined(WEXMIR_PART_KERNELS)
#include "framework/kernel_code.h"
#elif !defined(WEXMIR_PART_FRAME) && !defined(WEXMIR_PART_DISPATCH)
#error "define the part of the classes this unit compiles"
#endif

#ifdef WEXMIR_ORDERING_quark_antiquark
#define WEXMIR_STAMP_quark_antiquark(NAME, SHAPE, QUARK) WEXMIR_STAMP(NAME, quark_antiquark::SHAPE, QUARK)
#else
#define WEXMIR_STAMP_quark_antiquark(NAME, SHAPE, QUARK)
#endif
#ifdef WEXMIR_ORDERING_antiquark_quark
#define WEXMIR_STAMP_antiquark_quark(NAME, SHAPE, QUARK) WEXMIR_STAMP(NAME, antiquark_quark::SHAPE, QUARK)
#else
#define WEXMIR_STAMP_antiquark_quark(NAME, SHAPE, QUARK)
#endif
#ifdef WEXMIR_ORDERING_quark_gluon
#define WEXMIR_STAMP_quark_gluon(NAME, SHAPE, QUARK) WEXMIR_STAMP(NAME, quark_gluon::SHAPE, QUARK)
#else
#define WEXMIR_STAMP_quark_gluon(NAME, SHAPE, QUARK)
#endif
#ifdef WEXMIR_ORDERING_gluon_quark
#define WEXMIR_STAMP_gluon_quark(NAME, SHAPE, QUARK) WEXMIR_STAMP(NAME, gluon_quark::SHAPE, QUARK)
#else
#define WEXMIR_STAMP_gluon_quark(NAME, SHAPE, QUARK)
#endif
#ifdef WEXMIR_ORDERING_antiquark_gluon
#define WEXMIR_STAMP_antiquark_gluon(NAME, SHAPE, QUARK) WEXMIR_STAMP(NAME, antiquark_gluon::SHAPE, QUARK)
#else
#define WEXMIR_STAMP_antiquark_gluon(NAME, SHAPE, QUARK)
#endif
#ifdef WEXMIR_ORDERING_gluon_antiquark
#define WEXMIR_STAMP_gluon_antiquark(NAME, SHAPE, QUARK) WEXMIR_STAMP(NAME, gluon_antiquark::SHAPE, QUARK)
#else
#define WEXMIR_STAMP_gluon_antiquark(NAME, SHAPE, QUARK)
#endif

#if defined(WEXMIR_PART_FRAME)
#define WEXMIR_STAMP_PART(NAME, QUARK) \
    namespace WEXMIR {                 \
    WEXMIR_PROCESS_FRAME(NAME, QUARK)  \
    }                                  \
    WEXMIR_PROCESS_FACTORY(NAME)
#elif defined(WEXMIR_PART_DISPATCH)
#define WEXMIR_STAMP_PART(NAME, QUARK) WEXMIR_PROCESS_DISPATCH(NAME)
#else
#define WEXMIR_STAMP_PART(NAME, QUARK) WEXMIR_PROCESS_KERNELS(NAME)
#endif

#define WEXMIR_STAMP(NAME, SHAPE, QUARK)  \
    namespace WEXMIR {                    \
    WEXMIR_PROCESS_CLASS(NAME, SHAPE)     \
    }                                     \
    WEXMIR_STAMP_PART(NAME, QUARK)

#define PROCESS(NAME, ORDERING, SHAPE, QUARK) WEXMIR_STAMP_##ORDERING(NAME, SHAPE, QUARK)
#include "processes/catalogue.def"
#undef PROCESS
