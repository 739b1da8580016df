#pragma once
// What the level editor and the game scene inside it share for the whole run: the level to test (and the
// one the editor reopens), whether a test play runs, whether the game scene is being preloaded, and the
// device the author simulates. The game's code reads it wherever it behaves differently inside the editor.
#include <string_view>

struct EditorStatic final {
    EditorStatic() = delete;

    static inline int testLevel = 1;
    static inline bool isGame = false;           // a test play runs
    static inline bool isPreloading = false;     // the game scene is being preloaded beside the editor
    static inline bool editorTutorialOn = false; // tutorials show during test play
    static inline bool landscapeMode = false;    // the simulated screen lies on its side
    static inline bool isCreatingPrefab = false; // grid block templates are being produced (never in the game)
    static inline float deviceRatio = 1.7777778f;  // simulated screen height / width (16:9)
    static inline float deviceHeight = 1280;
    static inline float cameraRatio = 1.125f;

    static constexpr std::string_view cellNameFormat = "CELL_{0}";
    static constexpr std::string_view cellItemFormat = "x0000";  // no booster reward

    // Everything back to the values of a fresh start (a test's new run).
    static void Reset() {
        testLevel = 1;
        isGame = isPreloading = editorTutorialOn = landscapeMode = isCreatingPrefab = false;
        deviceRatio = 1.7777778f;
        deviceHeight = 1280;
        cameraRatio = 1.125f;
    }
};
