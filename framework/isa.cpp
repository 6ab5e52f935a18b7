#include "framework/isa.h"

namespace WEXMIR::isa {
namespace {

// Resolvers run while the dynamic loader is still relocating the library, so
// nothing here may go through the PLT or the GOT: no libc, only system calls
// and the compiler's own CPU detection, which is linked in statically.
long system_call(long number, long a, long b, long c) noexcept {
    long result;
    asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
    return result;
}
constexpr long sys_read = 0, sys_open = 2, sys_close = 3;

bool equal(const char* a, const char* b) noexcept {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The level WEXMIR_ISA names in the environment the process started with,
// read from /proc/self/environ: 1, 3 or 4; 0 when unset, unreadable or
// not one of the names.
int requested() noexcept {
    const long fd = system_call(sys_open, reinterpret_cast<long>("/proc/self/environ"), 0 /* O_RDONLY */, 0);
    if (fd < 0) return 0;
    static constexpr char key[] = "WEXMIR_ISA=";
    char value[16] = {};
    int matched = 0;     // characters of key matched so far in this variable; -1: not this one
    int length = 0;      // characters of the value collected
    bool found = false;  // key matched: the rest of the variable is the value
    bool done = false;
    char buffer[512];
    long got;
    while (!done && (got = system_call(sys_read, fd, reinterpret_cast<long>(buffer), sizeof buffer)) > 0) {
        for (long i = 0; i < got && !done; ++i) {
            const char ch = buffer[i];
            if (ch == '\0') {
                done = found;
                matched = 0;
            } else if (found) {
                if (length < static_cast<int>(sizeof value) - 1) value[length] = ch;
                ++length;
            } else if (matched >= 0) {
                if (ch != key[matched]) matched = -1;
                else if (key[++matched] == '\0') found = true;
            }
        }
    }
    system_call(sys_close, fd, 0, 0);
    if (!found || length >= static_cast<int>(sizeof value)) return 0;
    if (equal(value, "baseline")) return 1;
    if (equal(value, "x86-64-v3")) return 3;
    return 0;
}

Isa decide() noexcept {
    __builtin_cpu_init();
    const int supported = __builtin_cpu_supports("x86-64-v3") ? 3 : 1;
    const int request = requested();
    const int level = request != 0 && request < supported ? request : supported;
    return level == 3 ? Isa::x86_64_v3 : Isa::baseline;
}

}  // namespace

Isa chosen() noexcept {
    // The loader resolves the library's functions one at a time, on one
    // thread; later calls see the first decision.
    static int decided = 0;  // 0: not yet; otherwise 1 + the Isa
    if (decided == 0) decided = 1 + static_cast<int>(decide());
    return static_cast<Isa>(decided - 1);
}

}  // namespace WEXMIR::isa
