// The classes of this ordering and their factories.
#include "processes/quark_gluon/gluon_emitter.h"
#include "processes/quark_gluon/plain.h"

#define WEXMIR_ORDERING_quark_gluon
#include "processes/stamp.h"
