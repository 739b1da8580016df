#pragma once
// Web addresses as the web layer reads them: parsed as URLs (by libcurl's parser, the one that the requests
// use), so that a port, an upper-case scheme or an IPv6 host reads as it should; and the one encoding that
// text taken from data needs before it becomes part of an address's path.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebAddress {
    std::string scheme;  // lower case: "https"
    std::string host;    // lower case; an IPv6 host without its brackets
    int port = 0;        // the one written, or the scheme's own (443 for https)
    bool portWritten = false;
    std::string path;    // "/" when none was written
    bool hasQueryOrFragment = false;
    bool hasUserInfo = false;

    // "https://host" or "https://host:port" (brackets around an IPv6 host), without the path.
    std::string Origin() const;
    // 127.0.0.0/8, ::1 or "localhost".
    bool IsLoopback() const;
};

// Nothing (and `error` says why) when the text is no absolute URL, or libcurl cannot be loaded.
std::optional<WebAddress> ParseWebAddress(std::string_view text, std::string* error = nullptr);

// The base address of a server the game fetches from: an https URL of a host, with an optional port and
// nothing behind the host ("https://host", "HTTPS://host:8443/", no path, query or user name). Nothing (and
// `error` says why) otherwise.
std::optional<WebAddress> ParseServerBase(std::string_view text, std::string* error = nullptr);

// One path segment of an address: every byte but the unreserved ones (letters, digits, '-', '.', '_', '~')
// as %XX, so that "garden life" is "garden%20life" and a "/" or "?" in data cannot change which file is asked for.
std::string PercentEncodeSegment(std::string_view segment);

}  // namespace engine
