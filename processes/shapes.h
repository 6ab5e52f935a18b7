// Every shape of the library: for each of the six orderings its plain shape
// and its gluon-emitter variant.
#pragma once

#include "processes/quark_antiquark/plain.h"
#include "processes/quark_antiquark/gluon_emitter.h"
#include "processes/antiquark_quark/plain.h"
#include "processes/antiquark_quark/gluon_emitter.h"
#include "processes/quark_gluon/plain.h"
#include "processes/quark_gluon/gluon_emitter.h"
#include "processes/gluon_quark/plain.h"
#include "processes/gluon_quark/gluon_emitter.h"
#include "processes/antiquark_gluon/plain.h"
#include "processes/antiquark_gluon/gluon_emitter.h"
#include "processes/gluon_antiquark/plain.h"
#include "processes/gluon_antiquark/gluon_emitter.h"
