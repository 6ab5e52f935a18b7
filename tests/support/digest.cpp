#include "tests/support/digest.h"

#include <cstdint>
#include <cstdio>

#include "tests/support/support.h"

namespace wexmir::test {

const std::vector<std::string>& catalogue_classes() {
    static const std::vector<std::string> names = {
#define PROCESS(NAME, ORDERING, SHAPE, QUARK) #NAME,
#include "processes/catalogue.def"
#undef PROCESS
    };
    return names;
}

std::string digest() {
    std::string out;
    for (const std::string& name : catalogue_classes()) {
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
        const auto mix = [&hash](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        };
        for (unsigned seed = 1; seed <= 3; ++seed) {
            Point point(seed);
            auto object = point.object(name);
            point.calculate(*object);
            const std::vector<Complex> columns = all_columns(*object);
            mix(columns.data(), columns.size() * sizeof(Complex));
            mix(ObjectView(object.get()).terms, 86 * sizeof(Complex));  // every table holds at least 86 entries
        }
        char line[128];
        std::snprintf(line, sizeof line, "%s %016llx\n", name.c_str(), static_cast<unsigned long long>(hash));
        out += line;
    }
    return out;
}

}  // namespace wexmir::test
