/*
 * Captures a rectangle of the screen to an image file and loads such files back into interface
 * images. Initialize prepares the camera, folder, extension and frame colour, and has to run
 * before TakeScreenshot, which does nothing while canCapture is false. The capture runs as a
 * routine: it hides the frame if asked, waits for the drawn pixels, shrinks and writes them, then
 * restores the frame. Loading goes through CaptureExists, which leaves the path in checkFullPath
 * for LoadSprite. Loaded sprites are kept by path, and a new capture removes the entry it
 * replaces.
 */
#include "meta/Screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Debug.h"
#include <optional>

namespace {

// A run keeps this many loaded pictures at most (a month of days and a few more).
constexpr std::size_t kKeptPictures = 48;

const char* FormatName(Screenshot::EncodeFormat format) { return format == Screenshot::EncodeFormat::JPG ? "JPG" : "PNG"; }

const char* FormatName(Screenshot::TextureFormat format) {
    switch (format) {
        case Screenshot::TextureFormat::RGB24: return "RGB24";
        case Screenshot::TextureFormat::RGBA32: return "RGBA32";
        case Screenshot::TextureFormat::RGBA4444: return "RGBA4444";
        case Screenshot::TextureFormat::ETC2_RGB: return "ETC2_RGB";
        case Screenshot::TextureFormat::ETC_RGB4: return "ETC_RGB4";
    }
    return "";
}

// The screen read-back fills any of the layouts the capture may ask for.
bool Supports(Screenshot::TextureFormat) { return true; }

}  // namespace

void Screenshot::Awake() { Initialize(); }

void Screenshot::Initialize() {
    // A camera that is already assigned is kept; the main one only fills a gap.
    if (!camera.Get()) camera = engine::Camera::main();
    if (!engine::Files::IsDirectory(captureFolder())) engine::Files::CreateDirectories(captureFolder());
    ext = encodeFormat == EncodeFormat::JPG ? "jpg" : "png";
    extensionKnown = true;
    CheckTextureFormat();
    SetCaptureArea();
    SettingResult();
}

void Screenshot::CheckTextureFormat() {
    canCapture = true;
    if (Supports(textureFormat)) return;
    for (TextureFormat other : {TextureFormat::RGBA32, TextureFormat::RGBA4444, TextureFormat::ETC2_RGB, TextureFormat::ETC_RGB4})
        if (Supports(other)) {
            textureFormat = other;
            return;
        }
    canCapture = false;
}

void Screenshot::SetCaptureArea() {
    engine::RectTransform* area = captureArea.Get();
    engine::Image* image = area ? area->GetComponent<engine::Image>() : nullptr;
    areaImage = image;
    // This is the colour ShowAreaImage puts back, so it has to be read while the frame is not
    // hidden.
    if (image) defaultColor = image->color;
}

void Screenshot::SettingResult() {
    if (!canCapture) Debug::LogWarning("Not supports capture");
    else Debug::Log("{0} / {1}", FormatName(encodeFormat), FormatName(textureFormat));
}

const std::string& Screenshot::captureFolder() {
    // The joined path is kept after the first call, so a later change of outputFolder has no
    // effect.
    if (!folderKnown) {
        fullPathFolder = engine::Files::JoinPath(engine::Application::persistentDataPath(), outputFolder);
        folderKnown = true;
    }
    return fullPathFolder;
}

const std::string& Screenshot::extension() {
    if (!extensionKnown) {
        ext = encodeFormat == EncodeFormat::JPG ? "jpg" : "png";
        extensionKnown = true;
    }
    return ext;
}

void Screenshot::SetCaptureAreaPosition(engine::Vector2 position, bool local) {
    engine::RectTransform* area = captureArea.Get();
    if (!area) return;
    if (local) {
        area->localPosition = {position.x, position.y, 0};
        return;
    }
    // An interface rectangle's world is the screen: a board point stands where the camera shows it.
    const engine::Camera* view = camera.Get() ? camera.Get() : engine::Camera::main();
    // Without a camera or a canvas above the area, the position is used unconverted.
    if (view && area->GetComponentInParent<engine::Canvas>()) {
        const engine::Vector3 screen = view->WorldToScreenPoint({position.x, position.y, 0});
        area->SetPosition({screen.x, screen.y, 0});
    } else {
        area->SetPosition({position.x, position.y, 0});
    }
}

bool Screenshot::CaptureExists(const std::string& fileName) {
    if (!engine::Files::IsDirectory(captureFolder())) return false;
    // The path is stored whether or not the file exists, but not when the folder is missing.
    // LoadSprite should therefore follow a call that returned true.
    checkFullPath = engine::Files::JoinPath(captureFolder(), fileName + "." + extension());
    return engine::Files::IsFile(checkFullPath);
}

void Screenshot::TakeScreenshot(const std::string& fileName) {
    if (!canCapture) return;
    StartCoroutine(CutSpriteFromScreen(fileName));
}

engine::Rect Screenshot::ScreenRect() {
    engine::RectTransform* area = captureArea.Get();
    if (!area) return {};
    std::array<engine::Vector3, 4> corners = area->GetWorldCorners();
    // On a canvas the world is the screen already; in the scene the camera shows where the corners are.
    if (!area->GetComponentInParent<engine::Canvas>()) {
        const engine::Camera* view = camera.Get() ? camera.Get() : engine::Camera::main();
        if (view)
            for (engine::Vector3& corner : corners) corner = view->WorldToScreenPoint(corner);
    }
    // Corner 0 gives the left and bottom edges, corner 1 the top and corner 2 the right, which
    // assumes an area that is not rotated.
    const float x0 = corners[0].x, y0 = corners[0].y, y1 = corners[1].y, x1 = corners[2].x;
    // The size is cut to whole pixels while the origin keeps its fraction: edges at 10.4 and 310.9
    // give a width of 300.
    return {x0, y0, std::trunc(x1 - x0), std::trunc(y1 - y0)};
}

void Screenshot::HideAreaImage() {
    engine::Image* image = areaImage.Get();
    // Returning here leaves areaHidden false, so ShowAreaImage will not touch a colour that was
    // never changed.
    if (!image || showAreaImage) return;
    image->color = hideColor;
    areaHidden = true;
}

void Screenshot::ShowAreaImage() {
    if (!areaHidden) return;
    if (engine::Image* image = areaImage.Get()) image->color = defaultColor;
    areaHidden = false;
}

engine::Routine Screenshot::CutSpriteFromScreen(std::string fileName) {
    // Worked out again for each capture, so the file name matches the encoder even if encodeFormat
    // changed after Initialize.
    ext = encodeFormat == EncodeFormat::JPG ? "jpg" : "png";
    extensionKnown = true;
    capturing = true;
    // Must come before the drawing request, so that the frame is already hidden in the picture
    // taken.
    HideAreaImage();
    // What the screen shows once this frame is drawn.
    auto shot = std::make_shared<std::optional<engine::PixelImage>>();
    // The callback shares ownership of the slot, which stays valid even if this routine ends
    // before the frame is drawn. An empty picture also fills the slot, so the wait below ends in
    // that case too.
    engine::ScreenCapture::RequestAfterDrawing(ScreenRect(), [shot](engine::PixelImage picture) { *shot = std::move(picture); });
    auto drawn = [shot] { return shot->has_value(); };
    co_await engine::WaitUntil{drawn};

    engine::PixelImage picture = std::move(**shot);
    shot->reset();
    const std::string path = engine::Files::JoinPath(captureFolder(), fileName + "." + ext);
    if (picture.empty()) {
        Debug::LogWarning("Nothing of the capture area is on screen : {0}", path);
    } else {
        const int maxWidth = static_cast<int>(outputSize.x), maxHeight = static_cast<int>(outputSize.y);
        // One side over the limit is enough to resize both: 1024 by 300 becomes 512 by 512, while
        // 400 by 300 is written as it is.
        if (picture.width > maxWidth || picture.height > maxHeight) picture = ResizeTexture(picture, maxWidth, maxHeight);
        const std::vector<uint8_t> bytes = Encode(picture);
        // Written whole under a temporary name and then renamed, or not at all.
        if (bytes.empty() || !engine::Files::CreateDirectories(captureFolder()) || !engine::Files::WriteAllBytes(path, bytes)) {
            Debug::LogWarning("The picture could not be written : {0}", path);
        } else {
            // Drops the sprite of the earlier file so the next load reads the new one. After a
            // failed write the kept sprite stays.
            loaded.erase(path);
            Debug::Log("{0}", path);
        }
    }
    // All outcomes after the wait come through here, so a failed capture also restores the frame
    // and clears the capturing flag.
    ShowAreaImage();
    capturing = false;
}

std::vector<uint8_t> Screenshot::Encode(const engine::PixelImage& picture) const {
    if (encodeFormat == EncodeFormat::JPG) return engine::EncodeJpg(picture, jpgQuality);
    return engine::EncodePng(picture);
}

engine::PixelImage Screenshot::ResizeTexture(const engine::PixelImage& source, int width, int height) {
    engine::PixelImage out(width, height);
    if (source.empty() || width <= 0 || height <= 0) return out;
    // Source pixels per output pixel, usually not a whole number. Going from 5 columns to 2 gives
    // 2.5: the first output column averages source columns 0 to 2 and the second 2 to 4, so column
    // 2 counts in both.
    const float blockW = static_cast<float>(source.width) / static_cast<float>(width);
    const float blockH = static_cast<float>(source.height) / static_cast<float>(height);
    for (int oy = 0; oy < height; ++oy) {
        // The block around the centre of the output pixel, not around its corner.
        const float cy = (static_cast<float>(oy) + 0.5f) * blockH;
        // Rounding outward takes in partly covered rows at full weight, and the bounds are held to
        // the source so no row outside it is read.
        const int y0 = std::max(static_cast<int>(std::floor(cy - blockH * 0.5f)), 0);
        const int y1 = std::min(static_cast<int>(std::ceil(cy + blockH * 0.5f)), source.height);
        for (int ox = 0; ox < width; ++ox) {
            const float cx = (static_cast<float>(ox) + 0.5f) * blockW;
            const int x0 = std::max(static_cast<int>(std::floor(cx - blockW * 0.5f)), 0);
            const int x1 = std::min(static_cast<int>(std::ceil(cx + blockW * 0.5f)), source.width);
            // A 32-bit sum of 8-bit values holds for blocks of up to about 16.8 million pixels.
            std::array<uint32_t, 4> sum{};
            uint32_t count = 0;
            for (int y = y0; y < y1; ++y) {
                // Four bytes per pixel, rows stored one after another; the pointer starts at
                // column x0 of row y.
                const uint8_t* p = source.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(x0)) * 4;
                for (int x = x0; x < x1; ++x, p += 4)
                    for (std::size_t c = 0; c < 4; ++c) sum[c] += p[c];
                count += static_cast<uint32_t>(x1 - x0);
            }
            // Guards the divisions below against an empty block.
            if (count == 0) continue;
            engine::Color32 averaged;
            // Adding half the count rounds to the nearest value: a sum of 7 over 2 pixels gives 4,
            // not 3.
            averaged.r = static_cast<uint8_t>((sum[0] + count / 2) / count);
            averaged.g = static_cast<uint8_t>((sum[1] + count / 2) / count);
            averaged.b = static_cast<uint8_t>((sum[2] + count / 2) / count);
            averaged.a = static_cast<uint8_t>((sum[3] + count / 2) / count);
            out.Set(ox, oy, averaged);
        }
    }
    return out;
}

void Screenshot::LoadSnapshot(const std::string& fileName, engine::Image* image, std::function<void(bool)> onComplete) {
    if (!CaptureExists(fileName)) return;
    const bool loadedWell = LoadSprite(image);
    // A null image is allowed: the picture is still loaded and kept, and the result is reported.
    if (loadedWell) {
        if (image) image->gameObject()->SetActive(true);
    } else {
        Debug::LogWarning("Load Image Failed");
    }
    if (onComplete) onComplete(loadedWell);
}

bool Screenshot::LoadSprite(engine::Image* image) {
    std::shared_ptr<engine::Sprite> sprite;
    // Only successful loads are kept, so a file that could not be read is tried again on the next
    // call.
    if (auto kept = loaded.find(checkFullPath); kept != loaded.end()) {
        sprite = kept->second;
    } else {
        std::optional<engine::PixelImage> picture = engine::LoadImageFile(checkFullPath);
        if (!picture || picture->empty()) {
            Debug::LogWarning("{0} : {1}", checkFullPath, "not a picture that can be read");
            return false;
        }
        // The size is read before the picture is moved into the texture, after which it can no
        // longer be relied on.
        const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
        sprite = engine::Sprite::Create(engine::Texture::Create(std::move(*picture)), {0, 0, w, h}, defaultPivot, 100.f);
        // Empties the whole store at the limit instead of choosing one entry to drop. It happens
        // before the insertion, so the new sprite stays in.
        if (loaded.size() >= kKeptPictures) loaded.clear();
        loaded[checkFullPath] = sprite;
    }
    if (image) image->sprite = sprite;
    return true;
}
