/*
 * Takes web addresses apart with libcurl's URL parser and says in words why one is not accepted.
 * ParseWebAddress does the splitting and brings scheme and host into lower case; ParseServerBase
 * runs it first and then applies the narrower rules for a bare server address. Both need libcurl
 * to be loaded, and both write the error text only on failure and only when given a place for it.
 * The encoding of path segments stands apart and works without libcurl.
 */
#include "engine/platform/WebAddress.h"

#include <arpa/inet.h>
#include <cstdio>
#include <memory>

#include "engine/platform/CurlLibrary.h"

namespace engine {

namespace {

struct UrlFree {
    void operator()(CURLU* url) const { CurlLibrary::Get().curl_url_cleanup(url); }
};

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A part of a parsed URL; nothing when it is not there.
std::optional<std::string> Part(const CurlLibrary& curl, CURLU* url, CURLUPart part, unsigned flags = 0) {
    // libcurl allocates the text, so it is copied and given back with curl_free.
    char* text = nullptr;
    if (curl.curl_url_get(url, part, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string copy(text);
    curl.curl_free(text);
    return copy;
}

bool IsLoopbackV4(const std::string& host) {
    in_addr address{};
    // The whole 127 block counts, not just one address of it; ntohl puts the first number into the
    // top 8 bits.
    return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

std::string WebAddress::Origin() const {
    const bool v6 = host.find(':') != std::string::npos;
    std::string origin = scheme + "://" + (v6 ? "[" + host + "]" : host);
    // A default port shows up only when the address spelled it out.
    if (portWritten) origin += ":" + std::to_string(port);
    return origin;
}

bool WebAddress::IsLoopback() const { return host == "localhost" || host == "::1" || IsLoopbackV4(host); }

std::optional<WebAddress> ParseWebAddress(std::string_view text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<WebAddress> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (unsigned char c : text)
        if (c < 0x21 || c == 0x7F) return fail("the address holds a space or a control character");
    const CurlLibrary& curl = CurlLibrary::Get();
    if (!curl.error.empty()) return fail(curl.error);
    std::unique_ptr<CURLU, UrlFree> url(curl.curl_url());
    if (!url) return fail("out of memory");
    // A string_view need not end in a null, which curl_url_set relies on.
    const std::string copy(text);
    if (const CURLUcode code = curl.curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), 0); code != CURLUE_OK)
        return fail(std::string("not an address: ") + curl.curl_url_strerror(code));

    WebAddress address;
    address.scheme = Lower(Part(curl, url.get(), CURLUPART_SCHEME).value_or(""));
    std::string host = Lower(Part(curl, url.get(), CURLUPART_HOST).value_or(""));
    // The host is kept without brackets, as inet_pton needs it; Origin puts them back.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) return fail("the address names no host");
    address.host = host;
    const std::optional<std::string> written = Part(curl, url.get(), CURLUPART_PORT);
    address.portWritten = written.has_value();
    // Falls back to the scheme's default: https without a written port gives 443 while portWritten
    // stays false.
    const std::string port = Part(curl, url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0");
    address.port = std::atoi(port.c_str());
    address.path = Part(curl, url.get(), CURLUPART_PATH).value_or("/");
    if (address.path.empty()) address.path = "/";
    address.hasQueryOrFragment = Part(curl, url.get(), CURLUPART_QUERY) || Part(curl, url.get(), CURLUPART_FRAGMENT);
    address.hasUserInfo = Part(curl, url.get(), CURLUPART_USER) || Part(curl, url.get(), CURLUPART_PASSWORD);
    return address;
}

std::optional<WebAddress> ParseServerBase(std::string_view text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<WebAddress> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::optional<WebAddress> address = ParseWebAddress(text, error);
    if (!address) return std::nullopt;
    if (address->scheme != "https") return fail("only https addresses are used, not " + address->scheme);
    if (address->hasUserInfo) return fail("a server address carries no user name or password");
    // ParseWebAddress turns a missing path into a single slash, so an address with or without the
    // last slash passes, and one ending in /a is refused.
    if (address->path != "/" || address->hasQueryOrFragment) return fail("a server address has nothing behind its host");
    if (address->port <= 0 || address->port > 65535) return fail("the port is out of range");
    return address;
}

std::string PercentEncodeSegment(std::string_view segment) {
    std::string encoded;
    encoded.reserve(segment.size());
    for (unsigned char c : segment) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two digits and the null. A space becomes %20 and a slash
            // %2F, so the text stays one segment.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

}  // namespace engine
