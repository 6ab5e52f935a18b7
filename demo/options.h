// The main job's command line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace wexmir::demo {

struct Options {
    long points = 1000;       // checked points per class
    std::uint64_t seed = 1;   // of the phase-space points
    std::string library;      // the amplitude library to load
    bool help = false;
};

inline constexpr long max_points = 100'000'000;

// The options of the command line, or nothing with the reason in error.
// Accepts "--name value" and "--name=value".
std::optional<Options> parse_options(int argc, char** argv, const std::string& default_library, std::string& error);

// The one-line synopsis, and the whole text that --help prints.
void print_synopsis(std::FILE* out, const char* program);
void print_usage(std::FILE* out, const char* program, const std::string& default_library);

}  // namespace wexmir::demo
