#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

namespace {

// The loader's text for the call that just failed (it keeps one per thread), or `fallback` when it has none.
std::string LoaderError(const std::string& fallback) {
    const char* text = ::dlerror();
    return text ? std::string(text) : fallback;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& soname) : soname(soname) {
    ::dlerror();  // a failure of some earlier call must not be taken for this one's
    handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) lastError = LoaderError(soname + ": cannot be opened");
}

void* SharedLibrary::Find(const char* name) {
    if (!handle) {
        if (lastError.empty()) lastError = soname + ": not open";
        return nullptr;
    }
    ::dlerror();
    void* symbol = ::dlsym(handle, name);
    if (!symbol) lastError = LoaderError(soname + ": no symbol " + name);
    return symbol;
}

}  // namespace engine
