/*
 * Answers questions about an ordering from constant tables and switches, mostly as display text.
 * particles() is the base: process() and gluon_suffix() read places from it, and name() turns one
 * of its particles into a symbol. graph() has its own switch over the orderings, which must stay
 * in step with the places particles() assigns. Nothing here keeps mutable state, so the functions
 * may be called in any order.
 */
#include "demo/catalogue.h"

#include <type_traits>

#include "processes/antiquark_gluon/gluon_emitter.h"
#include "processes/antiquark_gluon/plain.h"
#include "processes/antiquark_quark/gluon_emitter.h"
#include "processes/antiquark_quark/plain.h"
#include "processes/gluon_antiquark/gluon_emitter.h"
#include "processes/gluon_antiquark/plain.h"
#include "processes/gluon_quark/gluon_emitter.h"
#include "processes/gluon_quark/plain.h"
#include "processes/quark_antiquark/gluon_emitter.h"
#include "processes/quark_antiquark/plain.h"
#include "processes/quark_gluon/gluon_emitter.h"
#include "processes/quark_gluon/plain.h"

namespace wexmir::demo {

namespace {

// Each PROCESS line of the included list becomes one entry, so the list's order is the array's
// order. The emitter flag comes from comparing shape types at compile time, and the table size is
// read from the shape itself.
constexpr ClassEntry catalogue[] = {
#define PROCESS(NAME, ORDERING, SHAPE, QUARK)                                                  \
    {#NAME, Ordering::ORDERING,                                                                 \
     std::is_same_v<WEXMIR::shapes::ORDERING::SHAPE, WEXMIR::shapes::ORDERING::GluonEmitter>,   \
     WEXMIR::shapes::ORDERING::SHAPE::size, QUARK},
#include "processes/catalogue.def"
#undef PROCESS
};

// The second member tells incoming from outgoing; helicity() reads it for the gluon alone, and
// name() ignores it.
constexpr Particle quark_in{Kind::quark, true}, antiquark_in{Kind::antiquark, true}, gluon_in{Kind::gluon, true};
constexpr Particle quark_out{Kind::quark, false}, antiquark_out{Kind::antiquark, false},
    gluon_out{Kind::gluon, false};
constexpr Particle muon{Kind::muon, false}, antimuon{Kind::antimuon, false};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ClassEntry> classes() { return catalogue; }

// Places 0 and 1 come in and 2 to 4 go out, with the muon pair fixed at 2 and 3. Each ordering has
// exactly one gluon, at 0, 1 or 4, which gluon_suffix() relies on.
std::array<Particle, 5> particles(Ordering ordering) {
    switch (ordering) {
        case Ordering::quark_antiquark: return {quark_in, antiquark_in, muon, antimuon, gluon_out};
        case Ordering::antiquark_quark: return {antiquark_in, quark_in, muon, antimuon, gluon_out};
        case Ordering::quark_gluon: return {quark_in, gluon_in, muon, antimuon, quark_out};
        case Ordering::gluon_quark: return {gluon_in, quark_in, muon, antimuon, quark_out};
        case Ordering::antiquark_gluon: return {antiquark_in, gluon_in, muon, antimuon, antiquark_out};
        case Ordering::gluon_antiquark: return {gluon_in, antiquark_in, muon, antimuon, antiquark_out};
    }
    // Reached only by a value outside the six enumerators; it yields five outgoing quarks, since
    // quark is the zero enumerator.
    return {};
}

std::string name(Particle particle, int quark) {
    const std::string q = quark == 2 ? "u" : quark == 1 ? "d" : "q";
    switch (particle.kind) {
        case Kind::quark: return q;
        case Kind::antiquark: return q + "\u0304";  // combining macron
        case Kind::muon: return "μ⁻";
        case Kind::antimuon: return "μ⁺";
        case Kind::gluon: return "g";
    }
    return "?";
}

// The store holds u(p) and ū(p) of the physical momenta, spinor label − for
// row label 0 and + for label 1, so a fermion's label is its chirality: a
// quark or μ⁻ of label 0 is left-handed (helicity −½), an antiquark or μ⁺ of
// label 0 right-handed (+½).  Label 0 of the gluon selects polarisation
// vector 8, ε₋(k) of the gluon's momentum: helicity −1 for an incoming
// gluon, and +1 for an outgoing one, whose amplitude takes ε*.
const char* helicity(Particle particle, int label) {
    // At most one of the two flips applies, as a particle has one kind. Label 1 of an outgoing
    // gluon starts as false, flips and gives "−"; the same label of an incoming gluon gives "+".
    bool negative = label == 0;
    if (particle.kind == Kind::antiquark || particle.kind == Kind::antimuon) negative = !negative;
    if (particle.kind == Kind::gluon && !particle.incoming) negative = !negative;
    return negative ? "−" : "+";
}

std::string process(Ordering ordering, int quark) {
    const auto p = particles(ordering);
    // The leptons are written out because every ordering has them at 2 and 3; quark_gluon with
    // code 1 gives "d g → μ⁻ μ⁺ d".
    return name(p[0], quark) + " " + name(p[1], quark) + " → μ⁻ μ⁺ " + name(p[4], quark);
}

std::string graph(Ordering ordering, int column, int quark) {
    const std::string q = name(Particle{Kind::quark, true}, quark);
    const std::string qbar = name(Particle{Kind::antiquark, true}, quark);
    const auto emits_gluon = [](const std::string& who, const char* momentum) {
        return "the " + who + " emits the g (quark propagator " + momentum + ")";
    };
    const auto emits_boson = [](const std::string& who, const char* momentum) {
        return "the " + who + " emits the Z/γ*, then absorbs the g (quark propagator " + momentum + ")";
    };
    const auto fuse = [](const std::string& who) { return who + " and g fuse (s-channel quark, p0 + p1)"; };
    // The quark propagator momenta are those the physical host's Pcalc answers for.
    switch (ordering) {
        case Ordering::quark_antiquark: return column == 0 ? emits_gluon(qbar, "p4 − p1") : emits_gluon(q, "p0 − p4");
        case Ordering::antiquark_quark: return column == 0 ? emits_gluon(qbar, "p4 − p0") : emits_gluon(q, "p1 − p4");
        // With an incoming quark the fusion graph is column 0; with an incoming antiquark, below,
        // it is column 1 and the other graph's momentum changes sign, p4 − p1 becoming p1 − p4.
        case Ordering::quark_gluon: return column == 0 ? fuse(q) : emits_boson(q, "p4 − p1");
        case Ordering::gluon_quark: return column == 0 ? fuse(q) : emits_boson(q, "p4 − p0");
        case Ordering::antiquark_gluon: return column == 0 ? emits_boson(qbar, "p1 − p4") : fuse(qbar);
        case Ordering::gluon_antiquark: return column == 0 ? emits_boson(qbar, "p0 − p4") : fuse(qbar);
    }
    return "?";
}

std::string gluon_suffix(Ordering ordering) {
    const auto p = particles(ordering);
    // Places 2 and 3 are skipped as they hold the leptons. For quark_gluon the gluon is found at
    // 1, giving "__E1".
    for (int k : {0, 1, 4})
        if (p[k].kind == Kind::gluon) return "__E" + std::to_string(k);
    return "";
}

}  // namespace wexmir::demo
