// Stamps a process class: a real class of its own name in namespace WEXMIR,
// with the host's four bases, the five members every class has, its own
// overrides of Values and its 32 row builders, and its extern "C" factory.
// The frame is the same for every class; the shape supplies Calculate()'s
// entries and the rows, the catalogue line the quark code.
//
// A class is stamped in pieces, each compiled where it belongs:
//   WEXMIR_PROCESS_CLASS       the class definition (every unit of its ordering)
//   WEXMIR_PROCESS_FRAME       constructor, destructor, SetCouplFlav
//   WEXMIR_PROCESS_FACTORY     the extern "C" Getter_ factory
//   WEXMIR_PROCESS_DISPATCH    Calculate(), Evaluate and the row builders as
//                              indirect functions, and their resolvers
//   WEXMIR_PROCESS_KERNELS     the hot-path code for one instruction set
#pragma once

#include <type_traits>
#include <vector>

#include "framework/frame.h"
#include "framework/kernels.h"
#include "host/Basic_Func.h"
#include "host/Values.h"

#define WEXMIR_DECLARE_ROW_BUILDER(n) void Calculate_M##n();
#define WEXMIR_BEFRIEND_KERNELS(ISA) friend struct ISA::Kernels;

// The class definition, inside namespace WEXMIR.
#define WEXMIR_PROCESS_CLASS(NAME, SHAPE)                                                              \
    class NAME : public Values, public Basic_Zfunc, public Basic_Xfunc, public Basic_Pfunc {            \
        Complex* terms_;                                                                               \
        int* flavours_;                                                                                \
        Complex* couplings_;                                                                           \
        Complex** rows_;                                                                               \
        int* row_flags_;                                                                               \
        frame::Members members() { return {terms_, flavours_, couplings_, rows_, row_flags_}; }        \
        WEXMIR_FOR_EACH_ISA(WEXMIR_BEFRIEND_KERNELS)                                                   \
                                                                                                       \
    public:                                                                                            \
        using Shape = shapes::SHAPE;                                                                   \
        explicit NAME(Basic_Sfuncs* bs);                                                               \
        ~NAME() override;                                                                              \
        /* The object owns its arrays: it is neither copied nor moved. */                              \
        NAME(const NAME&) = delete;                                                                    \
        NAME& operator=(const NAME&) = delete;                                                         \
        Complex Evaluate(int m, int n) override;                                                       \
        void Calculate() override;                                                                     \
        void SetCouplFlav(std::vector<Complex>& v) override;                                           \
        int NumberOfCouplings() override { return frame::couplings; }                                  \
        WEXMIR_FOR_EACH_ROW(WEXMIR_DECLARE_ROW_BUILDER)                                                \
    };                                                                                                 \
    static_assert(!std::is_copy_constructible_v<NAME> && !std::is_copy_assignable_v<NAME> &&           \
                  !std::is_move_constructible_v<NAME> && !std::is_move_assignable_v<NAME>);

// Constructor, destructor and coupling set-up, inside namespace WEXMIR.
#define WEXMIR_PROCESS_FRAME(NAME, QUARK)                                                              \
    NAME::NAME(Basic_Sfuncs* bs)                                                                       \
        : Basic_Func(bs), Values(), Basic_Zfunc(bs), Basic_Xfunc(bs), Basic_Pfunc(bs), terms_(nullptr), \
          flavours_(nullptr), couplings_(nullptr), rows_(nullptr), row_flags_(nullptr) {               \
        frame::allocate(members(), Shape::size);                                                       \
    }                                                                                                  \
    NAME::~NAME() { frame::release(members()); }                                                       \
    void NAME::SetCouplFlav(std::vector<Complex>& v) { frame::set_couplings(members(), v, QUARK); }

// The factory, at global scope: a new object of the class, as its Values
// interface (its first base, so also the address of the whole object).
#define WEXMIR_PROCESS_FACTORY(NAME) \
    extern "C" WEXMIR::Values* Getter_##NAME(WEXMIR::Basic_Sfuncs* bs) { return new WEXMIR::NAME(bs); }

// Each hot-path member is an indirect function: the loader calls its
// resolver once, when it loads the library, and binds the member (and its
// virtual-table slot) to the variant for the instruction set chosen then.
// Resolvers run before the library is relocated, so the unit that holds them
// is built without instrumentation.  At global scope.
#define WEXMIR_VARIANTS(...) \
    &WEXMIR::baseline::Kernels::__VA_ARGS__, &WEXMIR::x86_64_v3::Kernels::__VA_ARGS__
#define WEXMIR_RESOLVE_ROW(NAME, n)                                                              \
    extern "C" {                                                                                 \
    static void (*wexmir_resolve_##NAME##_M##n())(WEXMIR::NAME*) {                               \
        return WEXMIR::isa::pick(WEXMIR_VARIANTS(row<WEXMIR::NAME, n>));                \
    }                                                                                            \
    }                                                                                            \
    void WEXMIR::NAME::Calculate_M##n() __attribute__((ifunc("wexmir_resolve_" #NAME "_M" #n)));
#define WEXMIR_PROCESS_DISPATCH(NAME)                                                            \
    extern "C" {                                                                                 \
    static void (*wexmir_resolve_##NAME##_Calculate())(WEXMIR::NAME*) {                          \
        return WEXMIR::isa::pick(WEXMIR_VARIANTS(calculate<WEXMIR::NAME>));             \
    }                                                                                            \
    static WEXMIR::Complex (*wexmir_resolve_##NAME##_Evaluate())(WEXMIR::NAME*, int, int) {      \
        return WEXMIR::isa::pick(WEXMIR_VARIANTS(evaluate<WEXMIR::NAME>));              \
    }                                                                                            \
    }                                                                                            \
    void WEXMIR::NAME::Calculate() __attribute__((ifunc("wexmir_resolve_" #NAME "_Calculate"))); \
    WEXMIR::Complex WEXMIR::NAME::Evaluate(int, int) __attribute__((ifunc("wexmir_resolve_" #NAME "_Evaluate"))); \
    WEXMIR_ROWS_OF(WEXMIR_RESOLVE_ROW, NAME)

// The hot-path code of the class for this unit's instruction set, at global scope.
#define WEXMIR_INSTANTIATE_ROW(NAME, n) \
    template void WEXMIR::WEXMIR_KERNEL_ISA::Kernels::row<WEXMIR::NAME, n>(WEXMIR::NAME*);
#define WEXMIR_PROCESS_KERNELS(NAME)                                                                    \
    template void WEXMIR::WEXMIR_KERNEL_ISA::Kernels::calculate<WEXMIR::NAME>(WEXMIR::NAME*);           \
    template WEXMIR::Complex WEXMIR::WEXMIR_KERNEL_ISA::Kernels::evaluate<WEXMIR::NAME>(WEXMIR::NAME*, int, int); \
    WEXMIR_ROWS_OF(WEXMIR_INSTANTIATE_ROW, NAME)

// X(NAME, n) for the 32 rows.
#define WEXMIR_ROWS_OF(X, NAME)                                                                        \
    X(NAME, 0) X(NAME, 1) X(NAME, 2) X(NAME, 3) X(NAME, 4) X(NAME, 5) X(NAME, 6) X(NAME, 7) X(NAME, 8)  \
    X(NAME, 9) X(NAME, 10) X(NAME, 11) X(NAME, 12) X(NAME, 13) X(NAME, 14) X(NAME, 15) X(NAME, 16)      \
    X(NAME, 17) X(NAME, 18) X(NAME, 19) X(NAME, 20) X(NAME, 21) X(NAME, 22) X(NAME, 23) X(NAME, 24)     \
    X(NAME, 25) X(NAME, 26) X(NAME, 27) X(NAME, 28) X(NAME, 29) X(NAME, 30) X(NAME, 31)
