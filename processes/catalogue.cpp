// The 48 process classes and their factories, stamped from the catalogue.
#include "framework/process_class.h"
#include "processes/shapes.h"

namespace WEXMIR {
#define PROCESS(NAME, SHAPE, QUARK) WEXMIR_PROCESS_CLASS(NAME, SHAPE, QUARK)
#include "processes/catalogue.def"
#undef PROCESS
}  // namespace WEXMIR

#define PROCESS(NAME, SHAPE, QUARK) WEXMIR_PROCESS_FACTORY(NAME)
#include "processes/catalogue.def"
#undef PROCESS
