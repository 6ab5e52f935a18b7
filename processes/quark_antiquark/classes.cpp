// The classes of this ordering and their factories.
#include "processes/quark_antiquark/gluon_emitter.h"
#include "processes/quark_antiquark/plain.h"

#define WEXMIR_ORDERING_quark_antiquark
#include "processes/stamp.h"
