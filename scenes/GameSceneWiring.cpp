/*
 * Fills the seam that opens a level's start banner, then logs by name the seams that are still
 * empty.
 */
#include "scenes/GameSceneWiring.h"

#include "foundation/Debug.h"
#include "foundation/Seam.h"
#include "game/GameManager.h"
#include "scenes/GameScene.h"
#include "ui/PopupList.h"

namespace scenes {

void WireGameScene(const GameSceneObjects& objects) {
    // A level's start banner, whose leaving hands over to the tutorials and the play.
    objects.gameManager->levelHooks.popupListOpenSmall_Start = [] {
        // The popup list is looked up when the banner opens, not while wiring, so it need not
        // exist yet when the scene is wired.
        PopupList* popups = PopupList::Instance();
        popups->OpenPopup_Small(popups->small_Start);
    };
    const std::vector<std::string> unfilled = UnfilledSeams();
    if (unfilled.empty()) return;
    std::string names;
    for (const std::string& name : unfilled) names += (names.empty() ? "" : ", ") + name;
    Debug::LogWarning("{0} seams wait for parts of the game not built yet : {1}", static_cast<int>(unfilled.size()), names);
}

std::vector<std::string> UnfilledSeams() { return SeamBase::Unfilled(); }

}  // namespace scenes
