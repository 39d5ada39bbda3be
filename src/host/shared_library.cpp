// Loading a system library through the dynamic linker.
#include "host/shared_library.h"

#include <dlfcn.h>

namespace quillon {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const char* soname) {
    // RTLD_NOW resolves every undefined symbol here, so a library that lacks one fails to load
    // instead of failing at a later call.
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) return nullptr;
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() {
    ::dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) const {
    return ::dlsym(handle_, name);
}

} // namespace quillon
