/*
 * Decodes the build's hex-coded mail and page addresses on first use and hands them out as shared
 * strings. For the legal pages a caller passes both editions to ForDevice, which picks one; the
 * store page alone is formatted anew on each call, so it is returned by value.
 */
#include "ui/PageAddresses.h"

#include "BuildSettings.h"
#include "engine/core/HexText.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "foundation/Format.h"

namespace {

using engine::FromHex;

// The build's addresses, read from the generated header once.
struct BuiltAddresses {
    std::string supportMail = FromHex(PLIMBERRY_SUPPORT_MAIL_HEX);
    std::string storePageFormat = FromHex(PLIMBERRY_STORE_PAGE_HEX);
    std::string makerPage = FromHex(PLIMBERRY_MAKER_PAGE_HEX);
    std::string terms = FromHex(PLIMBERRY_TERMS_PAGE_HEX);
    std::string termsKorean = FromHex(PLIMBERRY_TERMS_PAGE_KO_HEX);
    std::string privacy = FromHex(PLIMBERRY_PRIVACY_PAGE_HEX);
    std::string privacyKorean = FromHex(PLIMBERRY_PRIVACY_PAGE_KO_HEX);
};

const BuiltAddresses& Built() {
    // Built on the first call and kept until the program ends, so the references the accessors
    // return stay valid.
    static const BuiltAddresses addresses;
    return addresses;
}

}  // namespace

const std::string& PageAddresses::SupportMail() { return Built().supportMail; }
std::string PageAddresses::StorePage() { return Format(Built().storePageFormat, engine::Application::identifier()); }
const std::string& PageAddresses::MakerPage() { return Built().makerPage; }
const std::string& PageAddresses::TermsOfService() { return Built().terms; }
const std::string& PageAddresses::TermsOfService_KO() { return Built().termsKorean; }
const std::string& PageAddresses::PrivacyPolicy() { return Built().privacy; }
const std::string& PageAddresses::PrivacyPolicy_KO() { return Built().privacyKorean; }

const std::string& PageAddresses::ForDevice(const std::string& general, const std::string& korean) {
    // Returns one of its arguments, so both must outlive the result. The match is exact: "ko"
    // picks Korean, while "en" or "ko-KR" gives the general page.
    return engine::Device::Language() == "ko" ? korean : general;
}
