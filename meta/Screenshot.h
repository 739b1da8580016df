#pragma once
// The level snapshot: the first time a level is shown ready to play, a picture of its board is taken from
// the screen and kept as a file, which the calendar shows on cleared days and the collections, the gallery
// and the clear popup show on level tiles. This component takes the capture area's rectangle from the
// screen once the frame is drawn, shrinks it to at most 512 by 512 pixels, encodes and writes it, and
// loads such files back into images.
//
// The game keeps the pictures as "Snapshots/LevelData_{n}.jpg" under the persistent data folder, JPG at
// quality 100. A picture is written whole or not at all (a temporary file renamed over the name), so a
// capture cut short never leaves a file that would stop the level from being captured again. The capture
// area's rectangle is held to the screen, and its frame (hidden while the picture is taken when told so) is
// shown again whatever the capture's outcome.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/PixelImage.h"
#include "foundation/SingletonMono.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class Screenshot final : public SingletonMono<Screenshot> {
public:
    enum class EncodeFormat { PNG = 0, JPG = 1 };
    // The pixel layouts a capture can be read into, best first. The screen read-back gives every one of
    // them here; a device without them could not capture.
    enum class TextureFormat { RGB24, RGBA32, RGBA4444, ETC2_RGB, ETC_RGB4 };

    engine::Ref<engine::RectTransform> captureArea;  // the screen area to capture, over the board
    bool showAreaImage = true;
    TextureFormat textureFormat = TextureFormat::RGB24;
    EncodeFormat encodeFormat = EncodeFormat::PNG;
    int jpgQuality = 100;
    engine::Vector2 outputSize{512, 512};
    std::string outputFolder = "Capture";
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> areaImage;
    engine::Color defaultColor = engine::Color::White();
    engine::Color hideColor{1, 1, 1, 0};
    bool canCapture = false;
    std::string checkFullPath;  // the path found by the last existence test
    engine::Vector2 defaultPivot{0.5f, 0.5f};

    void Awake() override;
    void Initialize();
    void CheckTextureFormat();
    void SetCaptureArea();
    void SettingResult();

    // The folder the pictures go to and their extension, fixed on first use.
    const std::string& captureFolder();
    const std::string& extension();

    // Places the capture area at (x, y, 0): a position in its parent, or in the world (the board's: the
    // area then stands where the camera shows that point).
    void SetCaptureAreaPosition(engine::Vector2 position, bool local);
    bool CaptureExists(const std::string& fileName);
    // Starts a capture named `fileName` (the extension is added) when the device can capture.
    void TakeScreenshot(const std::string& fileName);
    // Loads the picture `fileName` into `image` when it exists, shows the image's object on success, and
    // tells `onComplete`; nothing happens (and nothing is told) when there is no such picture.
    void LoadSnapshot(const std::string& fileName, engine::Image* image, std::function<void(bool)> onComplete = {});
    // Loads the picture found by the last CaptureExists into `image`; false (with a warning) when it cannot.
    bool LoadSprite(engine::Image* image);
    std::vector<uint8_t> Encode(const engine::PixelImage& picture) const;

    // The box filter that shrinks a capture: each output pixel is the average of the source block around
    // its centre. The result is exactly width by height; the aspect is not kept.
    static engine::PixelImage ResizeTexture(const engine::PixelImage& source, int width, int height);
    // The capture area as the screen shows it, in pixels with the origin at the bottom-left.
    engine::Rect ScreenRect();

    // A capture is waiting for its frame or being written.
    bool isCapturing() const { return capturing; }

private:
    engine::Routine CutSpriteFromScreen(std::string fileName);
    void HideAreaImage();
    void ShowAreaImage();

    bool folderKnown = false, extensionKnown = false;
    std::string fullPathFolder, ext;
    bool areaHidden = false;
    bool capturing = false;
    // The pictures loaded this run, by path: a month of cells shows the same files each time it opens.
    std::map<std::string, std::shared_ptr<engine::Sprite>> loaded;
};
