#pragma once
// The fit of the game scene to the screen: the board camera sized from the level's columns, and the values
// the board, the shooter, the bars, the backgrounds and the booster icons take from it.
//
// The camera shows the level's columns plus 0.7 cell across the width on phones taller than 16:9; 16:9
// screens and tablets show the height of a 16:9 phone (at least 11 columns), the extra width of a tablet
// staying beside the board. The level editor's landscape screen shows the columns across its whole width
// (a narrow level as a 16:9 phone shows it), the lowest bubble at a height the landscape fits give for the
// columns. The interface manager carries ScreenFitValues as its own fields (they are what
// the other screens read), fills a ScreenFitScene from its scene references and writes ScreenFitOutput into
// the objects it names.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class ScaleAnalyser;
namespace engine { class Camera; }

// The interface manager's fit fields, in its declaration order, with their defaults.
struct ScreenFitValues {
    float currentRatio = 1.7778f;
    float currentScale = 1;
    bool isTablet = false;
    engine::Vector3 currentScaleVector = engine::Vector3::One();
    engine::Vector3 tabletScaleVector = engine::Vector3::One();
    engine::Vector2 defaultBgSize{1024, 2048};
    engine::Vector2 visibleBgSize{720, 1600};
    float backgroundVisibleRatio = 2.2222f;
    float backgroundScale = 1;
    engine::Vector3 backgroundScaleVector = engine::Vector3::One();
    float shooterScale = 1;
    engine::Vector3 shotBubbleScale = engine::Vector3::One();
    float defaultCameraSize = 10.4f;
    float defaultCameraSizeWidth = 0;
    float defaultCameraSizeHeight = 10;
    float topbarHeight = 5;
};

// What the fit reads from the scene, the level and the editor's device simulation.
struct ScreenFitScene {
    int gridSizeX = 64;            // the current level's columns
    float topBgHeight = 0;         // the game's top background image, canvas units
    bool isPixelLevel = false;
    bool isLevelEditor = false;
    bool landscapeMode = false;    // the editor's simulated device, below
    float deviceRatio = 1.777778f;
    float deviceHeight = 1280;
    float cameraRatio = 1.125f;
    int currentBgIndex = 0;
    float canvasReferenceHeight = 1280;
    float topBlackSpriteWidth = 1;  // pixels
    float topBarSpriteWidth = 1;
    float topUIScaleX = 1;
    float floorColliderScaleX = 1;
    std::vector<engine::Vector2> itemPosDefault;  // booster icons and their lock marks, one entry each
    std::vector<engine::Vector2> itemPosEditor;
    std::vector<float> itemCurrentX;              // where each icon stands now
};

// What the fit writes into the board, the shooter, the bars and the icons. An empty optional leaves the
// object as it is.
struct ScreenFitOutput {
    enum class Branch { Phone, EditorLandscape, TabletOrSixteenNine };
    enum class SizeBranch { Phone, Tablet, EditorLandscape, EditorPortrait };

    Branch branch = Branch::TabletOrSixteenNine;
    float screenSizeValue = 1.777778f;
    float bottomCellheight = 0;
    float cameraMaxPosition = 0;
    float orthographicSize = 10.4f;
    std::optional<float> adjustLandscapeCamera;
    std::optional<float> adjustLandscapeShooter;
    float pointerAngleMin = 0.1f;
    float magnitudeAdjust = 1;
    bool smallGuideLine = false;  // the pixel-art guide scale instead of the default one
    bool thirdOutlineShown = false;
    engine::Vector2 calendarSlotOffset;

    SizeBranch sizeBranch = SizeBranch::Phone;
    std::optional<engine::Vector3> mainBackgroundScale;   // the title background follows the main one
    std::optional<engine::Vector3> gameBackgroundScale;
    std::optional<engine::Vector2> mainBackgroundSize;
    std::optional<engine::Vector2> gameBackgroundSize;
    std::optional<bool> topBackgroundShown;
    float topBlackScaleX = 1;  // y scales kept, z scales 0
    float topBarScaleX = 1;
    float topUIWidth = 720;
    float floorColliderWidth = 720;
    engine::Vector3 starScale{3, 3, 1};
    engine::Vector3 shooterObjectScale = engine::Vector3::One();
    engine::Vector3 targetOutlineScale = engine::Vector3::One();
    engine::Vector3 thirdOutlineScale = engine::Vector3::One();
    engine::Vector2 electricBoxSize;
    engine::Vector3 lazerEffectScale = engine::Vector3::One();
    std::vector<engine::Vector2> itemPositions;
};

class ScreenFit final {
public:
    ScreenFit() = delete;

    // Measures the screen, copies the analyser's values, sizes the camera and ends with SetResolutionSize.
    // While the window has no size the analyser keeps its last measurement, so the fit stays what it was.
    static void ResolutionSet(ScreenFitValues& ui, ScaleAnalyser& analyser, const ScreenFitScene& scene,
                              ScreenFitOutput& out);
    // Backgrounds, bars, shooter scale and icons, from the camera size that ResolutionSet found.
    static void SetResolutionSize(ScreenFitValues& ui, const ScreenFitScene& scene, ScreenFitOutput& out);

    // The editor's landscape fits, cubic in the columns.
    static float FindAdjustCamera(int x);
    static float FindAdjustShooter(int x);

    static void ApplyCamera(engine::Camera& camera, const ScreenFitOutput& out);
};
