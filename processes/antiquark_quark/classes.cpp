// The classes of this ordering and their factories.
#include "processes/antiquark_quark/gluon_emitter.h"
#include "processes/antiquark_quark/plain.h"

#define WEXMIR_ORDERING_antiquark_quark
#include "processes/stamp.h"
