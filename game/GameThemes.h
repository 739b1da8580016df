#pragma once
// The colour themes of the mode buttons, the clear popup and the jigsaw pieces (scene data). The game type
// picks the clear popup's theme; a jigsaw event picks the jigsaw button's theme by its theme index.
#include <vector>

#include "engine/core/Math.h"
#include "foundation/SingletonMono.h"

struct Theme_GameModeButton {
    engine::Color gradient1;
    engine::Color gradient2;
    engine::Color eventRibbon;
    engine::Color titleText;
    engine::Color subText;
    engine::Color playButtonBack;
    engine::Color playButtonText;
    engine::Color clearedButtonText;
};

struct Theme_ClearPopup {
    engine::Color gradient1;
    engine::Color gradient2;
    engine::Color titleText;
    engine::Color subText;
    engine::Color playButtonBack;
    engine::Color playButtonText;
};

struct Theme_JigsawPiece {
    engine::Color backColor;
    engine::Color lockColor;
};

class GameThemes final : public SingletonMono<GameThemes> {
public:
    int testIndex_jigsaw = -1;  // developer switch: 0 or more gives every jigsaw event that theme entry

    Theme_GameModeButton button_jigsaw_current;
    Theme_GameModeButton button_daily;
    std::vector<Theme_GameModeButton> button_jigsaw;  // one per jigsaw theme
    Theme_GameModeButton button_adventure;

    Theme_ClearPopup clearPopup_current;
    Theme_ClearPopup clearPopup_normal;
    Theme_ClearPopup clearPopup_daily;
    Theme_ClearPopup clearPopup_secret;
    Theme_ClearPopup clearPopup_jigsaw;
    Theme_ClearPopup clearPopup_adventure;

    std::vector<Theme_JigsawPiece> jigsawPieceColor;  // read by the jigsaw screen

    // A jigsaw event started or was restored with this theme index.
    void SetCurrentTheme_Jigsaw(int index);
};
