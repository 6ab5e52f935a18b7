/*
 * Turns the command line into an Options value and prints the help texts. Arguments are read from
 * left to right, and both spellings of an option are reduced to a name and a value first, so they
 * share one set of checks. A repeated option overwrites the earlier one, and the first bad
 * argument ends parsing with its reason in error. Help only sets a flag, so a bad argument after
 * it is still an error.
 */
#include "demo/options.h"

#include <charconv>
#include <string_view>

namespace wexmir::demo {

namespace {

// A whole decimal number in [low, high], nothing before or after it.
template <typename Number>
bool parse_number(std::string_view text, Number low, Number high, Number& out) {
    Number value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test rejects trailing
    // text: "12x" stops after 12 and fails. An empty text or a number too large for the type sets
    // status, and "-5" for a long parses but falls below the range. out is written only on
    // success.
    if (status != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

std::optional<Options> parse_options(int argc, char** argv, const std::string& default_library, std::string& error) {
    Options options;
    options.library = default_library;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        std::string_view name = argument, value;
        bool has_value = false;
        // Only the first '=' splits, so "--library=/a=b" gives the path "/a=b". "--help=1" becomes
        // the name "--help" with a value, which the test below rejects as unknown.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            has_value = true;
        }
        if (name != "--points" && name != "--seed" && name != "--library") {
            error = "unknown argument '" + std::string(argument) + "'";
            return std::nullopt;
        }
        if (!has_value) {
            if (i + 1 == argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            // The next argument is the value whatever it looks like, and the increment keeps the
            // loop from reading it again: "--seed --help" fails on the seed.
            value = argv[++i];
        }
        if (name == "--points") {
            if (!parse_number(value, 1L, max_points, options.points)) {
                error = "--points takes a whole number from 1 to " + std::to_string(max_points) + ", not '" +
                        std::string(value) + "'";
                return std::nullopt;
            }
        } else if (name == "--seed") {
            if (!parse_number(value, std::uint64_t{0}, UINT64_MAX, options.seed)) {
                error = "--seed takes a whole number from 0 to 2^64 - 1, not '" + std::string(value) + "'";
                return std::nullopt;
            }
        } else {
            if (value.empty()) {
                error = "--library needs a path";
                return std::nullopt;
            }
            options.library = value;
        }
    }
    return options;
}

void print_synopsis(std::FILE* out, const char* program) {
    std::fprintf(out, "usage: %s [--points N] [--seed S] [--library PATH] [--help]\n", program);
}

void print_usage(std::FILE* out, const char* program, const std::string& default_library) {
    print_synopsis(out, program);
    std::fprintf(out,
                 "\n"
                 "Loads the amplitude library with dlopen, creates every process class through its\n"
                 "Getter_ factory (found with dlsym), shows the helicity amplitudes of every class at one\n"
                 "physical phase-space point, then checks every class at N more points against the\n"
                 "analytic spin- and colour-averaged squared matrix element.\n"
                 "\n"
                 "  --points N      points checked per class, 1 to %ld (default 1000)\n"
                 "  --seed S        seed of the phase-space points (default 1)\n"
                 "  --library PATH  the amplitude library (default %s)\n"
                 "  --help          this text\n"
                 "\n"
                 "Exit status: 0 every class agrees, 1 a class disagrees or the library is unusable,\n"
                 "2 a wrong command line.\n",
                 max_points, default_library.c_str());
}

}  // namespace wexmir::demo
