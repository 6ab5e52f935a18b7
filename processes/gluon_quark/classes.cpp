// The classes of this ordering and their factories.
#include "processes/gluon_quark/gluon_emitter.h"
#include "processes/gluon_quark/plain.h"

#define WEXMIR_ORDERING_gluon_quark
#include "processes/stamp.h"
