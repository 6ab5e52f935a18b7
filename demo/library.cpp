/*
 * Opens a shared library, looks up one factory per catalogue class and makes configured objects
 * with them. A dlopen failure is recorded in error_ rather than thrown, so callers test loaded()
 * first; the factories then all stay null. Objects from make() run code in the mapped library and
 * must be destroyed before the Library that made them.
 */
#include "demo/library.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>

namespace wexmir::demo {

Library::Library(const std::string& path) : factories_(classes().size(), nullptr) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? reason : "dlopen failed";
        return;
    }
    file_ = path;
    link_map* map = nullptr;
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name) file_ = map->l_name;
    // Given no buffer, realpath allocates its result with malloc, hence the free; if it fails,
    // file_ keeps the name it has.
    if (char* absolute = realpath(file_.c_str(), nullptr)) {
        file_ = absolute;
        std::free(absolute);
    }
    for (std::size_t i = 0; i < factories_.size(); ++i) {
        const std::string symbol = std::string("Getter_") + classes()[i].name;
        factories_[i] = reinterpret_cast<Factory>(dlsym(handle_, symbol.c_str()));
    }
}

Library::~Library() {
    if (handle_) dlclose(handle_);
}

int Library::factories_found() const {
    return static_cast<int>(std::count_if(factories_.begin(), factories_.end(), [](Factory f) { return f; }));
}

std::unique_ptr<WEXMIR::Values> Library::make(std::size_t index, WEXMIR::Basic_Sfuncs& store) const {
    if (!factories_[index]) return nullptr;
    std::unique_ptr<WEXMIR::Values> object(factories_[index](&store));
    std::vector<WEXMIR::Complex> couplings = WEXMIR::standin::standard_model_couplings(classes()[index].quark);
    object->SetCouplFlav(couplings);
    return object;
}

Rows evaluate_rows(WEXMIR::Values& object) {
    Rows rows;
    for (int n = 0; n < 32; ++n) rows[n] = {object.Evaluate(0, n), object.Evaluate(1, n)};
    return rows;
}

}  // namespace wexmir::demo
