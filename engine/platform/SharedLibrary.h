#pragma once
// A shared library opened while the game runs, by its SONAME ("libcurl.so.4"), for what only some runs need:
// the library and all that it pulls in are mapped when first used instead of at every launch. Its symbols
// stay its own (they are not offered to libraries opened later).
//
//   engine::SharedLibrary curl("libcurl.so.4");
//   CURLcode (*init)(long) = nullptr;
//   if (!curl.Resolve(init, "curl_global_init")) Warn(curl.error());
//
// A library once opened stays mapped to the end of the run, even when this handle goes: the functions taken
// from it may be held anywhere, and its own exit-time code runs at exit.
#include <string>

namespace engine {

class SharedLibrary final {
public:
    explicit SharedLibrary(const std::string& soname);

    bool IsOpen() const { return handle != nullptr; }
    // Why the library could not be opened or the last symbol asked for was not found (the loader's own text,
    // which names the library or the symbol); empty while nothing failed.
    const std::string& error() const { return lastError; }

    // The address of the named symbol; nullptr (and error() says why) when the library lacks it or is not open.
    void* Find(const char* name);

    // `function` set to the named function; false (and error() says why) when it cannot be found.
    template <typename Function>
    bool Resolve(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Find(name));
        return function != nullptr;
    }

private:
    void* handle = nullptr;
    std::string soname;
    std::string lastError;
};

}  // namespace engine
