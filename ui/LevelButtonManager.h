#pragma once
// One level button of the main screen's level map. It only shows progress: the level's number, the stars
// the player earned on it, a face colour that changes every ten levels, a grey face while the level is
// locked, a glow on the level to play next, a frame for hard levels, a mark for the wide pixel-art levels
// and a gift while the level's first-clear reward is still to be won. Levels are started from the main
// screen's play button, not from here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class GameManager;
class PoolManager;
class ResourceManager;
class UIManager;

class LevelButtonManager final : public engine::Component {
public:
    // The number's colour on a locked (grey) face and on an open (coloured) face.
    static constexpr engine::Color labelColorLocked = engine::Color::White();
    static constexpr engine::Color labelColorOpen = engine::Color::Black();

    int level = 0;
    int difficulty = 0;  // 0 normal, 1 hard, 2 very hard, 3 super hard
    bool isPixelLevel = false;
    int levelRewardCoin = 0;
    std::string levelRewardItem = "x0000";  // no booster reward
    int groupColor = 0;                     // 0 to 5, one per ten levels
    int starCount = 0;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Image> levelButtonImage;
    engine::Ref<engine::Image> levelOutlineImage;
    engine::Ref<engine::GameObject> PxLvImage;  // the pixel-art mark
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::GameObject> currentLevelEffect;  // the glow on the next level
    std::vector<engine::Ref<engine::GameObject>> starObject;  // entry k - 1 shows k stars
    ResourceManager* resourceManager = nullptr;
    UIManager* uiManager = nullptr;
    GameManager* gameManager = nullptr;

    void Awake() override { FindReference(); }
    void OnDestroy() override;

    // Shows `level` with the progress stored now.
    void ButtonUpdate();
    void FindReference();
    void LevelStart() {}

    // The face colour of a level: six groups of ten levels, starting again every sixty.
    static int GroupColorOf(int level);

private:
    engine::Ref<PoolManager> registeredPool;  // where FindReference registered the button

    void ShowSummary(int clearLevel);
    void HideSummary();
    // A picture of the interface atlas; the engine's atlases when the scene gave the resources none.
    std::shared_ptr<engine::Sprite> InterfaceSprite(std::string_view name) const;
};
