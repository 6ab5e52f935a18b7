// Stamps a process class: a real class of its own name in namespace WEXMIR,
// with the host's four bases, the five members every class has, its own
// overrides of Values and its 32 row builders, and its extern "C" factory.
// The frame is the same for every class; the shape supplies Calculate()'s
// entries and the rows, the catalogue line the quark code.
#pragma once

#include <vector>

#include "framework/engine.h"
#include "framework/frame.h"
#include "host/Basic_Func.h"
#include "host/Values.h"

#define WEXMIR_FOR_EACH_ROW(X)                                                                           \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) \
    X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31)

#define WEXMIR_DECLARE_ROW_BUILDER(n) void Calculate_M##n();
// Evaluate's selection runs the builder's body in place.
#define WEXMIR_ROW_CASE(n)                          \
    case n:                                         \
        Code::row<n>(terms_, rows_[n]);    \
        break;

#define WEXMIR_DEFINE_ROW_BUILDER(NAME, n) \
    void NAME::Calculate_M##n() { Code::row<n>(terms_, rows_[n]); }

// The class definition, inside namespace WEXMIR.
#define WEXMIR_PROCESS_CLASS(NAME, SHAPE, QUARK) WEXMIR_PROCESS_CLASS_WITH(NAME, SHAPE, QUARK, Plain)

// The same with the arithmetic type NUM: Plain in the library, the standard
// complex type for the benchmark's default-product baseline.
#define WEXMIR_PROCESS_CLASS_WITH(NAME, SHAPE, QUARK, NUM)                                              \
    class NAME : public Values, public Basic_Zfunc, public Basic_Xfunc, public Basic_Pfunc {            \
        Complex* terms_;                                                                               \
        int* flavours_;                                                                                \
        Complex* couplings_;                                                                           \
        Complex** rows_;                                                                               \
        int* row_flags_;                                                                               \
        using Shape = shapes::SHAPE;                                                                   \
        using Code = Engine<Shape, NUM>;                                                               \
        frame::Members members() { return {terms_, flavours_, couplings_, rows_, row_flags_}; }        \
                                                                                                       \
    public:                                                                                            \
        explicit NAME(Basic_Sfuncs* bs);                                                               \
        ~NAME() override;                                                                              \
        Complex Evaluate(int m, int n) override;                                                       \
        void Calculate() override;                                                                     \
        void SetCouplFlav(std::vector<Complex>& v) override;                                           \
        int NumberOfCouplings() override { return frame::couplings; }                                  \
        WEXMIR_FOR_EACH_ROW(WEXMIR_DECLARE_ROW_BUILDER)                                                \
    };                                                                                                 \
                                                                                                       \
    NAME::NAME(Basic_Sfuncs* bs)                                                                       \
        : Basic_Func(bs), Values(), Basic_Zfunc(bs), Basic_Xfunc(bs), Basic_Pfunc(bs), terms_(nullptr), \
          flavours_(nullptr), couplings_(nullptr), rows_(nullptr), row_flags_(nullptr) {               \
        frame::allocate(members(), Shape::size);                                                       \
    }                                                                                                  \
    NAME::~NAME() { frame::release(members()); }                                                       \
    void NAME::SetCouplFlav(std::vector<Complex>& v) { frame::set_couplings(members(), v, QUARK); }   \
    void NAME::Calculate() {                                                                           \
        Code::calculate({*this, BS, terms_, flavours_, couplings_, row_flags_});              \
    }                                                                                                  \
    /* A row is built on its first evaluation after Calculate(); out-of-range */                      \
    /* columns and rows read 0 and touch nothing. */                                                   \
    Complex NAME::Evaluate(int m, int n) {                                                             \
        if (static_cast<unsigned>(m) > 1u || static_cast<unsigned>(n) > 31u) return Complex(0., 0.);  \
        if (row_flags_[n] == 0) {                                                                      \
            switch (n) { WEXMIR_FOR_EACH_ROW(WEXMIR_ROW_CASE) }                                        \
            row_flags_[n] = 1;                                                                         \
        }                                                                                              \
        return rows_[n][m];                                                                            \
    }                                                                                                  \
    WEXMIR_DEFINE_ROW_BUILDERS(NAME)

#define WEXMIR_DEFINE_ROW_BUILDERS(NAME)                                                                \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 0) WEXMIR_DEFINE_ROW_BUILDER(NAME, 1) WEXMIR_DEFINE_ROW_BUILDER(NAME, 2) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 3) WEXMIR_DEFINE_ROW_BUILDER(NAME, 4) WEXMIR_DEFINE_ROW_BUILDER(NAME, 5) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 6) WEXMIR_DEFINE_ROW_BUILDER(NAME, 7) WEXMIR_DEFINE_ROW_BUILDER(NAME, 8) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 9) WEXMIR_DEFINE_ROW_BUILDER(NAME, 10) WEXMIR_DEFINE_ROW_BUILDER(NAME, 11) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 12) WEXMIR_DEFINE_ROW_BUILDER(NAME, 13) WEXMIR_DEFINE_ROW_BUILDER(NAME, 14) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 15) WEXMIR_DEFINE_ROW_BUILDER(NAME, 16) WEXMIR_DEFINE_ROW_BUILDER(NAME, 17) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 18) WEXMIR_DEFINE_ROW_BUILDER(NAME, 19) WEXMIR_DEFINE_ROW_BUILDER(NAME, 20) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 21) WEXMIR_DEFINE_ROW_BUILDER(NAME, 22) WEXMIR_DEFINE_ROW_BUILDER(NAME, 23) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 24) WEXMIR_DEFINE_ROW_BUILDER(NAME, 25) WEXMIR_DEFINE_ROW_BUILDER(NAME, 26) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 27) WEXMIR_DEFINE_ROW_BUILDER(NAME, 28) WEXMIR_DEFINE_ROW_BUILDER(NAME, 29) \
    WEXMIR_DEFINE_ROW_BUILDER(NAME, 30) WEXMIR_DEFINE_ROW_BUILDER(NAME, 31)

// The factory, at global scope: a new object of the class, as its Values
// interface (its first base, so also the address of the whole object).
#define WEXMIR_PROCESS_FACTORY(NAME) \
    extern "C" WEXMIR::Values* Getter_##NAME(WEXMIR::Basic_Sfuncs* bs) { return new WEXMIR::NAME(bs); }
