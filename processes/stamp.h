// Stamps the classes of one ordering from the catalogue.  A source file
// defines WEXMIR_ORDERING_<ordering> and includes its two shapes and this
// file; the catalogue lines of the other orderings expand to nothing.
#include "framework/process_class.h"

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

#define WEXMIR_STAMP(NAME, SHAPE, QUARK) \
    namespace WEXMIR {                    \
    WEXMIR_PROCESS_CLASS(NAME, SHAPE, QUARK) \
    }                                     \
    WEXMIR_PROCESS_FACTORY(NAME)

#define PROCESS(NAME, ORDERING, SHAPE, QUARK) WEXMIR_STAMP_##ORDERING(NAME, SHAPE, QUARK)
#include "processes/catalogue.def"
#undef PROCESS
