#pragma once
// The outside services' application keys, from the build settings (a header the build generates). The
// wrappers hand them to their services only; no key is ever written to the log or the service journal.
#include <string>

struct ServiceKeys {
    std::string adMediationAppKey;   // 9 digits and lower-case letters
    std::string attributionDevKey;   // 22 letters and digits
    std::string mapAnalyticsApiKey;  // 20 upper-case letters and digits

    // The keys the wrappers use: the build's, unless a test put others in their place.
    static ServiceKeys& Current();
};
