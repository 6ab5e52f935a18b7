// The host's amplitude interface.  Every operation has a default body here,
// so a derived class may override as much or as little as it likes; the
// library's process classes override all of them.
#pragma once

#include <iostream>
#include <vector>

#include "host/Complex.h"

namespace WEXMIR {

class Values {
public:
    virtual ~Values() {}
    // Graph column m of helicity row n.
    virtual Complex Evaluate(int, int) { return Complex(0., 0.); }
    virtual void Calculate() { std::cerr << "Wrong Method in Values::Calculate()" << std::endl; }
    virtual void SetCouplFlav(std::vector<Complex>&) {
        std::cerr << "Wrong Method in Values::SetCouplFlav()" << std::endl;
    }
    virtual int NumberOfCouplings() { return 0; }
};

}  // namespace WEXMIR
