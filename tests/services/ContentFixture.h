#pragma once
// The content client as the game scene holds it (the client with its three workers, and the player data
// store that waits for it), on a data folder and a shipped folder of the test's own, against a loopback
// HTTPS server that the client reaches under the base address it is given. No test asks a name server.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "foundation/UserData.h"
#include "scenes/MetaManagers.h"
#include "services/ServerClient.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/LoopbackHttpsServer.h"
#include "tests/support/TestEngine.h"

// Its members are public: the case tables of the tests arrange the server through them.
class ContentTest : public EngineTest {
public:
    static constexpr const char* kCatalogue = "No,Theme,Video\n1,hobby,1\n2,hobby,0\n3,garden life,0\n";

    ContentTest() {
        saved = {engine::Application::persistentDataPath(), engine::Application::resourcesPath(), engine::Application::streamingAssetsPath()};
        engine::Application::SetPaths({data(), saved.resourcesPath, shipped()});
        engine::Files::CreateDirectories(data());
        engine::WebSettings& settings = engine::Web::Settings();
        settings.trustedCertificates = server.certificatePem();
        settings.systemLookup = false;
        settings.hosts["content.test"] = "127.0.0.1";
        settings.connectTimeoutMs = 1000;
        settings.totalTimeoutMs = 2500;
        savedAddress = ServerClient::BaseAddress();
        ServerClient::BaseAddress() = server.Origin();
    }
    ~ContentTest() override {
        ServerClient::BaseAddress() = savedAddress;
        engine::Application::SetPaths(saved);
    }

    std::string data() const { return folder / "data"; }
    std::string shipped() const { return folder / "shipped"; }
    std::string cache() const { return engine::Files::JoinPath(data(), "JigsawGallery"); }
    std::string Cached(const std::string& relative) const { return engine::Files::JoinPath(cache(), relative); }

    // A small whole JPEG of one colour.
    static std::string Jpeg(uint8_t shade = 120, int side = 16) {
        engine::PixelImage image(side, side);
        for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = (i % 4 == 3) ? 255 : shade;
        const std::vector<uint8_t> bytes = engine::EncodeJpg(image, 90);
        return std::string(bytes.begin(), bytes.end());
    }
    // The boxes of an MP4 file (what the cache checks of a video).
    static std::string Mp4() {
        auto box = [](const std::string& type, const std::string& body) {
            const uint32_t size = static_cast<uint32_t>(8 + body.size());
            std::string out{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8), static_cast<char>(size)};
            return out + type + body;
        };
        return box("ftyp", std::string("isom\0\0\2\0isomiso2", 16)) + box("moov", std::string(24, '\1')) + box("mdat", std::string(64, '\7'));
    }

    void Write(const std::string& path, const std::string& bytes) {
        engine::Files::CreateDirectories(engine::Files::ParentPath(path));
        ASSERT_TRUE(engine::Files::WriteAllText(path, bytes)) << path;
    }
    void Ship(const std::string& relative, const std::string& bytes) { Write(engine::Files::JoinPath(shipped(), "JigsawGallery/" + relative), bytes); }
    void Cache(const std::string& relative, const std::string& bytes) { Write(Cached(relative), bytes); }
    std::string Read(const std::string& path) const { return engine::Files::ReadAllText(path).value_or("<missing>"); }

    // A file below the server's gallery root.
    void Serve(const std::string& path, testsupport::Reply reply) {
        server.Route(std::string(ServerClient::kServerPath) + path, std::move(reply));
    }
    int Asked(const std::string& path) const {
        int count = 0;
        for (const std::string& asked : server.Requests()) count += asked == std::string(ServerClient::kServerPath) + path;
        return count;
    }

    // The game scene's content client and the player data store, started as a launch starts them.
    ServerClient* Launch() {
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        client = scenes::BuildContentClient(managers);
        user = engine::GameObject::Create("UserData", managers)->AddComponent<UserData>();
        return client;
    }
    // Steps until the player data store has started, as every start must.
    void StartUp() {
        EXPECT_TRUE(StepUntilDone([this] { return user->loadComplete; })) << "the start-up never completed";
    }

    // Every file below the data folder, relative to it.
    std::set<std::string> DataFiles() const {
        std::set<std::string> files;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(data(), ec); !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file()) files.insert(std::filesystem::relative(it->path(), data()).string());
        return files;
    }

    engine::Image* NewImage() { return engine::GameObject::Create("Picture")->AddComponent<engine::Image>(); }

    // A load to its completion; the completions are counted.
    struct Outcome {
        int calls = 0;
        bool ok = false;
    };
    template <class Start>
    Outcome Await(Start start) {
        auto outcome = std::make_shared<Outcome>();
        start([outcome](bool ok) {
            ++outcome->calls;
            outcome->ok = ok;
        });
        EXPECT_TRUE(StepUntilDone([&] { return outcome->calls > 0; })) << "the load never completed";
        Step(5);
        return *outcome;
    }

    enginetest::TempFolder folder;
    testsupport::LoopbackHttpsServer server;
    engine::AppPaths saved;
    std::string savedAddress;
    ServerClient* client = nullptr;
    UserData* user = nullptr;
};
