/*
 * Fills a table of libcurl function pointers at run time and keeps it for the rest of the run. The
 * first call of Get runs Load; later calls return the same table, so a failure is kept too and not
 * tried again. Callers look at `error` before they call through the table, since after a failed
 * load some pointers may be null.
 */
#include "engine/platform/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

// libcurl's SONAME has kept its number 4 since the library's present interface began.
constexpr const char* kSoname = "libcurl.so.4";

CurlLibrary Load() {
    CurlLibrary curl;
    SharedLibrary library(kSoname);
#define PLIMBERRY_CURL(name) library.Resolve(curl.name, #name)
    // The chain stops at the first function that is not found, and the pointers after it stay
    // null.
    const bool found = PLIMBERRY_CURL(curl_global_init) && PLIMBERRY_CURL(curl_easy_init) && PLIMBERRY_CURL(curl_easy_setopt) &&
                       PLIMBERRY_CURL(curl_easy_getinfo) && PLIMBERRY_CURL(curl_easy_strerror) && PLIMBERRY_CURL(curl_easy_cleanup) &&
                       PLIMBERRY_CURL(curl_slist_append) && PLIMBERRY_CURL(curl_slist_free_all) && PLIMBERRY_CURL(curl_multi_init) &&
                       PLIMBERRY_CURL(curl_multi_add_handle) && PLIMBERRY_CURL(curl_multi_remove_handle) &&
                       PLIMBERRY_CURL(curl_multi_perform) && PLIMBERRY_CURL(curl_multi_info_read) && PLIMBERRY_CURL(curl_multi_poll) &&
                       PLIMBERRY_CURL(curl_multi_wakeup) && PLIMBERRY_CURL(curl_multi_cleanup) && PLIMBERRY_CURL(curl_url) &&
                       PLIMBERRY_CURL(curl_url_set) && PLIMBERRY_CURL(curl_url_get) && PLIMBERRY_CURL(curl_url_strerror) &&
                       PLIMBERRY_CURL(curl_url_cleanup) && PLIMBERRY_CURL(curl_free);
#undef PLIMBERRY_CURL
    if (!found) {
        curl.error = "the web library could not be loaded: " + library.error();
        return curl;
    }
    // Set-up must wait until the whole table is resolved, because it calls through the table
    // itself, also for the error text.
    if (const CURLcode code = curl.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        curl.error = std::string("the web library could not be set up: ") + curl.curl_easy_strerror(code);
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary loaded = Load();
    return loaded;
}

}  // namespace engine
