/*
 * Builds the jigsaw pages from the event's data, keeps the buttons in step with the page shown and
 * stages the reward of a finished picture. The first OnEnable waits for the user data before
 * anything is built; later ones rebuild only for a replaced event or a debug refresh. A win enters
 * at PieceCleared and goes to the piece, which has its JigsawModule recount. The module calls back
 * into RefreshModuleState for the locks and, on completion, into ShowClearPopup. From there
 * showReward holds the panel back until a later OnEnable or the debug clear opens it.
 */
#include "meta/JigsawManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/CollectionDefine.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/CollectionManager.h"
#include "meta/DragSnapper.h"
#include "meta/EventManager.h"
#include "meta/EventScreens.h"
#include "meta/JigsawModule.h"
#include "meta/JigsawPiece.h"
#include "meta/RandomManager.h"
#include "meta/RewardManager.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kTutorialFlag = "TUTORIAL_JIGSAW";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool JigsawRuns() { return EventManager::Instance()->currentEvent == SpecialEventType::JIGSAW_PUZZLE; }

// A page without a module counts as incomplete, which keeps the page after it locked.
bool Complete(const JigsawModule* module) { return module && module->isAllOpen; }

}  // namespace

JigsawModule* JigsawManager::Module(int page) const {
    if (page < 0 || page >= kPages) return nullptr;
    return jigsawModules[static_cast<std::size_t>(page)].Get();
}

void JigsawManager::OnEnable() {
    if (!isInitialized) {
        // The flag keeps a second OnEnable during the wait from starting another coroutine, which
        // would add the snap listener twice.
        if (!waiting) {
            waiting = true;
            StartCoroutine(Co_Initialize());
        }
        return;
    }
    EventManager& events = *EventManager::Instance();
    // Events are told apart by start time: a value other than the one RefreshStatus last built
    // from means the pages show an older jigsaw.
    const bool replaced = JigsawRuns() && events.eventInfo_Jigsaw.startTime != builtEventStart;
    if (events.debugRefresh || replaced) {
        RefreshStatus();
        events.debugRefresh = false;
    }
    if (showReward) StartCoroutine(Co_ShowRewardPopup());
}

engine::Routine JigsawManager::Co_Initialize() {
    while (!UserData::Instance()->loadComplete) co_await waitDelay;
    waiting = false;
    Initialize();
}

void JigsawManager::Initialize() {
    Debug::Log("");
    if (DragSnapper* snapper = dragSnapper.Get()) {
        // The listener goes through a Ref and checks it on each snap, so it does nothing once the
        // Ref yields no manager.
        engine::Ref<JigsawManager> self = this;
        snapper->OnSnapComplete.AddListener([self](int target) {
            if (JigsawManager* manager = self.Get()) manager->OnSnapComplete(target);
        });
    }
    RefreshStatus();
    EventScreens::OpenTutorialOnce(kTutorialFlag, "jigsaw_tutorial", PopupList::Instance()->fullscreen_Jigsaw);
    isInitialized = true;
}

void JigsawManager::RefreshStatus() {
    EventManager& events = *EventManager::Instance();
    const EventInfo_Jigsaw& jigsaw = events.eventInfo_Jigsaw;
    // The stored page is clamped to 0..2, so an out-of-range value still opens on an existing
    // page.
    currentTarget = std::clamp(jigsaw.currentPage, 0, kPages - 1);
    SetCurrentPage(currentTarget);
    if (!JigsawRuns()) return;
    builtEventStart = jigsaw.startTime;
    // Ascending order matters: building page i refreshes the locks, and its own lock depends on
    // isAllOpen of page i - 1, which has been set by then.
    for (int i = 0; i < kPages; ++i) {
        JigsawModule* module = Module(i);
        const auto at = static_cast<std::size_t>(i);
        if (!module || at >= jigsaw.jigsawPlate.size() || at >= jigsaw.imageList.size()) continue;
        module->Initialize(CollectionType::JigsawPuzzle, jigsaw.imageList[at]);
        const JigsawPlate& plate = jigsaw.jigsawPlate[at];
        module->InitializePiece(jigsawPiecePrefab, i, plate.levelList, plate.clearList, EventDefine::Jigsaw_PieceLength[at],
                                EventDefine::Jigsaw_PieceCount_Total[at], EventDefine::Jigsaw_PieceCount_Pixel[at]);
    }
    UpdatePlayableState();
}

void JigsawManager::SetCurrentPage(int index) {
    DragSnapper* snapper = dragSnapper.Get();
    if (snapper && gameObject()->activeInHierarchy()) currentTarget = snapper->currentTarget;
    if (snapper && index != snapper->currentTarget) snapper->JumpTo(index);
    currentTarget = index;
    for (std::size_t i = 0; i < pageDots.size(); ++i) Show(pageDots[i], static_cast<int>(i) == index);
}

void JigsawManager::OnSnapComplete(int target) {
    if (!gameObject()->activeInHierarchy()) return;
    currentTarget = target;
    // Storing the page in the event info lets the next RefreshStatus open on it. currentTarget has
    // to be set before RefreshDots, since the page's module compares it with its own index before
    // handing over its selected piece.
    EventManager::Instance()->eventInfo_Jigsaw.currentPage = target;
    RefreshDots();
    UpdatePlayableState();
}

void JigsawManager::RefreshDots() {
    const DragSnapper* snapper = dragSnapper.Get();
    const int page = snapper ? snapper->currentTarget : currentTarget;
    for (std::size_t i = 0; i < pageDots.size(); ++i) Show(pageDots[i], static_cast<int>(i) == page);
    if (JigsawModule* module = Module(page)) module->RefreshClearinfo();
}

// A complete page offers Jump, an unlocked unfinished one Play, and a locked one neither. The
// module's selected piece, which may be null, becomes the one Play starts.
void JigsawManager::UpdatePlayableState() {
    JigsawModule* module = Module(currentTarget);
    if (!module) return;
    if (module->isAllOpen) {
        Show(playButton, false);
        Show(jumpButton, true);
    } else {
        Show(playButton, module->canPlay);
        Show(jumpButton, false);
    }
    UpdateCurrentPiece(module->selectedPiece.Get());
}

void JigsawManager::UpdateCurrentPiece(JigsawPiece* piece) {
    if (currentPiece.Get() == piece) return;
    currentPiece = piece;
}

void JigsawManager::OnClick_Play() {
    const JigsawPiece* piece = currentPiece.Get();
    if (!piece || piece->isClear) return;
    EventManager::Instance()->PlayJigsawPiece(currentTarget, piece->index);
}

void JigsawManager::OnClick_Jump() {
    int target = currentTarget;
    // The search runs from the last page down, so the furthest unlocked and unfinished page wins.
    // With page 0 complete, page 1 open and page 2 locked it skips 2 and stops at 1; with all
    // pages complete the target stays the current page.
    for (int i = kPages - 1; i >= 0; --i) {
        const JigsawModule* module = Module(i);
        if (module && module->canPlay && !module->isAllOpen) {
            target = i;
            break;
        }
    }
    if (DragSnapper* snapper = dragSnapper.Get()) snapper->JumpTo(target);
}

void JigsawManager::OnClick_Next() {
    DragSnapper* snapper = dragSnapper.Get();
    if (!snapper) return;
    if (snapper->currentTarget >= kPages - 1) snapper->JumpTo(0);
    else snapper->NextSnap();
}

// Opens nothing itself: it stages the reward, raises showReward and adds the picture to the
// collection. The module has already set isAllOpen by now, so UpdatePlayableState can switch from
// Play to Jump.
void JigsawManager::ShowClearPopup(int moduleIndex) {
    Debug::Log("{0}", moduleIndex);
    const GameMode& mode = *GameMode::Instance();
    const std::string description = mode.localizedText_ClearDescription.empty() ? std::string() : mode.localizedText_ClearDescription[0];
    const auto row = static_cast<std::size_t>(std::clamp(moduleIndex, 0, kPages - 1));
    RewardManager::Instance()->SetRewardItem(description, CollectionDefine::ClearBonus_JigsawPuzzle[row],
                                             CollectionDefine::ClearBonus_JigsawPuzzle_Reward[row]);
    showReward = true;
    UpdatePlayableState();
    // The picture joins the collection by the event's own number for it: the page's tile knows its
    // number only once its picture has loaded.
    const std::vector<int>& pictures = EventManager::Instance()->eventInfo_Jigsaw.imageList;
    const int picture = row < pictures.size() ? pictures[row] : 0;
    CollectionManager::Instance()->AddCollectionModule_Jigsaw(picture, false);
}

void JigsawManager::RefreshModuleState() {
    for (int i = 0; i < kPages; ++i) {
        JigsawModule* module = Module(i);
        if (!module) continue;
        // Page 0 is never locked. With only page 0 complete, page 1 opens and page 2 stays locked.
        module->SetGlobalLock(i > 0 && !Complete(Module(i - 1)));
    }
}

void JigsawManager::PieceCleared(int page, int piece) {
    JigsawModule* module = Module(page);
    JigsawPiece* cleared = module ? module->Piece(piece) : nullptr;
    if (cleared) cleared->SetClear();
    // SetClear has already moved the module's selection on; this brings the buttons and
    // currentPiece into line with it.
    UpdatePlayableState();
}

void JigsawManager::OnClickDebug_ClearPiece() {
    const JigsawPiece* piece = currentPiece.Get();
    if (!gameObject()->activeInHierarchy() || !piece) return;
    Debug::Log("<color=yellow>[Debug] Jigsaw Piece Clear : {0}</color>", piece->index + 1);
    GameManager& game = *GameManager::Instance();
    GameMode::Instance()->ChangeMode(GameType::Jigsaw);
    EventManager::Instance()->SelectJigsawPiece(currentTarget, piece->index);
    game.level = piece->level;
    game.isPixelLevel = RandomManager::Instance()->IsPixelLevel(piece->level);
    game.SetEventClear();
    // The screen is already showing here, so no OnEnable would follow to open the reward.
    if (showReward) StartCoroutine(Co_ShowRewardPopup());
}

engine::Routine JigsawManager::Co_ShowRewardPopup() {
    // Lowered before the wait, so that an OnEnable within that half second doesn't open the reward
    // twice.
    showReward = false;
    co_await waitDelay;
    EventScreens::OpenCompletionReward();
}
