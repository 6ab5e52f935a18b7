// The classes of this ordering and their factories.
#include "processes/antiquark_gluon/gluon_emitter.h"
#include "processes/antiquark_gluon/plain.h"

#define WEXMIR_ORDERING_antiquark_gluon
#include "processes/stamp.h"
