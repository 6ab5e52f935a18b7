/*
 * Writes the report to standard output, one section per show_ function. The functions keep nothing
 * between calls, so the caller decides the order of the sections. Aligned cells go through pad(),
 * which measures screen characters because the labels mix ASCII with multi-byte symbols, while
 * amplitudes go through format_complex(), which keeps exact zeros short. An emitter class is
 * described from the digit that ends its name, used as a particle index.
 */
#include "demo/report.h"

#include "host/standin/instruction_sets.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace wexmir::demo {

namespace ws = WEXMIR::standin;

namespace {

// Characters on the screen: UTF-8 code points other than combining marks.
int display_width(std::string_view text) {
    // Skipping continuation bytes leaves one count per code point, and a combining mark sits on
    // the letter before it, so it adds nothing. For example "μ⁻" is five bytes (CE BC, E2 81 BB)
    // of width 2, while q followed by U+0304 is three bytes of width 1.
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        // U+0300 to U+036F: 0xCC 0x80 to 0xCD 0xAF.
        const bool combining = i + 1 < text.size() && (byte == 0xCC || (byte == 0xCD && static_cast<unsigned char>(text[i + 1]) <= 0xAF));
        if (!combining) ++width;
    }
    return width;
}

// The text followed by spaces up to the width, or right-aligned.
std::string pad(const std::string& text, int width, bool right = false) {
    // printf pads by bytes, which would shift a cell holding a Greek letter or a superscript,
    // hence the fill from display_width(). "μ⁻" padded to 4 gets two spaces. Text at or over the
    // width comes back whole, never cut.
    const int fill = width - display_width(text);
    if (fill <= 0) return text;
    return right ? std::string(fill, ' ') + text : text + std::string(fill, ' ');
}

// The format must take exactly one double. snprintf stops at the buffer's size, so a longer result
// is cut to 63 characters.
std::string format_value(const char* format, double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, x);
    return buffer;
}

// "__E0" of a class name ending in it, or "" for a plain class.
std::string emitter_suffix(const std::string& name) {
    // The suffix is exactly four characters at the very end: "X__E4" has at = 1 and 1 + 4 equals
    // its size of 5, so it yields "__E4", whereas "X__E10" has size 6 and counts as plain.
    const std::size_t at = name.rfind("__E");
    return at != std::string::npos && at + 4 == name.size() ? name.substr(at) : "";
}

std::string kind_of(const ClassEntry& entry) {
    const std::string suffix = emitter_suffix(entry.name);
    if (suffix.empty()) return "plain class";
    // The distance from '0' is the particle's index, so "__E4" gives 4. The digit has to be 0 to
    // 4, the particle indices that show_class() walks through.
    const int k = suffix.back() - '0';
    const std::string named = name(particles(entry.ordering)[k], entry.quark);
    if (entry.gluon_emitter) return "gluon-emitter variant (" + suffix + " names the " + named + ")";
    return "quark-emitter copy (" + suffix + " names the " + named + ")";
}

// The test is exact, so a rounding leftover such as 1e-20 counts as non-zero and keeps its row in
// show_class().
bool zero(WEXMIR::Complex z) { return z.real() == 0. && z.imag() == 0.; }

}  // namespace

std::string format_real(double x) { return x == 0. ? "0" : format_value("%.5e", x); }

std::string format_complex(WEXMIR::Complex z) {
    if (zero(z)) return " 0";
    // Each part brings its own minus sign, so only a missing one is filled in: 1.5 − 2i becomes "
    // 1.50000e+00 -2.00000e+00i", and 2i becomes " 0 +2.00000e+00i".
    const std::string real = format_real(z.real()), imaginary = format_real(z.imag());
    // A space stands for the real part's plus sign, so that the columns align.
    return (real[0] == '-' ? real : " " + real) + " " + (imaginary[0] == '-' ? imaginary : "+" + imaginary) + "i";
}

void show_library(const Library& library) {
    std::printf("Loaded %s with dlopen.\n", library.file().c_str());
    // The library picks its code when it is loaded: the best this CPU runs,
    // or the one WEXMIR_ISA names where the CPU runs it.
    std::string sets;
    for (const std::string& set : WEXMIR::standin::instruction_sets()) sets += (sets.empty() ? "" : ", ") + set;
    const char* pinned = std::getenv("WEXMIR_ISA");
    std::printf("It runs its %s code (this CPU runs %s; WEXMIR_ISA %s%s).\n",
                WEXMIR::standin::instruction_set_in_use().c_str(), sets.c_str(), pinned ? "= " : "unset",
                pinned ? pinned : "");
    std::printf("Found %d of the %zu Getter_ factories of the catalogue with dlsym.\n", library.factories_found(),
                classes().size());
    // With no factory found, run() ends the job with its own message, so a list of every catalogue
    // class would add nothing.
    if (library.factories_found() == 0) return;
    for (std::size_t i = 0; i < classes().size(); ++i)
        if (!library.factory(i)) std::printf("  missing: Getter_%s\n", classes()[i].name);
}

void show_inputs() {
    // The masses, couplings and ranges are read from constants, but the formulas, gauge choices
    // and averaging factors are fixed text. A change to how the host computes them has to be
    // repeated in these strings, since nothing ties the two together.
    std::printf("\nPhysics inputs (the physical stand-in host)\n");
    std::printf("  M_Z = %g GeV, Γ_Z = %g GeV, sin²θ_W = %g, α = 1/%g (at M_Z), α_s = %g\n", ws::z_mass, ws::z_width,
                ws::sin2_weak, 1. / ws::alpha_em, ws::alpha_strong);
    std::printf("  massless quarks and muons; √s = %g GeV, the beams along ±z; μ⁻ μ⁺ mass uniform in [%g, %g] GeV,\n",
                sqrt_s, pair_mass_low, pair_mass_high);
    std::printf("  the pair isotropic in the centre-of-mass frame, the muons isotropic in the pair's rest frame\n");
    std::printf("  couplings (SetCouplFlav): c0 = g_R^q, c1 = g_L^q, c2 = g_R^μ, c3 = g_L^μ, c4 = e Q_q, c5 = e Q_μ,\n");
    std::printf("    c6 = g_s, c7 = 0; g_L = e (T3 − Q sin²θ_W)/(sinθ_W cosθ_W), g_R = −e Q sinθ_W/cosθ_W,\n");
    std::printf("    e = √(4πα), g_s = √(4πα_s):\n");
    for (int quark : {1, 2}) {
        const auto c = ws::standard_model_couplings(quark);
        std::printf("    %s:", quark == 1 ? "d" : "u");
        // c7 is left out because the text above already gives it as 0.
        for (int k = 0; k < 7; ++k) std::printf(" c%d = %s", k, format_value("%.6f", c[k].real()).c_str());
        std::printf("\n");
    }
    std::printf("  propagators (Pcalc): Z 1/(s − M_Z² + i M_Z Γ_Z) and photon 1/s, s the μ⁻ μ⁺ mass squared;\n");
    std::printf("    quark 1/Q², Q the graph's quark momentum\n");
    std::printf("  gluon polarisation vectors built on the gluon momentum with gauge vector p2 (q q̄, q̄ q) or the\n");
    std::printf("    other incoming parton's momentum (orderings with an incoming gluon)\n");
    std::printf("\n⟨|M|²⟩ = N Σ_rows |column 0 + column 1|², in GeV⁻²: summed over the helicities of all five particles,\n");
    std::printf("  averaged over the spins and colours of the two incoming partons, colour sum included\n");
    std::printf("  (N = 4 · 1/4 · 1/9 = 1/9 for q q̄ and q̄ q, 4 · 1/4 · 1/24 = 1/24 with an incoming gluon).\n");
    std::printf("The analytic value is the closed formula for q(a) q̄(b) → μ⁻(2) μ⁺(3) g through Z and photon,\n");
    std::printf("  N · 8 g_s² s [(|f_LL|² + |f_RR|²)((a·3)² + (b·2)²) + (|f_LR|² + |f_RL|²)((a·2)² + (b·3)²)] / ((a·g)(b·g)),\n");
    std::printf("  f_XY = g_X^q g_Y^μ/(s − M_Z² + i M_Z Γ_Z) + e² Q_q Q_μ/s, crossed to the other orderings\n");
    std::printf("  (momenta of crossed particles negated, and a factor −1 for the crossed fermion).\n");
}

void show_point(const PhaseSpacePoint& point) {
    std::printf("\nThe point (E, px, py, pz) in GeV: p0, p1 incoming, p2 the μ⁻, p3 the μ⁺, p4 outgoing\n");
    for (int i = 0; i < 5; ++i)
        std::printf("  p%d = (%10.4f, %10.4f, %10.4f, %10.4f)\n", i, point.p[i][0], point.p[i][1], point.p[i][2],
                    point.p[i][3]);
    std::printf("\nRows: bit k of the row number is the helicity label of particle k.  Under each particle stands its\n");
    std::printf("  helicity in that row, − or + (½ for a fermion, 1 for the gluon).  Only the rows with a non-zero\n");
    std::printf("  column are listed.  The other rows are zero: the μ⁻ and μ⁺ of a vector or axial current have\n");
    std::printf("  opposite helicities (rows with different muon labels are empty in every class), and a massless\n");
    std::printf("  quark line keeps its helicity (rows with different labels on the quark line vanish).  A column\n");
    std::printf("  that reads 0 is a graph that vanishes for those helicities with the host's gauge vector: with an\n");
    std::printf("  incoming gluon, whose gauge vector is the other incoming parton, the s-channel graph vanishes\n");
    std::printf("  when the two incoming spins add up to 3/2 along the beam, more than a quark propagator carries.\n");
}

// from_rows and analytic come ready from the caller; the rows are only printed and enter neither
// number. All three must belong to the same point and ordering for the ratio in the last line to
// mean anything.
void show_class(const ClassEntry& entry, const Rows& rows, double from_rows, double analytic) {
    const auto p = particles(entry.ordering);
    std::printf("\n%s: %s, %s, term table of %d entries\n", entry.name, process(entry.ordering, entry.quark).c_str(),
                kind_of(entry).c_str(), entry.table_size);
    for (int column = 0; column < 2; ++column)
        std::printf("  column %d: %s\n", column, graph(entry.ordering, column, entry.quark).c_str());
    // The widths must match those of the rows below: 5 for the row number, 4 per particle, 30 for
    // column 0. A complex value with two-digit exponents takes 26 characters, which leaves a gap
    // before column 1.
    std::string header = "  " + pad("row", 5, true) + " ";
    for (const Particle& particle : p) header += pad(name(particle, entry.quark), 4, true);
    std::printf("%s    %s%s\n", header.c_str(), pad("column 0", 30).c_str(), "column 1");
    int shown = 0;
    for (int n = 0; n < 32; ++n) {
        if (zero(rows[n][0]) && zero(rows[n][1])) continue;
        ++shown;
        std::string line = "  " + pad(std::to_string(n), 5, true) + " ";
        // Row 18 is 16 + 2, so particles 1 and 4 have label 1 and the others label 0.
        for (int k = 0; k < 5; ++k) line += pad(helicity(p[k], (n >> k) & 1), 4, true);
        std::printf("%s    %s%s\n", line.c_str(), pad(format_complex(rows[n][0]), 30).c_str(),
                    format_complex(rows[n][1]).c_str());
    }
    std::printf("  ⟨|M|²⟩ = %.10e GeV⁻² from the %d rows; analytic %.10e; ratio %.12f\n", from_rows, shown, analytic,
                from_rows / analytic);
}

void show_emitters(Ordering ordering, const std::vector<EmitterComparison>& comparisons) {
    const std::string gluon = gluon_suffix(ordering);
    std::string copies;
    // The suffix that names the gluon drops out and the other two are joined: with "__E4" for the
    // gluon, copies becomes "__E0 and __E1".
    for (const char* suffix : {"__E0", "__E1", "__E4"})
        if (suffix != gluon) copies += copies.empty() ? suffix : std::string(" and ") + suffix;
    bool equal = true;
    std::string differences;
    for (const EmitterComparison& c : comparisons) {
        equal = equal && c.copies_equal;
        differences += (differences.empty() ? "" : ", ") + format_value("%.1e", c.gluon_emitter_difference) + " (" +
                       (c.quark == 1 ? "d" : "u") + ")";
    }
    std::printf("\nEmitter classes: %s (the suffix names a quark) run the plain class's term table and rows:\n",
                copies.c_str());
    std::printf("  %s.\n", equal ? "every column equals the plain class's, bit for bit"
                                 : "yet their columns DIFFER from the plain class's");
    std::printf("  %s (the suffix names the gluon) adds the terms of the moved gluon: each row also takes the gluon\n",
                gluon.c_str());
    std::printf("  terms of the row with the other gluon label, on this row's polarisation vector.  Those terms hold\n");
    std::printf("  the polarisation vector against the spinor of the gluon's own momentum and vanish at a physical\n");
    std::printf("  point; here they change the columns by at most %s of the largest column.\n", differences.c_str());
}

void show_check(const std::vector<ClassResult>& results, long points, std::uint64_t seed) {
    std::printf("\nCheck: ⟨|M|²⟩ from the rows against the analytic value at %ld points per class (seed %" PRIu64
                ", the points\n  after the one above); largest relative deviation |rows / analytic − 1| per ordering:\n",
                points, seed);
    // results must be in the order of classes(), as check_classes() returns them, because both are
    // read with the same index.
    const auto entries = classes();
    int agreeing = 0;
    for (Ordering ordering : orderings) {
        double worst = 0.;
        const char* where = "";
        int count = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].ordering != ordering) continue;
            ++count;
            if (results[i].agrees()) ++agreeing;
            // Starting from 0, a class takes over only with a larger deviation, so of equal ones
            // the first is named and an infinite one is not displaced. If every deviation is
            // exactly 0, where stays empty. Absent classes are passed over because their worst of
            // 0 was never measured.
            if (results[i].present && !(results[i].worst <= worst)) {
                worst = results[i].worst;
                where = entries[i].name;
            }
        }
        std::printf("  %s  %d classes  %s  %s\n", pad(process(ordering, 0), 15).c_str(), count,
                    format_value("%.2e", worst).c_str(), where);
    }
    // A second walk puts the failures after the whole summary. A class without a factory is listed
    // too, since agrees() needs present.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (results[i].agrees()) continue;
        const std::string reason =
            results[i].present ? "deviation " + format_value("%.2e", results[i].worst) : "no factory";
        std::printf("  DISAGREES: %s (%s)\n", entries[i].name, reason.c_str());
    }
    std::printf("%d of %zu classes agree with the analytic value within %g at every point.\n", agreeing,
                entries.size(), tolerance);
}

}  // namespace wexmir::demo
