/*
 * Runs each class at three seeded points, hashes the raw bytes of what it computes and returns one
 * line of name and hash per class.
 */
#include "tests/support/digest.h"

#include <cstdint>
#include <cstdio>

#include "tests/support/shapes.h"
#include "tests/support/support.h"

namespace wexmir::test {

std::string digest() {
    std::string out;
    for (const Class& c : classes()) {
        const std::string& name = c.name;
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
        const auto mix = [&hash](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        };
        // One hash runs through all three seeds, while a new point and object per seed keep the
        // results of one seed out of the next.
        for (unsigned seed = 1; seed <= 3; ++seed) {
            Point point(seed);
            auto object = point.object(name);
            point.calculate(*object);
            const std::vector<Complex> columns = all_columns(*object);
            mix(columns.data(), columns.size() * sizeof(Complex));
            // Entries 0 to 85 are hashed directly; those beyond count only as far as the columns
            // depend on them.
            mix(ObjectView(object.get()).terms, 86 * sizeof(Complex));  // every table holds at least 86 entries
        }
        char line[128];
        std::snprintf(line, sizeof line, "%s %016llx\n", name.c_str(), static_cast<unsigned long long>(hash));
        out += line;
    }
    return out;
}

}  // namespace wexmir::test
