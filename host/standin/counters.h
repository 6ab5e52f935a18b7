// What the stand-in host counts for tests of the library's lifecycle.
#pragma once

namespace WEXMIR::standin {

// How often Basic_Func::~Basic_Func has run in this process.
long basic_func_destructions();

}  // namespace WEXMIR::standin
