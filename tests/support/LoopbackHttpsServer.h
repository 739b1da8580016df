#pragma once
// An HTTPS server on 127.0.0.1 for the tests of the web layer and the content client: started per test on a
// port of its own, with a self-signed certificate made at start (the test trusts it through the web layer's
// settings, never by turning verification off). Each path answers as the test says: a file, a status, a
// redirect, a hang, a slow or truncated body, bytes that are no HTTP at all. Paths it was not told of answer
// 404. It sends nothing anywhere but to the connections made to it, and it stops (releasing every hanging
// connection) when it goes.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;

    // A self-signed certificate for the subject alternative names given ("DNS:localhost", "IP:127.0.0.1").
    static TestCertificate Make(const std::string& names);
    // localhost, 127.0.0.1 and content.test: made once per test program.
    static const TestCertificate& Loopback();
};

struct Reply {
    enum class Kind {
        Answer,     // the status, headers and body
        Hang,       // reads the request and never answers
        Hold,       // answers once the test calls Release()
        Slow,       // the body in 8 pieces, `pieceDelayMs` apart
        Truncated,  // promises the whole body, sends half of it and closes
        Garbage,    // bytes that are no HTTP answer, then closes
    };
    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // "Location: https://..."
    int pieceDelayMs = 0;

    static Reply File(std::string body) { return {Kind::Answer, 200, std::move(body), {}, 0}; }
    static Reply Status(int status, std::string body = {}) { return {Kind::Answer, status, std::move(body), {}, 0}; }
    static Reply Redirect(const std::string& to) { return {Kind::Answer, 302, {}, {"Location: " + to}, 0}; }
    static Reply Of(Kind kind, std::string body = {}) { return {kind, 200, std::move(body), {}, 0}; }
};

class LoopbackHttpsServer {
public:
    // Silent: takes TCP connections and never starts TLS on them.
    enum class Mode { Serve, Silent };

    explicit LoopbackHttpsServer(const TestCertificate& certificate = TestCertificate::Loopback(), Mode mode = Mode::Serve);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    // `path` as the request line carries it (percent-encoded).
    void Route(const std::string& path, Reply reply);
    void Release();  // answers the held requests, and those held from now on at once
    void Stop();     // ends every connection and stops taking new ones

    int port() const { return listenPort; }
    // "https://127.0.0.1:PORT"
    std::string Origin() const;
    const std::string& certificatePem() const { return certificate.certificatePem; }
    // The paths asked for, in order.
    std::vector<std::string> Requests() const;
    int Connections() const;

    // A loopback port that nothing listens on (a server that is down).
    static int UnusedPort();

private:
    void AcceptLoop();
    void Handle(int fd);
    Reply Find(const std::string& path);
    bool WaitStop(int ms);  // true when stopping

    TestCertificate certificate;
    Mode mode;
    void* context = nullptr;  // SSL_CTX
    int listenFd = -1;
    int listenPort = 0;
    mutable std::mutex guard;
    std::condition_variable wake;
    bool stopping = false;
    bool released = false;
    std::map<std::string, Reply> routes;
    std::vector<std::string> requests;
    std::vector<int> clients;
    int connections = 0;
    std::thread acceptor;
    std::vector<std::thread> handlers;
};

}  // namespace testsupport
