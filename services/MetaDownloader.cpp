/*
 * Downloads the gallery catalogue into a local cache file and reads it back from there. Initialize
 * has to run first, as it derives the address and the paths the other two methods use.
 * DownloadMetaFile has the answer checked on a worker, stores it and then reports to ServerClient.
 * ReadMeta goes by the file alone, so after a failed download it still serves an earlier copy.
 */
#include "services/MetaDownloader.h"

#include <any>

#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "engine/platform/WebAddress.h"
#include "foundation/Debug.h"
#include "foundation/ServerDefine.h"
#include "services/GalleryCatalogue.h"
#include "services/ServerClient.h"

using engine::Files;

// An empty root gives empty results instead of a path like "/GalleryMeta.csv", and an empty
// metaFilePath is how the other methods know there is no cache. The name is percent-encoded for
// the address only.
void MetaDownloader::Initialize(const std::string& serverURL, const std::string& rootPath, const std::string& metaFileName) {
    serverRoot = serverURL;
    localRoot = rootPath;
    fileName = metaFileName;
    downloadUrl = serverRoot.empty() ? std::string() : serverRoot + "/" + engine::PercentEncodeSegment(fileName);
    saveFolder = localRoot.empty() ? std::string() : Files::JoinPath(localRoot, ServerDefine::LocalRootFolder);
    metaFilePath = saveFolder.empty() ? std::string() : Files::JoinPath(saveFolder, fileName);
}

void MetaDownloader::DownloadMetaFile() {
    engine::WebRequest request;
    request.url = downloadUrl;
    request.maxBytes = GalleryCatalogue::kMaxBytes;
    request.totalTimeoutMs = kRequestTimeoutMs;
    // The answer is parsed and checked on the worker; only a catalogue that checks out reaches the cache.
    request.onWorker = [](engine::WebResponse& response) { return GalleryCatalogue::Parse(response.Text()).error; };
    engine::Ref<MetaDownloader> self(this);
    engine::Web::Get(std::move(request), [self](engine::WebResponse response) {
        MetaDownloader* downloader = self.Get();
        if (!downloader) return;  // the scene went; its content client went with it
        // The tests run left to right, so a refused answer touches nothing on disk, and the folder
        // exists before the file is written.
        if (response.ok && !downloader->metaFilePath.empty() && Files::CreateDirectories(downloader->saveFolder) &&
            Files::WriteAllBytes(downloader->metaFilePath, response.body)) {
            Debug::Log("[Complete] {0}", downloader->fileName);
        } else {
            Debug::LogWarning(ForLog(response.ok ? std::string("the catalogue could not be stored") : response.error) + " : " +
                              ForLog(response.Text()));
        }
        // Comes after the write, so a ReadMeta from here on finds the new copy.
        ServerClient::Instance()->OnInitialized();
    });
}

CsvRows MetaDownloader::ReadMeta() const {
    if (metaFilePath.empty()) return {};
    const std::optional<std::string> text = Files::ReadAllText(metaFilePath, GalleryCatalogue::kMaxBytes);
    if (!text) {
        Debug::LogWarning("No catalogue in the gallery cache: " + metaFilePath);
        return {};
    }
    GalleryCatalogue::Parsed parsed = GalleryCatalogue::Parse(*text);
    // A text that is too short sets both empty and error, so empty has to be tested first.
    if (parsed.empty) Debug::LogError("lines : Empty !!");
    else if (!parsed.error.empty()) Debug::LogError("The cached catalogue is refused: " + parsed.error);
    return std::move(parsed.rows);
}
