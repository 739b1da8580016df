// The web layer against a loopback HTTPS server of the test's own: what counts as success, that every
// request ends (time-outs, a dead or silent server, the engine going), that the peer is verified, and that
// completions come on the main loop, one per request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "engine/platform/WebAddress.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/LoopbackHttpsServer.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Web;
using engine::WebRequest;
using engine::WebResponse;
using testsupport::LoopbackHttpsServer;
using testsupport::Reply;

class WebTest : public EngineTest {
protected:
    WebTest() {
        engine::WebSettings& settings = Web::Settings();
        settings.trustedCertificates = server.certificatePem();
        settings.systemLookup = false;  // no test asks a name server
        settings.hosts["content.test"] = "127.0.0.1";
        settings.connectTimeoutMs = 1500;
        settings.totalTimeoutMs = 4000;
    }

    // One GET to its completion; the completion is counted.
    WebResponse Fetch(const std::string& url, uint64_t maxBytes = 0) {
        std::optional<WebResponse> got;
        int completions = 0;
        WebRequest request;
        request.url = url;
        request.maxBytes = maxBytes;
        Web::Get(std::move(request), [&](WebResponse response) {
            ++completions;
            got = std::move(response);
        });
        EXPECT_TRUE(StepUntilDone([&] { return got.has_value(); })) << url << " never completed";
        Step(3);
        EXPECT_EQ(completions, 1) << url;
        return got.value_or(WebResponse{});
    }

    bool Reach(const std::string& host, int port) {
        std::optional<bool> reached;
        Web::CheckReachable(host, port, [&](bool ok) { reached = ok; });
        EXPECT_TRUE(StepUntilDone([&] { return reached.has_value(); }));
        return reached.value_or(false);
    }

    std::string At(const std::string& path) const { return server.Origin() + path; }

    LoopbackHttpsServer server;
};

TEST_F(WebTest, OnlyAWholeAnswerWithStatus200Succeeds) {
    const std::string big(3000, 'x');
    server.Route("/file", Reply::File("No,Theme,Video\n1,hobby,0\n"));
    server.Route("/empty", Reply::File(""));
    server.Route("/missing", Reply::Status(404, "<html>Not Found</html>"));
    server.Route("/broken", Reply::Status(500, "oops"));
    server.Route("/moved", Reply::Status(204));
    server.Route("/truncated", Reply::Of(Reply::Kind::Truncated, big));
    server.Route("/garbage", Reply::Of(Reply::Kind::Garbage));
    server.Route("/big", Reply::File(big));
    server.Route("/slow", {Reply::Kind::Slow, 200, big, {}, 30});
    server.Route("/to-https", Reply::Redirect(At("/file")));
    server.Route("/to-http", Reply::Redirect("http://127.0.0.1:" + std::to_string(server.port()) + "/file"));
    server.Route("/to-file", Reply::Redirect("file:///etc/passwd"));
    struct Case {
        std::string path;
        uint64_t cap;
        bool ok;
        std::string body;
        int status;
    };
    const std::vector<Case> cases = {
        {"/file", 0, true, "No,Theme,Video\n1,hobby,0\n", 200},
        {"/empty", 0, true, "", 200},  // the layer passes it on; what an empty file means is the caller's
        {"/missing", 0, false, "<html>Not Found</html>", 404},
        {"/broken", 0, false, "oops", 500},
        {"/moved", 0, false, "", 204},
        {"/truncated", 0, false, "", 200},
        {"/garbage", 0, false, "", 0},
        {"/big", 2999, false, "", 200},
        {"/big", 3000, true, big, 200},
        {"/slow", 0, true, big, 200},
        {"/to-https", 0, true, "No,Theme,Video\n1,hobby,0\n", 200},
        {"/to-http", 0, false, "", 302},
        {"/to-file", 0, false, "", 302},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " cap " + std::to_string(c.cap));
        const WebResponse response = Fetch(At(c.path), c.cap);
        EXPECT_EQ(response.ok, c.ok) << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.ok, response.error.empty());
        if (!c.body.empty() || c.ok) {
            EXPECT_EQ(response.Text(), c.body);
        }
    }
}

TEST_F(WebTest, AnAnswerThatNeverComesEndsAtTheTimeOut) {
    server.Route("/hang", Reply::Of(Reply::Kind::Hang));
    Web::Settings().totalTimeoutMs = 600;
    const WebResponse response = Fetch(At("/hang"));
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error.find("imed out"), std::string::npos) << response.error;
}

TEST_F(WebTest, AServerThatIsDownOrNeverSpeaksTlsFails) {
    LoopbackHttpsServer silent(testsupport::TestCertificate::Loopback(), LoopbackHttpsServer::Mode::Silent);
    Web::Settings().connectTimeoutMs = 500;
    for (int port : {LoopbackHttpsServer::UnusedPort(), silent.port()}) {
        SCOPED_TRACE(port);
        const WebResponse response = Fetch("https://127.0.0.1:" + std::to_string(port) + "/file");
        EXPECT_FALSE(response.ok);
        EXPECT_FALSE(response.error.empty());
    }
}

// Verification stays on: a certificate the settings do not trust, or one made out to another host, is
// refused; the test server is trusted only because the test names its certificate.
TEST_F(WebTest, ThePeerAndItsHostNameAreVerified) {
    const testsupport::TestCertificate stranger = testsupport::TestCertificate::Make("DNS:localhost,IP:127.0.0.1");
    const testsupport::TestCertificate otherHost = testsupport::TestCertificate::Make("DNS:elsewhere.test");
    LoopbackHttpsServer untrusted(stranger);
    LoopbackHttpsServer wrongName(otherHost);
    untrusted.Route("/file", Reply::File("x"));
    wrongName.Route("/file", Reply::File("x"));
    Web::Settings().trustedCertificates = server.certificatePem() + otherHost.certificatePem;

    EXPECT_FALSE(Fetch(untrusted.Origin() + "/file").ok);
    EXPECT_FALSE(Fetch(wrongName.Origin() + "/file").ok);
    EXPECT_EQ(untrusted.Requests().size(), 0u) << "nothing was asked of a server that could not be verified";
    server.Route("/file", Reply::File("x"));
    EXPECT_TRUE(Fetch(At("/file")).ok) << "the trusted one still answers";
}

TEST_F(WebTest, OnlyHttpsAddressesAreFetched) {
    server.Route("/file", Reply::File("x"));
    const std::vector<std::string> urls = {"http://127.0.0.1:" + std::to_string(server.port()) + "/file",
                                           "ftp://127.0.0.1/file", "gopher://127.0.0.1/", "not an address", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const WebResponse response = Fetch(url);
        EXPECT_FALSE(response.ok);
        EXPECT_FALSE(response.error.empty());
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebTest, TheHostTableServesNamesAndNothingElseIsLookedUp) {
    server.Route("/file", Reply::File("by name"));
    const std::string port = std::to_string(server.port());
    EXPECT_EQ(Fetch("https://content.test:" + port + "/file").Text(), "by name") << "verified for content.test";
    const WebResponse unknown = Fetch("https://cdn.elsewhere.test:" + port + "/file");
    EXPECT_FALSE(unknown.ok);
    EXPECT_NE(unknown.error.find("resolve"), std::string::npos) << unknown.error;
}

TEST_F(WebTest, TheWorkerStepChecksAndConvertsTheBodyOffTheMainThread) {
    server.Route("/number", Reply::File("41"));
    server.Route("/word", Reply::File("forty"));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<WebResponse> got;
    std::vector<bool> onWorkerThread, onMainThread;
    for (const char* path : {"/number", "/word"}) {
        WebRequest request;
        request.url = At(path);
        request.onWorker = [&, mainThread](WebResponse& response) -> std::string {
            onWorkerThread.push_back(std::this_thread::get_id() != mainThread);
            const std::string text = response.Text();
            if (text.find_first_not_of("0123456789") != std::string::npos) return "not a number";
            response.product = std::stoi(text) + 1;
            return {};
        };
        Web::Get(std::move(request), [&](WebResponse response) {
            onMainThread.push_back(std::this_thread::get_id() == mainThread);
            got.push_back(std::move(response));
        });
    }
    ASSERT_TRUE(StepUntilDone([&] { return got.size() == 2; }));
    EXPECT_EQ(onWorkerThread, (std::vector<bool>{true, true}));
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));
    for (const WebResponse& response : got) {
        if (response.ok) {
            EXPECT_EQ(std::any_cast<int>(response.product), 42);
        } else {
            EXPECT_EQ(response.error, "not a number");
        }
    }
    EXPECT_EQ(Web::Pending(), 0);
}

TEST_F(WebTest, LocalFilesAreReadOffTheMainThreadWithTheirCap) {
    enginetest::TempFolder folder;
    const std::string file = folder / "a.jpg";
    ASSERT_TRUE(engine::Files::WriteAllText(file, "0123456789"));
    EXPECT_EQ(Fetch("file://" + file).Text(), "0123456789");
    EXPECT_FALSE(Fetch("file://" + file, 9).ok);
    EXPECT_FALSE(Fetch("file://" + (folder / "missing.jpg")).ok);
    EXPECT_FALSE(Fetch("file://" + folder.path()).ok) << "a folder is no file";
}

// A request still under way when the engine goes completes then, once, as a failure.
TEST_F(WebTest, TheEndOfTheEngineCompletesWhatIsStillUnderWay) {
    server.Route("/hang", Reply::Of(Reply::Kind::Hang));
    enginetest::TempFolder folder;
    int completions = 0;
    std::string error;
    WebRequest request;
    request.url = At("/hang");
    Web::Get(std::move(request), [&](WebResponse response) {
        ++completions;
        error = response.error;
    });
    bool reachedDone = false;
    Web::CheckReachable("127.0.0.1", server.port(), [&](bool) { reachedDone = true; });
    ASSERT_TRUE(StepUntilDone([&] { return reachedDone && !server.Requests().empty(); }));
    EXPECT_EQ(completions, 0);
    ShutDownEngine();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(error, "the game is closing");
}

TEST_F(WebTest, ReachabilityIsATcpConnectionToThePort) {
    LoopbackHttpsServer silent(testsupport::TestCertificate::Loopback(), LoopbackHttpsServer::Mode::Silent);
    EXPECT_TRUE(Reach("127.0.0.1", server.port()));
    EXPECT_TRUE(Reach("content.test", server.port()));
    EXPECT_TRUE(Reach("127.0.0.1", silent.port())) << "a connection is all it takes";
    EXPECT_FALSE(Reach("127.0.0.1", LoopbackHttpsServer::UnusedPort()));
    EXPECT_FALSE(Reach("cdn.elsewhere.test", server.port())) << "a name that does not resolve";
    EXPECT_FALSE(Reach("", 443));
    EXPECT_TRUE(server.Requests().empty()) << "nothing is sent over the connection";
}

TEST(WebAddressTest, AServerBaseIsAnHttpsHostWithAnOptionalPortAndNothingBehind) {
    struct Case {
        std::string text;
        bool ok;
        std::string host;
        int port;
        std::string origin;
    };
    const std::vector<Case> cases = {
        {"https://cdn.example.com", true, "cdn.example.com", 443, "https://cdn.example.com"},
        {"https://cdn.example.com/", true, "cdn.example.com", 443, "https://cdn.example.com"},
        {"HTTPS://CDN.Example.com:8443", true, "cdn.example.com", 8443, "https://cdn.example.com:8443"},
        {"https://127.0.0.1:4443", true, "127.0.0.1", 4443, "https://127.0.0.1:4443"},
        {"https://[::1]:4443", true, "::1", 4443, "https://[::1]:4443"},
        {"http://cdn.example.com", false, "", 0, ""},
        {"ftp://cdn.example.com", false, "", 0, ""},
        {"cdn.example.com", false, "", 0, ""},
        {"https://cdn.example.com/images", false, "", 0, ""},
        {"https://cdn.example.com/?a=1", false, "", 0, ""},
        {"https://user:secret@cdn.example.com", false, "", 0, ""},
        {"https://cdn.example.com:99999", false, "", 0, ""},
        {"https://cdn.exa mple.com", false, "", 0, ""},
        {"https://cdn.example.com\n", false, "", 0, ""},
        {"", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto address = engine::ParseServerBase(c.text, &error);
        ASSERT_EQ(address.has_value(), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->Origin(), c.origin);
    }
}

TEST(WebAddressTest, APathSegmentCannotLeaveItsPlace) {
    EXPECT_EQ(engine::PercentEncodeSegment("garden life"), "garden%20life");
    EXPECT_EQ(engine::PercentEncodeSegment("0007.jpg"), "0007.jpg");
    EXPECT_EQ(engine::PercentEncodeSegment("../a/b?c#d%"), "..%2Fa%2Fb%3Fc%23d%25");
    EXPECT_EQ(engine::PercentEncodeSegment("\r\n\xC3\xA9"), "%0D%0A%C3%A9");
}

}  // namespace
