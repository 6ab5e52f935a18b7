// The host's function bases.  Basic_Func is the virtual base that the three
// mix-ins share; its destructor and its virtual functions are the host's own
// and are defined by the host, not by the amplitude library.
#pragma once

#include "host/Basic_Sfuncs.h"
#include "host/Complex.h"

namespace WEXMIR {

class Basic_Func {
protected:
    int* momentum_list_;   // host bookkeeping that the library never touches
    int momentum_count_;
    Basic_Sfuncs* BS;      // the spinor-function store; always the last member

public:
    explicit Basic_Func(Basic_Sfuncs* bs) : momentum_list_(nullptr), momentum_count_(0), BS(bs) {}
    virtual ~Basic_Func();
    virtual Complex X(int, int, int);
    virtual double V(int, int);
    virtual Complex Vcplx(int, int, int);
};

// Z functions; the library computes their forms inline.
class Basic_Zfunc : public virtual Basic_Func {
public:
    explicit Basic_Zfunc(Basic_Sfuncs* bs) : Basic_Func(bs) {}
};

// X functions; the library computes their forms inline.
class Basic_Xfunc : public virtual Basic_Func {
public:
    explicit Basic_Xfunc(Basic_Sfuncs* bs) : Basic_Func(bs) {}
    Complex X(int, int, int) override;
};

// Propagators.
class Basic_Pfunc : public virtual Basic_Func {
public:
    explicit Basic_Pfunc(Basic_Sfuncs* bs) : Basic_Func(bs) {}
    // The propagator value for a flavour code and a propagator momentum.
    Complex Pcalc(int flavour, int momentum);
};

}  // namespace WEXMIR
