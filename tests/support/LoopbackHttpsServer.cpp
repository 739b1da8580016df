/*
 * Plays scripted HTTPS replies on a loopback port from background threads. One acceptor thread
 * takes connections and gives each its own handler thread, which does the TLS handshake, reads one
 * request, looks up its path and acts out the kind of reply found. These threads and the test
 * share the routes, the request list, the open descriptors and two flags under one mutex, and a
 * condition variable wakes waiting handlers on a stop or a release. Stopping joins the threads
 * before the listening socket and the TLS context go.
 */
#include "tests/support/LoopbackHttpsServer.h"

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {

std::string BioText(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into memory the BIO owns, so the text is copied out before the caller
    // frees the BIO.
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(size));
}

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("test certificate: bad extension");
    // Appends a copy (-1 means at the end), which is why the extension is freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

void WriteAll(SSL* ssl, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = SSL_write(ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        // A failed write, as when the client has hung up, drops the rest, and the caller is not
        // told.
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// `contentLength` is what the reply promises, not what is sent, which lets a truncated body
// announce its full size. The connection is closed because a handler serves one request only.
std::string Head(const Reply& reply, size_t contentLength) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
    head += "Content-Length: " + std::to_string(contentLength) + "\r\n";
    head += "Connection: close\r\n";
    for (const std::string& header : reply.headers) head += header + "\r\n";
    return head + "\r\n";
}

// Writing to a socket the peer has closed raises SIGPIPE, which would end the whole test program;
// ignored, it becomes a failed write. The setting holds for the process, so one static instance is
// enough.
struct IgnoreBrokenPipes {
    IgnoreBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }
};

}  // namespace

TestCertificate TestCertificate::Make(const std::string& names) {
    static std::atomic<long> serial{1};
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Versions count from zero: 2 means X.509 v3, which the extensions below need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    // Valid from an hour ago, so a slightly differing clock does not reject it, until 30 days
    // ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24 * 30);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Plimberry test server"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Marked as a CA so that a client can take this self-signed certificate as its own trust
    // anchor.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(certificate, NID_subject_alt_name, names.c_str());
    // Signing comes last because the signature covers the names, dates and extensions set above.
    X509_sign(certificate, key, EVP_sha256());

    TestCertificate made;
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    made.certificatePem = BioText(bio);
    BIO_free(bio);
    bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    made.keyPem = BioText(bio);
    BIO_free(bio);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

const TestCertificate& TestCertificate::Loopback() {
    static const TestCertificate made = Make("DNS:localhost,DNS:content.test,IP:127.0.0.1");
    return made;
}

LoopbackHttpsServer::LoopbackHttpsServer(const TestCertificate& certificate, Mode mode) : certificate(certificate), mode(mode) {
    static IgnoreBrokenPipes ignore;
    SSL_CTX* ssl = SSL_CTX_new(TLS_server_method());
    BIO* bio = BIO_new_mem_buf(certificate.certificatePem.data(), static_cast<int>(certificate.certificatePem.size()));
    X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    bio = BIO_new_mem_buf(certificate.keyPem.data(), static_cast<int>(certificate.keyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!x509 || !key || SSL_CTX_use_certificate(ssl, x509) != 1 || SSL_CTX_use_PrivateKey(ssl, key) != 1)
        throw std::runtime_error("test server: the certificate does not load");
    // The context holds its own references to both by now.
    X509_free(x509);
    EVP_PKEY_free(key);
    context = ssl;

    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, and getsockname reads back which one, so servers
    // running side by side do not collide.
    address.sin_port = 0;
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd, 64) != 0)
        throw std::runtime_error("test server: cannot listen on loopback");
    socklen_t length = sizeof address;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    listenPort = ntohs(address.sin_port);
    // Started last, since the thread uses the context and the listening socket. The socket listens
    // already, so a client that connects at once waits in the queue.
    acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    // Handlers use the context until Stop has joined them, so it is freed only afterwards.
    Stop();
    SSL_CTX_free(static_cast<SSL_CTX*>(context));
}

void LoopbackHttpsServer::Stop() {
    {
        std::lock_guard hold(guard);
        // A second call, such as the destructor's after an explicit Stop, finds the acceptor
        // joined and nothing left to do.
        if (stopping && !acceptor.joinable()) return;
        stopping = true;
        // Shutting down rather than closing wakes handlers blocked in a TLS read or write, while
        // the descriptor stays theirs to close.
        for (int fd : clients) ::shutdown(fd, SHUT_RDWR);
    }
    wake.notify_all();
    // The acceptor is joined first so that no handler is added while the vector is walked. The
    // lock is not held here, because handlers need it to finish.
    if (acceptor.joinable()) acceptor.join();
    for (std::thread& handler : handlers)
        if (handler.joinable()) handler.join();
    if (listenFd >= 0) ::close(listenFd);
    listenFd = -1;
}

void LoopbackHttpsServer::Route(const std::string& path, Reply reply) {
    std::lock_guard hold(guard);
    routes[path] = std::move(reply);
}

void LoopbackHttpsServer::Release() {
    {
        std::lock_guard hold(guard);
        released = true;
    }
    wake.notify_all();
}

std::string LoopbackHttpsServer::Origin() const { return "https://127.0.0.1:" + std::to_string(listenPort); }

std::vector<std::string> LoopbackHttpsServer::Requests() const {
    std::lock_guard hold(guard);
    return requests;
}

int LoopbackHttpsServer::Connections() const {
    std::lock_guard hold(guard);
    return connections;
}

int LoopbackHttpsServer::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // bound but never listening: connections to it are refused
    return ntohs(address.sin_port);
}

bool LoopbackHttpsServer::WaitStop(int ms) {
    std::unique_lock hold(guard);
    // The lock is given up during the wait; false means the full time passed without a stop.
    return wake.wait_for(hold, std::chrono::milliseconds(ms), [this] { return stopping; });
}

void LoopbackHttpsServer::AcceptLoop() {
    while (true) {
        {
            std::lock_guard hold(guard);
            if (stopping) return;
        }
        pollfd waiting{listenFd, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag even when nobody connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard hold(guard);
        // Stop may have run since the check above; its pass over `clients` would have missed this
        // descriptor, so it is closed here.
        if (stopping) {
            ::close(fd);
            return;
        }
        ++connections;
        clients.push_back(fd);
        handlers.emplace_back([this, fd] { Handle(fd); });
    }
}

Reply LoopbackHttpsServer::Find(const std::string& path) {
    std::lock_guard hold(guard);
    // Recorded before the lookup, so paths answered with 404 are listed too. The reply is returned
    // as a copy, which a later Route() cannot change under the handler.
    requests.push_back(path);
    auto found = routes.find(path);
    return found == routes.end() ? Reply::Status(404, "<html><body>Not Found</body></html>") : found->second;
}

void LoopbackHttpsServer::Handle(int fd) {
    if (mode == Mode::Silent) {
        WaitStop(60000);
        ::close(fd);
        return;
    }
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context));
    SSL_set_fd(ssl, fd);
    // Decides whether the connection ends with a TLS close notice. Failed handshakes, unreadable
    // requests and deliberately broken replies end without one.
    bool clean = false;
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buffer[2048];
        // The headers may arrive in several reads. The size is checked before each read, so the
        // last one can go somewhat past the limit.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        const size_t lineEnd = request.find("\r\n");
        const std::string line = request.substr(0, lineEnd);
        const size_t first = line.find(' ');
        const size_t second = line.find(' ', first + 1);
        if (lineEnd != std::string::npos && first != std::string::npos && second != std::string::npos) {
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the two characters
            // "/a".
            const Reply reply = Find(line.substr(first + 1, second - first - 1));
            clean = true;
            switch (reply.kind) {
                case Reply::Kind::Hang: WaitStop(60000); clean = false; break;
                case Reply::Kind::Hold: {
                    std::unique_lock hold(guard);
                    wake.wait(hold, [this] { return stopping || released; });
                    if (stopping) {
                        clean = false;
                        break;
                    }
                    // Unlocked before writing, so a slow client does not hold up the other
                    // handlers or the test.
                    hold.unlock();
                    WriteAll(ssl, Head(reply, reply.body.size()) + reply.body);
                    break;
                }
                case Reply::Kind::Answer: WriteAll(ssl, Head(reply, reply.body.size()) + reply.body); break;
                case Reply::Kind::Slow: {
                    WriteAll(ssl, Head(reply, reply.body.size()));
                    // Rounded up so that at most 8 pieces result: 100 bytes go as seven pieces of
                    // 13 and one of 9.
                    const size_t piece = reply.body.size() / 8 + 1;
                    for (size_t at = 0; at < reply.body.size(); at += piece) {
                        if (WaitStop(reply.pieceDelayMs)) break;
                        WriteAll(ssl, reply.body.substr(at, piece));
                    }
                    break;
                }
                case Reply::Kind::Truncated:
                    // A 10-byte body is announced as 10, and 5 bytes are sent.
                    WriteAll(ssl, Head(reply, reply.body.size()) + reply.body.substr(0, reply.body.size() / 2));
                    clean = false;
                    break;
                case Reply::Kind::Garbage:
                    {
                    static constexpr char kNoAnswer[] = "\x16\x03\x01garbage\x00\xff no answer here\r\n\r\n";
                    // The explicit length keeps the zero byte inside the text, where a plain C
                    // string would end.
                    WriteAll(ssl, std::string(kNoAnswer, sizeof kNoAnswer - 1));
                }
                    clean = false;
                    break;
            }
        }
    }
    if (clean) SSL_shutdown(ssl);
    SSL_free(ssl);
    {
        std::lock_guard hold(guard);
        // Removed before closing: the kernel may reuse the number at once, and Stop would then
        // shut down a stranger's socket.
        std::erase(clients, fd);
    }
    ::close(fd);
}

}  // namespace testsupport
