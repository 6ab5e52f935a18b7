// A digest of what every class computes: its term table and both columns of
// every row at a few random points, one line per class.  Equal digests from
// two processes mean bit-for-bit equal results.
#pragma once

#include <string>
#include <vector>

namespace wexmir::test {

// Every class of the catalogue, in its order.
const std::vector<std::string>& catalogue_classes();

std::string digest();

}  // namespace wexmir::test
