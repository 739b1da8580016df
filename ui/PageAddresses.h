#pragma once
// The addresses the game links to: the support mailbox, the game's store page (where a rating is left), the
// maker's store page and the legal pages, each of these in a general and a Korean edition. All are settings
// of the build (CMake's PLIMBERRY_* cache strings); the Korean edition is shown when the device speaks Korean.
#include <string>

struct PageAddresses final {
    PageAddresses() = delete;

    static const std::string& SupportMail();
    // The store page of this application (the build's page address with the application identifier).
    static std::string StorePage();
    static const std::string& MakerPage();
    static const std::string& TermsOfService();
    static const std::string& PrivacyPolicy();

    // The Korean edition on a Korean device, else the general one.
    static const std::string& ForDevice(const std::string& general, const std::string& korean);
    static const std::string& TermsOfService_KO();
    static const std::string& PrivacyPolicy_KO();
};
