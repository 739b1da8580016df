#pragma once
// The templates of the board's pooled visuals: the shot body, the falling and collected copies, the score
// label, the bubble pop (a ring with droplets and sparkles in the bubble's colour), the special effects and
// the expanding effects of the turn-end bombs and UFOs, and the black-hole marker; with the seven pool
// entries of the game scene's CellManager.
#include <array>
#include <string_view>

#include "game/CellManager.h"

class ResourceManager;

namespace scenes {

struct BoardTemplateNames final {
    BoardTemplateNames() = delete;
    static constexpr std::string_view shotBubble = "Prefabs/Board/ShotBubble";
    static constexpr std::string_view dropBubble = "Prefabs/Board/DropBubble";
    static constexpr std::string_view collectBubble = "Prefabs/Board/CollectBubble";
    static constexpr std::string_view plusScore = "Prefabs/Board/PlusScore";
    static constexpr std::string_view bubblePop = "Prefabs/Board/BubblePop";
    static constexpr std::string_view specialPop = "Prefabs/Board/SpecialPop";
    static constexpr std::string_view expandEffect = "Prefabs/Board/ExpandEffect";
    static constexpr std::string_view blackHole = "Prefabs/Board/BlackHole";
    static constexpr std::string_view outLine = "Prefabs/Board/OutLine";
};

// Variants of the special effect, as the hits and the turn end ask for them.
enum class SpecialPopVariant : int { Boom = 0, Smoke = 1, Laser = 2, Burst = 3, ColorBurst = 4 };
// Variants of the expanding effect: the glue blob, the paint blob (tinted), the UFO's bubble (two pictures).
enum class ExpandVariant : int { Glue = 0, Color = 1, Bubble = 2 };

// Registers the templates with the current engine (the board atlases are registered first if missing).
void RegisterBoardTemplates();

// The game scene's pool entries in CellManager order, with their counts.
std::array<prefabPool, CellManager::PrefabCount> BoardPrefabList();

// Gives the game scene's board managers their scene data: the templates registered, the pool entries, the
// six bubble colours, the black-hole template and the bubble atlas; ResourceManager::Initialize runs after it.
void SetUpBoardVisuals(CellManager& cellManager, ResourceManager& resourceManager);

}  // namespace scenes
