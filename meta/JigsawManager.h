#pragma once
// The jigsaw screen, window "jigsaw": the running jigsaw event's three pictures on the pages of a pager,
// each under its cover pieces. Winning a piece's level takes the piece off; a picture uncovered whole stages
// its completion reward, joins the jigsaw collection and unlocks the next picture, and the reward panel
// comes the next time the screen is shown. Play plays the selected piece of the page shown; Jump goes to
// the furthest page still to be played; Next turns the page, from the last back to the first.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/SingletonMono.h"

namespace engine {
class GameObject;
}

class DragSnapper;
class JigsawModule;
class JigsawPiece;

class JigsawManager final : public SingletonMono<JigsawManager> {
public:
    static constexpr int kPages = 3;

    int currentTarget = 0;
    engine::Ref<JigsawPiece> currentPiece;
    std::string jigsawPiecePrefab = "Prefabs/Jigsaw/Piece";
    std::array<engine::Ref<JigsawModule>, kPages> jigsawModules;
    engine::Ref<engine::GameObject> playButton, jumpButton;
    engine::Ref<DragSnapper> dragSnapper;
    std::vector<engine::Ref<engine::GameObject>> pageDots;
    bool isInitialized = false;
    bool showReward = false;
    engine::WaitRealSeconds waitDelay{0.5};

    void OnEnable() override;

    void Initialize();
    void RefreshStatus();
    void SetCurrentPage(int index);
    void OnSnapComplete(int target);
    void RefreshDots();
    void UpdatePlayableState();
    void UpdateCurrentPiece(JigsawPiece* piece);
    void OnClick_Play();
    void OnClick_Jump();
    void OnClick_Next();
    void ShowClearPopup(int moduleIndex);
    void RefreshModuleState();
    void OnClickDebug_ClearPiece();
    engine::Routine Co_ShowRewardPopup();

    // The event booked piece `piece` of page `page` as won: the piece leaves its picture.
    void PieceCleared(int page, int piece);
    JigsawModule* Module(int page) const;

private:
    engine::Routine Co_Initialize();
    // The event whose pages stand: a jigsaw replaced while the game runs gets its own pages.
    std::string builtEventStart;
    bool waiting = false;
};
