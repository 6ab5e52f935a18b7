// What the main job knows about the 48 classes: their names, orderings,
// shapes and quark flavours, and, per ordering, which particle each of the
// five vectors is, which helicity each row label stands for, and which
// Feynman graph each graph column holds.
#pragma once

#include <array>
#include <span>
#include <string>

#include "host/standin/physics.h"

namespace wexmir::demo {

using WEXMIR::standin::Ordering;

struct ClassEntry {
    const char* name;
    Ordering ordering;
    bool gluon_emitter;  // the gluon-emitter variant; otherwise the plain shape
    int table_size;      // entries of the term table
    int quark;           // 1 for d, 2 for u
};

// The classes in catalogue order: per ordering the d classes, then the u
// classes, each as plain class, __E0, __E1, __E4.
std::span<const ClassEntry> classes();

inline constexpr Ordering orderings[] = {Ordering::quark_antiquark, Ordering::antiquark_quark,
                                         Ordering::quark_gluon,     Ordering::gluon_quark,
                                         Ordering::antiquark_gluon, Ordering::gluon_antiquark};

enum class Kind { quark, antiquark, muon, antimuon, gluon };

struct Particle {
    Kind kind;
    bool incoming;
};

// Particles 0 to 4 of the ordering: vectors 0-4 of the store, bits 0-4 of
// the row number.
std::array<Particle, 5> particles(Ordering ordering);

// The particle's name: "d", "d̄", "μ⁻", "μ⁺", "g"; "q" and "q̄" for quark code 0.
std::string name(Particle particle, int quark);

// The helicity that row label 0 or 1 of the particle stands for, as the
// physical stand-in host fills the store: "−" or "+" (½ for a fermion, 1
// for the gluon).
const char* helicity(Particle particle, int label);

// "d d̄ → μ⁻ μ⁺ g".
std::string process(Ordering ordering, int quark);

// The Feynman graph that graph column 0 or 1 holds, with the momentum of its
// quark propagator.
std::string graph(Ordering ordering, int column, int quark);

// The emitter suffix that names the gluon: "__E4", "__E1" or "__E0".
std::string gluon_suffix(Ordering ordering);

}  // namespace wexmir::demo
