// The application's facts, its folders, quitting, and handing web and mail addresses to the desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Application;
using engine::Files;
using engine::Log;
using engine::LogLevel;

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, Facts) {
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::identifier(), "com.corvane.plimberry");
    EXPECT_EQ(Application::productName(), "Plimberry");
    EXPECT_FALSE(Application::isEditor());
}

// The flag belongs to the engine, so it is read before the shutdown.
TEST_F(ApplicationTest, QuitAsksTheEngineToEnd) {
    EXPECT_FALSE(engine().quitWasRequested());
    Application::Quit();
    EXPECT_TRUE(engine().quitWasRequested());
    ShutDownEngine();
    Application::Quit();  // no engine: nothing to end, nothing breaks
}

// Refused are other schemes, bare paths, options, prefixes with nothing after them, "https:"
// without slashes, and a good address with a line break in it. Accepted are an upper-case scheme
// and a mail address containing a space.
TEST_F(ApplicationTest, OnlyWebAndMailAddressesAreOpened) {
    const char* refused[] = {
        "", "file:///etc/passwd", "javascript:alert(1)", "plimberry://reward", "--help", "http://", "mailto:",
        "ftp://example.com", "https://example.com/\nforged log line", "/usr/bin/xterm", "https:example.com",
    };
    for (const char* url : refused) {
        // Emptied for each address, so that the single warning counted below belongs to this one.
        Log::ClearEntries();
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_EQ(Log::Count(LogLevel::Warning, "refused"), 1) << url;
        // The line break must not reach the log as it is, or the text after it would look like an
        // entry of its own.
        EXPECT_FALSE(Log::Contains(LogLevel::Warning, "\nforged"));
    }
    for (const char* url : {"https://example.com/privacy", "HTTP://example.com", "mailto:help@example.com?subject=Hi there"}) {
        Log::ClearEntries();
        EXPECT_TRUE(Application::OpenURL(url)) << url;  // headless: logged, not opened
        EXPECT_TRUE(Log::Contains(LogLevel::Info, url)) << url;
    }
}

// Puts a stand-in xdg-open first on the PATH, which writes the arguments it was given to a file.
class OpenURLTest : public EngineTest {
protected:
    OpenURLTest() {
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // The script records the argument count and the first argument, one per line. It writes to
        // a ".part" file and renames it, so the record appears under its final name only when
        // complete, and Received() cannot read half of it.
        std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record + ".part\" && mv \"" + record +
                             ".part\" \"" + record + "\"\n";
        // The file must also be executable to be started by name. Its folder goes first on the
        // PATH to win over an installed xdg-open, and the system folders stay because the script
        // needs mv.
        Files::WriteAllText(folder / "xdg-open", script);
        ::chmod((folder / "xdg-open").c_str(), 0755);
        ::setenv("PATH", (folder.path() + ":/usr/bin:/bin").c_str(), 1);
        ShutDownEngine();  // only a windowed run hands addresses on; with no engine the call is not headless
    }
    ~OpenURLTest() override { ::setenv("PATH", savedPath.c_str(), 1); }

    // What the stand-in received, once it has run (it runs on its own: OpenURL does not wait for it).
    std::string Received() const {
        // Waits at most 500 * 10 ms, about 5 seconds. If no record appears, the fallback text
        // makes the comparison fail readably.
        for (int i = 0; i < 500 && !Files::Exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Files::ReadAllText(record).value_or("(never ran)");
    }

    // Declared before record, whose initialiser uses it; members are built in declaration order.
    enginetest::TempFolder folder;
    std::string record = folder / "received.txt";
    std::string savedPath;
};

// The address holds a space, quotes, a semicolon and two command substitutions. A shell would
// split it or run parts of it, and touch would leave a file named pwned. The leading 1 in the
// record shows that one argument arrived.
TEST_F(OpenURLTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    const std::string url = "https://example.com/a?b=1&c=$(touch pwned);d=`id` e|f&g='x'\"y\"";
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(Received(), "1\n" + url + "\n");
    EXPECT_FALSE(Files::Exists("pwned"));
}

TEST_F(OpenURLTest, NoOpenerOnThePathIsAFailure) {
    ::setenv("PATH", (folder / "empty").c_str(), 1);
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "could not start"));
}

// The first argument loses its trailing slash and the folder is created. The second may name
// either the parent of Resources or Resources itself; StreamingAssets is found beside it both
// ways.
TEST_F(ApplicationTest, DefaultPathsFollowTheOverrides) {
    enginetest::TempFolder folder;
    Files::CreateDirectories(folder / "tree/Resources");
    Files::CreateDirectories(folder / "tree/StreamingAssets");

    engine::AppPaths paths = engine::DefaultAppPaths(folder / "saves/run1/", folder / "tree");
    EXPECT_EQ(paths.persistentDataPath, folder / "saves/run1");
    EXPECT_TRUE(Files::IsDirectory(paths.persistentDataPath));
    EXPECT_EQ(paths.resourcesPath, folder / "tree/Resources");
    EXPECT_EQ(paths.streamingAssetsPath, folder / "tree/StreamingAssets");

    paths = engine::DefaultAppPaths(folder / "saves", folder / "tree/Resources");  // the folder itself
    EXPECT_EQ(paths.resourcesPath, folder / "tree/Resources");
    EXPECT_EQ(paths.streamingAssetsPath, folder / "tree/StreamingAssets");

    paths = engine::DefaultAppPaths(folder / "saves", "");  // beside the executable
    // 10 is the length of "/Resources". Just the ending is compared, since the rest depends on
    // where the test program lies.
    EXPECT_EQ(paths.resourcesPath.substr(paths.resourcesPath.size() - 10), "/Resources");
}

TEST_F(ApplicationTest, SetPathsIsWhatTheGameReads) {
    // Kept to be put back at the end. The checks use EXPECT, not ASSERT, so a failed one does not
    // skip the restoring call.
    engine::AppPaths saved{Application::persistentDataPath(), Application::resourcesPath(),
                           Application::streamingAssetsPath()};
    Application::SetPaths({"/data", "/res", "/stream"});
    EXPECT_EQ(Application::persistentDataPath(), "/data");
    EXPECT_EQ(Application::resourcesPath(), "/res");
    EXPECT_EQ(Application::streamingAssetsPath(), "/stream");
    Application::SetPaths(saved);
}

}  // namespace
