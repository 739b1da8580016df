// The content client's start: the seed, the reachability check and the catalogue.
#include "services/ServerClient.h"

#include "ContentServer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Web.h"
#include "engine/platform/WebAddress.h"
#include "foundation/Debug.h"
#include "engine/core/HexText.h"
#include "services/CopyResources.h"
#include "services/DataFileLoader.h"
#include "services/FileDownloader.h"
#include "services/GalleryCatalogue.h"
#include "services/MetaDownloader.h"

namespace {

// A worker: the one the scene set, else the one on the client's object, else the scene's (or a stand-in).
template <class T>
void TakeWorker(engine::Ref<T>& worker, const ServerClient& client) {
    // Tests run in order of preference, so a worker set in the scene is kept even if the client's
    // object has one of its own.
    if (worker) return;
    if (T* own = client.GetComponent<T>()) worker = own;
    else worker = T::Instance();
}

}  // namespace

std::string& ServerClient::BaseAddress() {
    static std::string address = engine::FromHex(PLIMBERRY_CONTENT_SERVER_HEX);
    return address;
}

ServerClient::ServerClient() {
    const std::string& base = BaseAddress();
    // Both address fields stay empty here, and the rest of the client reads that as offline:
    // CheckConnection answers false and gallery loads skip the download.
    if (base.empty()) return;
    std::string error;
    if (const auto address = engine::ParseServerBase(base, &error)) {
        serverDomain = address->Origin();
        serverURL = serverDomain + std::string(kServerPath);
    } else {
        Debug::LogWarning("The content server's address is not used (" + error + "): " + ForLog(base));
    }
}

void ServerClient::OnEnable() {
    // Switching the object off and on again neither copies the shipped files nor initialises a
    // second time.
    if (started) return;
    started = true;
    localRoot = engine::Application::persistentDataPath();
    // The copy comes before Initialize because an offline start reads the catalogue from localRoot
    // within that call.
    CopyResources::CopyStreamingAssets(localRoot);
    Initialize();
}

void ServerClient::Initialize() {
    // Each waiting load may call this through Co_WaitReady, so both flags are needed: `refreshing`
    // covers the time until the catalogue is read, `_isInitialized` the time after.
    if (_isInitialized || refreshing) return;
    TakeWorker(metaDownloader, *this);
    TakeWorker(fileDownloader, *this);
    TakeWorker(dataFileLoader, *this);
    if (localRoot.empty()) localRoot = engine::Application::persistentDataPath();
    // The workers get their settings before RefreshMetaFile, which without a usable address runs
    // through to OnInitialized before it returns.
    dataFileLoader->localRoot = localRoot;
    metaDownloader->Initialize(serverURL, localRoot, metaFileName);
    fileDownloader->Initialize(serverURL, localRoot);
    fileDownloader->requestTimeoutMs = timeout_ms;
    RefreshMetaFile();
}

void ServerClient::RefreshMetaFile() {
    if (refreshing) return;
    refreshing = true;
    // On a later refresh `_isInitialized` stays true, so this flag alone holds new loads back in
    // Co_WaitReady.
    _isMetaReady = false;
    CheckConnection(serverDomain, [self = engine::Ref<ServerClient>(this)](bool connected) {
        ServerClient* client = self.Get();
        if (!client) return;
        client->serverConnected = connected;
        if (connected && client->metaDownloader) {
            Debug::Log("");
            // This branch leaves `refreshing` set; the refresh ends only when OnInitialized is
            // called.
            client->metaDownloader->DownloadMetaFile();
        } else {
            Debug::LogWarning("Server Not Connected");
            client->OnInitialized();
        }
    });
}

void ServerClient::CheckConnection(const std::string& url, std::function<void(bool)> connectedCallback) {
    // The callback is queued before the busy test so that it joins a running check, whatever
    // address that check was started with.
    connectionWaiters.push_back(std::move(connectedCallback));
    if (_isBusyOnConnecting) return;  // the running check answers this one too
    const std::optional<engine::WebAddress> address = url.empty() ? std::nullopt : engine::ParseServerBase(url);
    if (!address) {
        // An empty or unreadable address is answered at once, before CheckConnection returns, so
        // callers must be ready for their callback to run inside the call.
        ConnectionChecked(false);
        return;
    }
    _isBusyOnConnecting = true;
    engine::Web::CheckReachable(address->host, address->port, [self = engine::Ref<ServerClient>(this)](bool connected) {
        if (ServerClient* client = self.Get()) client->ConnectionChecked(connected);
    });
}

void ServerClient::ConnectionChecked(bool connected) {
    _isBusyOnConnecting = false;
    serverConnected = connected;
    // The flag is cleared and the list moved out before the callbacks run; a callback that asks
    // for another check then starts a fresh one instead of changing the vector being looped over.
    std::vector<std::function<void(bool)>> waiters = std::move(connectionWaiters);
    connectionWaiters.clear();
    for (auto& waiter : waiters)
        if (waiter) waiter(connected);
}

void ServerClient::OnInitialized() {
    Debug::Log("");
    // Without a downloader the catalogue is empty, metaCount is 0 and CreateGallery refuses every
    // index.
    metaInfo = metaDownloader ? metaDownloader->ReadMeta() : CsvRows{};
    _isInitialized = true;
    _isMetaReady = true;
    refreshing = false;
}
