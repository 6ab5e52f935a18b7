// The amplitude library as the main job loads it: dlopen on a path, and
// every class's Getter_ factory found by dlsym.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "demo/catalogue.h"
#include "host/Basic_Sfuncs.h"
#include "host/Values.h"

namespace wexmir::demo {

using Factory = WEXMIR::Values* (*)(WEXMIR::Basic_Sfuncs*);

class Library {
public:
    explicit Library(const std::string& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Why dlopen failed.
    const std::string& error() const { return error_; }
    // The file the dynamic loader mapped.
    const std::string& file() const { return file_; }

    // The factory of classes()[index]; nullptr when the library has none.
    Factory factory(std::size_t index) const { return factories_[index]; }
    int factories_found() const;

    // A new object of classes()[index] on the store, with the Standard-Model
    // couplings of its quark set; nullptr when the library has no factory.
    std::unique_ptr<WEXMIR::Values> make(std::size_t index, WEXMIR::Basic_Sfuncs& store) const;

private:
    void* handle_ = nullptr;
    std::string error_, file_;
    std::vector<Factory> factories_;
};

// Both graph columns of all 32 helicity rows of an object whose Calculate() has run.
using Rows = std::array<std::array<WEXMIR::Complex, 2>, 32>;
Rows evaluate_rows(WEXMIR::Values& object);

}  // namespace wexmir::demo
