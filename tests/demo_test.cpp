// The main job as a user meets it: its options and exit status, that it
// notices when the library's values and the analytic value part, how it
// prints numbers, and that the helicities it labels the rows with obey
// angular-momentum conservation in the rows the library computes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "demo/catalogue.h"
#include "demo/check.h"
#include "demo/demo.h"
#include "demo/library.h"
#include "demo/report.h"
#include "host/standin/physics.h"

namespace {

using wexmir::demo::Kind;
using wexmir::demo::Ordering;
using wexmir::demo::PhaseSpacePoint;

struct Outcome {
    int status;
    std::string output;
};

// The demo program run with the arguments, its standard error folded into
// the output.
Outcome run_program(const std::string& arguments) {
    const std::string command = std::string("'") + WEXMIR_DEMO + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---------------------------------------------------------------- the command line

struct OptionCase {
    std::string arguments;
    int status;
    std::string says;
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << "wexmir_demo " << c.arguments; }

class CommandLine : public testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, GivesItsExitStatusAndSaysWhy) {
    const OptionCase& c = GetParam();
    const Outcome outcome = run_program(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_TRUE(contains(outcome.output, c.says)) << outcome.output;
    if (c.status == 2) {
        EXPECT_TRUE(contains(outcome.output, "usage: ")) << outcome.output;
        EXPECT_FALSE(contains(outcome.output, "Loaded ")) << outcome.output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, CommandLine,
    testing::Values(OptionCase{"--help", 0, "--points N"}, OptionCase{"-h", 0, "Exit status"},
                    OptionCase{"--points 2 --seed 4", 0, "48 of 48 classes agree"},
                    OptionCase{"--points=2 --seed=4", 0, "at 2 points per class (seed 4"},
                    OptionCase{"--bogus", 2, "unknown argument '--bogus'"},
                    OptionCase{"stray", 2, "unknown argument 'stray'"},
                    OptionCase{"--points", 2, "--points needs a value"},
                    OptionCase{"--points 0", 2, "not '0'"}, OptionCase{"--points -3", 2, "not '-3'"},
                    OptionCase{"--points 5x", 2, "not '5x'"}, OptionCase{"--points 100000001", 2, "not '100000001'"},
                    OptionCase{"--seed -1", 2, "not '-1'"},
                    OptionCase{"--seed 18446744073709551616", 2, "not '18446744073709551616'"},
                    OptionCase{"--library", 2, "--library needs a value"},
                    OptionCase{"--library=", 2, "--library needs a path"},
                    OptionCase{"--library /nonexistent/libwexmir_amplitudes.so", 1, "cannot load"},
                    // A library that loads but holds no factory.
                    OptionCase{std::string("--library '") + WEXMIR_HOST_LIBRARY + "'", 1,
                               "not the amplitude library"}));

TEST(Demo, SameSeedSamePointsOtherSeedOtherPoints) {
    const Outcome first = run_program("--points 2 --seed 9");
    const Outcome again = run_program("--points 2 --seed 9");
    const Outcome other = run_program("--points 2 --seed 10");
    EXPECT_EQ(first.output, again.output);
    const auto p2 = [](const std::string& output) { return output.substr(output.find("p2 = "), 60); };
    EXPECT_NE(p2(first.output), p2(other.output));
}

TEST(Demo, PrintsZerosAsZero) {
    const Outcome outcome = run_program("--points 1");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_FALSE(contains(outcome.output, "0.00000e+00"));
    EXPECT_FALSE(contains(outcome.output, "-0 "));
    EXPECT_FALSE(contains(outcome.output, "-0i"));
    // Every class shows the loaded library's factories and a table.
    EXPECT_TRUE(contains(outcome.output, "Found 48 of the 48 Getter_ factories"));
}

struct FormatCase {
    WEXMIR::Complex value;
    std::string text;
};

TEST(Demo, FormatsComplexValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FormatCase cases[] = {
        {{0., 0.}, " 0"},
        {{-0., -0.}, " 0"},
        {{1.5, -0.}, " 1.50000e+00 +0i"},
        {{-0., -2.}, " 0 -2.00000e+00i"},
        {{-1.5, 2.}, "-1.50000e+00 +2.00000e+00i"},
        {{1e-300, -1e300}, " 1.00000e-300 -1.00000e+300i"},
        {{nan, 1.}, " nan +1.00000e+00i"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(wexmir::demo::format_complex(c.value), c.text);
}

// ---------------------------------------------------------------- finding disagreement

double shifted_in_gluon_antiquark(const PhaseSpacePoint& point, Ordering ordering, int quark) {
    const double value = WEXMIR::standin::analytic_matrix_element(point, ordering, quark);
    return ordering == Ordering::gluon_antiquark ? value * (1. + 1e-6) : value;
}

double not_a_number(const PhaseSpacePoint&, Ordering, int) { return std::numeric_limits<double>::quiet_NaN(); }

double zero(const PhaseSpacePoint&, Ordering, int) { return 0.; }

struct AnalyticCase {
    const char* name;
    wexmir::demo::Analytic analytic;
    int status;
    std::vector<std::string> says;
};

// The job run in this process on another analytic value, as a test host
// whose closed formula is off.
TEST(Demo, ExitsNonZeroWhenTheAnalyticValueDisagrees) {
    const AnalyticCase cases[] = {
        {"the closed formula", WEXMIR::standin::analytic_matrix_element, 0, {"48 of 48 classes agree"}},
        {"off by 1e-6 in g q̄",
         shifted_in_gluon_antiquark,
         1,
         {"40 of 48 classes agree", "DISAGREES: V2_3__G__db__mum__mup__db (", "DISAGREES: V2_3__G__ub__mum__mup__ub__E4 ("}},
        {"NaN", not_a_number, 1, {"0 of 48 classes agree"}},
        {"zero", zero, 1, {"0 of 48 classes agree"}},
    };
    for (const AnalyticCase& c : cases) {
        SCOPED_TRACE(c.name);
        char program[] = "wexmir_demo", points[] = "--points", three[] = "3";
        char* argv[] = {program, points, three};
        testing::internal::CaptureStdout();
        const int status = wexmir::demo::run(3, argv, WEXMIR_LIBRARY, c.analytic);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, c.status);
        for (const std::string& s : c.says) EXPECT_TRUE(contains(output, s)) << s;
        if (c.status == 0) {
            EXPECT_FALSE(contains(output, "DISAGREES"));
        }
    }
}

// ---------------------------------------------------------------- the helicity labels

// The helicity the demo labels particle k of row n with, in units of ½.
int twice_helicity(Ordering ordering, int k, int n) {
    const auto particle = wexmir::demo::particles(ordering)[k];
    const int sign = std::string(wexmir::demo::helicity(particle, (n >> k) & 1)) == "+" ? 1 : -1;
    return particle.kind == Kind::gluon ? 2 * sign : sign;
}

bool on_quark_line(Kind kind) { return kind == Kind::quark || kind == Kind::antiquark; }

// The column of the graph in which the incoming quark absorbs the gluon
// (s-channel), in the orderings with an incoming gluon.
int s_channel_column(Ordering ordering) {
    return ordering == Ordering::quark_gluon || ordering == Ordering::gluon_quark ? 0 : 1;
}

// In every row that the library computes non-zero, the labelled helicities
// conserve angular momentum: the μ⁻ and μ⁺ of the current have opposite
// helicities, an incoming quark and antiquark opposite helicities, a quark
// line that enters and leaves keeps its helicity.  With the gauge vector on
// the other incoming parton, the s-channel graph of an incoming gluon
// vanishes exactly when the two incoming spins add up to 3/2 along the beam,
// which no quark propagator can carry.
TEST(Demo, RowHelicitiesConserveAngularMomentum) {
    const wexmir::demo::Library library(WEXMIR_LIBRARY);
    ASSERT_TRUE(library.loaded()) << library.error();
    std::mt19937_64 rng(3);
    const auto entries = wexmir::demo::classes();
    for (int trial = 0; trial < 3; ++trial) {
        const PhaseSpacePoint point = wexmir::demo::draw_point(rng);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Ordering ordering = entries[i].ordering;
            SCOPED_TRACE(entries[i].name);
            WEXMIR::Basic_Sfuncs store;
            WEXMIR::standin::fill_physical(store, point, ordering);
            const auto object = library.make(i, store);
            ASSERT_TRUE(object);
            object->Calculate();
            const wexmir::demo::Rows rows = wexmir::demo::evaluate_rows(*object);
            const auto particles = wexmir::demo::particles(ordering);
            std::vector<int> line;  // the particles of the quark line
            for (int k : {0, 1, 4})
                if (on_quark_line(particles[k].kind)) line.push_back(k);
            ASSERT_EQ(line.size(), 2u);
            const bool both_incoming = particles[line[0]].incoming && particles[line[1]].incoming;
            int non_zero = 0;
            for (int n = 0; n < 32; ++n) {
                const bool zero_row = rows[n][0] == 0. && rows[n][1] == 0.;
                const int h = twice_helicity(ordering, line[0], n), h_other = twice_helicity(ordering, line[1], n);
                const bool conserving = twice_helicity(ordering, 2, n) == -twice_helicity(ordering, 3, n) &&
                                        (both_incoming ? h == -h_other : h == h_other);
                EXPECT_EQ(zero_row, !conserving) << "row " << n;
                if (zero_row) continue;
                ++non_zero;
                const int g = particles[0].kind == Kind::gluon ? 0 : particles[1].kind == Kind::gluon ? 1 : -1;
                if (g < 0) continue;
                // Particle 0 moves along +z, particle 1 along −z.
                const int twice_jz = twice_helicity(ordering, 0, n) - twice_helicity(ordering, 1, n);
                EXPECT_EQ(rows[n][s_channel_column(ordering)] == 0., std::abs(twice_jz) == 3) << "row " << n;
            }
            EXPECT_EQ(non_zero, 8);
        }
    }
}

}  // namespace
