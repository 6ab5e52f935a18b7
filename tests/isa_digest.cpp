// Prints the digest of every class, for the instruction set this process
// runs (WEXMIR_ISA).
#include <cstdio>

#include "tests/support/digest.h"

int main() {
    std::fputs(wexmir::test::digest().c_str(), stdout);
    return 0;
}
