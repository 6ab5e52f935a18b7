// The classes of this ordering and their factories.
#include "processes/gluon_antiquark/gluon_emitter.h"
#include "processes/gluon_antiquark/plain.h"

#define WEXMIR_ORDERING_gluon_antiquark
#include "processes/stamp.h"
