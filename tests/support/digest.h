// A digest of what every class computes: its term table and both columns of
// every row at a few random points, one line per class.  Equal digests from
// two processes mean bit-for-bit equal results.
#pragma once

#include <string>

namespace wexmir::test {

std::string digest();

}  // namespace wexmir::test
